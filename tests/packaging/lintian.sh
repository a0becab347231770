#!/usr/bin/env bash
# lintian on every Debian package that deb_contents.sh built: no error and
# no warning (informational notes are shown, not counted).
#   lintian.sh <work dir of deb_contents.sh> <expected file list> <version>
set -euo pipefail
work=$1 expected=$2 version=$3
. "$(dirname "$0")/file_list.sh"
require_tools lintian dpkg

architecture=$(dpkg --print-architecture)
debs=()
for package in $(expected_packages "$expected"); do
  debs+=("$work/${package}_${version}_$architecture.deb")
done
for deb in "${debs[@]}"; do
  [ -f "$deb" ] || fail "$(basename "$deb") was not built"
done

# lintian's own complaint about running as root goes to standard error.
report=$(lintian --display-info --no-tag-display-limit "${debs[@]}" 2> "$work/lintian.stderr") ||
  status=$?
echo "$report"
if grep -qE '^[EW]: ' <<< "$report"; then
  fail "lintian reports errors or warnings"
fi
[ "${status:-0}" -eq 0 ] || { cat "$work/lintian.stderr"; fail "lintian ended with status $status"; }
echo "lintian: no error and no warning on $(for deb in "${debs[@]}"; do basename "$deb"; done | paste -sd ' ')"
