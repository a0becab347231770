#!/usr/bin/env bash
# Times whole scripted runs of plyrupt against plyrupt_baseline, the plain C
# program that reads the same answers and writes the same lines, one write
# each, but computes nothing: the floor that process start-up and the
# line-by-line writes set.
#
#   bench/run.sh [--runs N] [--micro]
#
# Builds Release in build/bench, checks that the baseline's console output
# and files are plyrupt's byte for byte, then for each scripted run prints
#   - the wall time of both with hyperfine (mean, median, min) and the ratio
#     program/baseline of the means and of the medians;
#   - the instruction count of both under valgrind --tool=callgrind, which
#     is repeatable on a busy machine, and its ratio.
# --micro also runs the Google Benchmark micro-benchmarks (`make
# bench-laminate` sets the laminate's against numpy). Installs hyperfine
# and valgrind (Debian packages) when they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=300
micro=no
while [ $# -gt 0 ]; do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --micro) micro=yes; shift ;;
    *) echo "usage: bench/run.sh [--runs N] [--micro]" >&2; exit 2 ;;
  esac
done

need=()
command -v hyperfine > /dev/null || need+=(hyperfine)
command -v valgrind > /dev/null || need+=(valgrind)
if [ ${#need[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${need[@]}"
fi

build=build/bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DPLYRUPT_BUILD_TESTS=OFF > /dev/null
cmake --build "$build" -j 2 --target plyrupt plyrupt_baseline bench_criteria bench_textio \
  bench_laminate > /dev/null
program=$(realpath "$build/plyrupt")
baseline=$(realpath "$build/bench/plyrupt_baseline")
work=$(realpath "$build")/runs
rm -rf "$work"
mkdir -p "$work"

# The scripted answers: strengths typed, confirmed; then the Tsai-Wu
# envelope of type 5 (k1 = 0.5, k2 = -0.25), or analysis 1 at 30 degrees
# with the Tsai-Wu criterion; Enter at the closing pause.
printf 'N\n1500 1200\n40 200\n70\nS\n2\n5\n0.5\n-0.25\n3\n\n' > "$work/envelope.in"
printf 'N\n1500 1200\n40 200\n70\nS\n1\n30\nS\n3\n\n' > "$work/single.in"

echo "machine: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), $(nproc) cores," \
  "kernel $(uname -r), $(c++ --version | head -1)"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"

# Instructions executed by the whole process, start-up included.
instructions() {
  local dir=$1 input=$2
  shift 2
  (cd "$dir" && valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" \
     < "$input" > /dev/null 2> callgrind.log) || { cat "$dir/callgrind.log" >&2; exit 1; }
  sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$dir/callgrind.log"
}

for run in envelope single; do
  input=$work/$run.in
  mkdir -p "$work/$run-program" "$work/$run-baseline"
  (cd "$work/$run-program" && "$program" < "$input" > console.out)
  (cd "$work/$run-baseline" && "$baseline" "$run" < "$input" > console.out)
  if ! diff -r "$work/$run-program" "$work/$run-baseline" > /dev/null; then
    echo "the baseline's $run run differs from plyrupt's: regenerate bench/baseline_script.h" >&2
    echo "  python3 bench/capture_baseline.py $program > bench/baseline_script.h" >&2
    diff -r "$work/$run-program" "$work/$run-baseline" | head -20 >&2
    exit 1
  fi

  echo
  echo "== $run run: $(wc -l < "$work/$run-program/console.out") console lines," \
    "$(cat "$work/$run-program"/*.txt | wc -l) file lines"
  # Both in one folder (they write the same files, byte for byte), so each
  # timed command is the program alone, with its redirections.
  (cd "$work/$run-program" &&
     hyperfine --warmup 30 --runs "$runs" --style basic --export-csv "$work/$run.csv" \
       -n plyrupt "'$program' < '$input' > /dev/null" \
       -n baseline "'$baseline' $run < '$input' > /dev/null" \
       > "$work/$run.hyperfine" 2>&1) || { cat "$work/$run.hyperfine" >&2; exit 1; }
  # command,mean,stddev,median,user,system,min,max (seconds)
  awk -F, 'NR > 1 { printf "%-9s mean %7.3f ms  median %7.3f ms  min %7.3f ms  (user %.3f ms, system %.3f ms)\n",
                     $1, $2 * 1000, $4 * 1000, $7 * 1000, $5 * 1000, $6 * 1000
                     mean[$1] = $2; median[$1] = $4 }
           END { printf "wall time ratio plyrupt/baseline: %.2f (means), %.2f (medians)\n",
                        mean["plyrupt"] / mean["baseline"], median["plyrupt"] / median["baseline"] }' \
    "$work/$run.csv"

  program_count=$(instructions "$work/$run-program" "$input" "$program")
  baseline_count=$(instructions "$work/$run-baseline" "$input" "$baseline" "$run")
  awk -v p="$program_count" -v b="$baseline_count" 'BEGIN {
    printf "instructions: plyrupt %d, baseline %d, ratio %.2f\n", p, b, p / b }'
done

if [ "$micro" = yes ]; then
  echo
  "$build/bench/bench_criteria"
  "$build/bench/bench_textio"
  "$build/bench/bench_laminate"
fi
