#!/usr/bin/env bash
# Runs the staged programs as a user would, from a folder of their own with
# nothing of the build tree around: the envelope analysis with typed
# strengths, then plyrupt-plot on the envelope file it wrote, plyrupt-calc
# with a material's strengths; and, where the module is built, the staged
# Python module imported by that Python.
#   installed_run.sh <stage dir> <work dir> <static C++ runtime: ON/OFF> [python3]
set -euo pipefail
stage=$1 work=$2 static_runtime=$3 python=${4:-}
. "$(dirname "$0")/file_list.sh"

rm -rf "$work"
mkdir -p "$work"
cd "$work"

# Strengths typed (1500 1200, 40 200, 70) and confirmed; analysis 2,
# envelope type 5 with k1 = 0.5 and k2 = -0.25, Tsai-Wu; Enter at the pause.
printf 'N\n1500 1200\n40 200\n70\nS\n2\n5\n0.5\n-0.25\n3\n\n' |
  env -i PATH=/usr/bin:/bin "$stage/bin/plyrupt" > console.txt 2> errors.txt ||
  fail "plyrupt ended with status $?: $(cat errors.txt)"
[ ! -s errors.txt ] || fail "plyrupt wrote to standard error: $(cat errors.txt)"

# 371 lines, each ending in CR LF; the title, then the header of type 5
# with both ratios as F6.3 fields; the first and last rows at +90 and -90.
[ "$(wc -l < Envelop.txt)" -eq 371 ] || fail "Envelop.txt has $(wc -l < Envelop.txt) lines, not 371"
[ "$(grep -c $'\r$' Envelop.txt)" -eq 371 ] || fail "Envelop.txt has lines without CR LF"
[ "$(sed -n 1p Envelop.txt)" = $'            ***  PROGRAM PLYRUPT  ***\r' ] || fail "title line"
[ "$(sed -n 4p Envelop.txt)" = $' ENVOLVENTE PARA SIGyy =  0.500SIGxx, TAUxy = -0.250SIGxx\r' ] ||
  fail "header line of envelope type 5"
[ "$(sed -n 11p Envelop.txt | cut -c1-6)" = "  90.0" ] || fail "first row is not at +90.0 degrees"
[ "$(sed -n 371p Envelop.txt | cut -c1-6)" = " -90.0" ] || fail "last row is not at -90.0 degrees"
[ "$(wc -c < maxstrs.txt)" -eq 77 ] || fail "maxstrs.txt is not one 75-character record with CR LF"

env -i PATH=/usr/bin:/bin "$stage/bin/plyrupt-plot" -o envelope.svg Envelop.txt ||
  fail "plyrupt-plot ended with status $?"
grep -q '<svg' envelope.svg || fail "envelope.svg holds no SVG document"

# t300-5208 at 0 and 90 degrees by maximum stress: the strengths (Xt 1500,
# Xc 1500, Yt 40, Yc 246, S 68), SIGxx meeting the fibre-direction ones at 0
# and the transverse ones at 90 (where sin^2 is 1 in single precision and
# cos^2 too small to show). A unit load's fibre-axis stress of 1 gives
# 1 / (1 / X), which is X except for 246: 1/246 rounds to 0.0040650405,
# whose reciprocal rounds to 246.00002.
env -i PATH=/usr/bin:/bin "$stage/bin/plyrupt-calc" --material t300-5208 --angle 0,90 \
  --criterion max-stress --format csv > calc.csv 2> errors.txt ||
  fail "plyrupt-calc ended with status $?: $(cat errors.txt)"
[ "$(sed -n 2p calc.csv)" = "max-stress,0,1500,1500,40,246.00002,68,68" ] ||
  fail "plyrupt-calc at 0 degrees: $(sed -n 2p calc.csv)"
[ "$(sed -n 3p calc.csv)" = "max-stress,90,40,246.00002,1500,1500,68,68" ] ||
  fail "plyrupt-calc at 90 degrees: $(sed -n 3p calc.csv)"

# Linked with its own copy of the C++ runtime, plyrupt needs no libstdc++
# at run time (the start-up cost of the shared one is most of a run).
if [ "$static_runtime" = ON ] && tool_present readelf binutils; then
  if readelf -d "$stage/bin/plyrupt" | grep -E 'NEEDED.*(libstdc\+\+|libgcc_s)'; then
    fail "plyrupt needs the shared C++ runtime"
  fi
fi

# The staged module, found where Debian's python3 finds its packages'
# modules: Tsai-Hill at 30 degrees under SIGxx, 113.596 MPa as the report
# prints it (worked by hand in tests/python/test_hand_worked.py).
if [ -n "$python" ]; then
  modules=$stage/lib/python3/dist-packages
  answer=$(env -i PATH=/usr/bin:/bin PYTHONPATH="$modules" "$python" -B -c '
import plyrupt
print(plyrupt.__file__)
print("%12.6E" % plyrupt.single_angle("tsai-hill", 30, (1500, 1200, 40, 200, 70))[0, 0])') ||
    fail "the staged Python module did not run"
  [ "$(sed -n 1p <<< "$answer")" = "$modules/plyrupt/__init__.py" ] ||
    fail "python imported another module: $(sed -n 1p <<< "$answer")"
  [ "$(sed -n 2p <<< "$answer")" = "1.135964E+02" ] ||
    fail "the staged module's Tsai-Hill ratio is $(sed -n 2p <<< "$answer")"
  echo "installed Python module ran"
  # A type checker finds the staged package's types where they are
  # installed (py.typed and the extension's stub in the package).
  if "$python" -c 'import mypy' 2> /dev/null; then
    printf 'import plyrupt\nreveal_type(plyrupt.strength_ratio("tsai-wu", 0, [1.0, 0, 0], (1, 2, 3, 4, 5)))\n' \
      > "$work/use_plyrupt.py"
    report=$(cd "$work" && env -i PATH=/usr/bin:/bin PYTHONPATH="$modules" "$python" -m mypy \
      --no-incremental --cache-dir=/dev/null use_plyrupt.py) ||
      fail "mypy did not take the staged package's types: $report"
    grep -qF 'numpy.floating[numpy._typing._32Bit]' <<< "$report" ||
      fail "mypy did not read the staged package's types: $report"
    echo "mypy read the installed package's types"
  elif [ "${CI:-}" = true ]; then
    fail "mypy for $python (Debian package python3-mypy) is not installed, and CI=true requires it"
  else
    echo "SKIPPED: mypy for $python (Debian package python3-mypy) is not installed"
  fi
fi
echo "installed plyrupt, plyrupt-plot and plyrupt-calc ran end to end"
