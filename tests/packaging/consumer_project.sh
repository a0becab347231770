#!/usr/bin/env bash
# Builds and runs a small project of its own against a copy of the staged
# install, found only through find_package(plyrupt CONFIG): the copy proves
# that the package finds its files relative to itself. The project sets no
# C++ standard, and builds and runs the README's library example as written.
#   consumer_project.sh <stage dir> <work dir> <consumer sources> <generator> <C++ compiler>
#                       <README.md>
set -euo pipefail
stage=$1 work=$2 sources=$3 generator=$4 compiler=$5 readme=$6
. "$(dirname "$0")/file_list.sh"

rm -rf "$work"
mkdir -p "$work"
cp -a "$stage" "$work/prefix"
cp -a "$sources" "$work/src"

# The C++ block of the README's "Using the library" section.
awk '/^## / { in_section = ($0 == "## Using the library") }
     in_section && /^```/ { in_block = ($0 == "```cpp"); next }
     in_section && in_block' "$readme" > "$work/src/readme_example.cpp"
grep -q '^int main' "$work/src/readme_example.cpp" ||
  fail "the README's library example was not found, or is not a whole program"

cmake -S "$work/src" -B "$work/build" -G "$generator" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_PREFIX_PATH="$work/prefix" \
  -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DCMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY=OFF \
  > "$work/configure.log" || { cat "$work/configure.log"; fail "the consumer did not configure"; }
grep -q "plyrupt found in $work/prefix/" "$work/configure.log" ||
  fail "find_package did not take plyrupt from the staged copy"
cmake --build "$work/build" > "$work/build.log" 2>&1 ||
  { cat "$work/build.log"; fail "the consumer did not build"; }
"$work/build/consumer" || fail "the consumer's checks failed"
"$work/build/readme_example" > "$work/readme_example.out" ||
  fail "the README's library example did not run to its end"
