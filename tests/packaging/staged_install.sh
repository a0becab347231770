#!/usr/bin/env bash
# Installs the build tree into a fresh staging prefix and checks what lands
# there: exactly the expected files, man pages that render without warnings,
# and CMake package files that point into the prefix only.
#   staged_install.sh <build dir> <stage dir> <expected file list> <source dir>
set -euo pipefail
build=$1 stage=$2 expected=$3 source=$4
. "$(dirname "$0")/file_list.sh"

rm -rf "$stage"
cmake --install "$build" --prefix "$stage" > /dev/null

diff -u "$expected" <(cd "$stage" && find . -type f -printf '%P\n' | normalised_file_list) ||
  fail "the staged install holds other files than expected"

[ -x "$stage/bin/plyrupt" ] && [ -x "$stage/bin/plyrupt-plot" ] || fail "programs not executable"

# The package must find everything relative to itself: a path into the
# source or build tree would make it work here and nowhere else.
for tree in "$(realpath "$source")" "$(realpath "$build")"; do
  if grep -rlF "$tree" "$stage/lib/cmake" "$stage/include"; then
    fail "installed CMake package or header refers to $tree"
  fi
done

# Each man page renders, and groff has nothing to warn about.
if tool_present man man-db; then
  for page in "$stage"/share/man/man1/*.1; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 > /dev/null)
    [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
    LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2> /dev/null | grep -q '^NAME' ||
      fail "$(basename "$page") renders without a NAME section"
  done
fi
echo "staged install: $(wc -l < "$expected") files as expected"
