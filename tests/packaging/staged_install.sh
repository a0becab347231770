#!/usr/bin/env bash
# Installs the build tree into a fresh staging prefix and checks what lands
# there: exactly the expected files of both packages, CMake package files
# that point into the prefix only, man pages and changelogs compressed as
# gzip -9n with the texts of the source tree, man pages that render without
# warnings, each package's copyright file and changelog, and documentation
# whose every link resolves inside the installed tree.
#   staged_install.sh <build dir> <stage dir> <expected file list> <source dir> <version>
set -euo pipefail
build=$1 stage=$2 expected=$3 source=$4 version=$5
. "$(dirname "$0")/file_list.sh"

rm -rf "$stage"
cmake --install "$build" --prefix "$stage" > /dev/null

diff -u <(expected_files "$expected") \
        <(cd "$stage" && find . -type f -printf '%P\n' | normalised_file_list) ||
  fail "the staged install holds other files than expected"

for program in plyrupt plyrupt-plot plyrupt-calc; do
  [ -x "$stage/bin/$program" ] || fail "$program is not installed as an executable program"
done

# The package must find everything relative to itself: a path into the
# source or build tree would make it work here and nowhere else.
for tree in "$(realpath "$source")" "$(realpath "$build")"; do
  if grep -rlF "$tree" "$stage/lib/cmake" "$stage/include"; then
    fail "installed CMake package or header refers to $tree"
  fi
done

# Each man page is its source text, compressed as gzip -9n.
pages=("$stage"/share/man/man1/*.1.gz)
[ -f "${pages[0]}" ] || fail "no man page installed"
for page in "${pages[@]}"; do
  check_gzip_9n "$page"
  name=$(basename "$page" .gz)
  cmp <(gzip -dc "$page") "$source/man/$name" || fail "$name.gz is not man/$name"
done

# Each man page renders, and groff has nothing to warn about.
if tool_present man man-db; then
  for page in "${pages[@]}"; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 > /dev/null)
    [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
    LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2> /dev/null | grep -q '^NAME' ||
      fail "$(basename "$page") renders without a NAME section"
  done
fi

# Each package's documentation folder: the machine-readable copyright file
# and the changelog, whose newest entry is this version.
for package in $(expected_packages "$expected"); do
  doc=$stage/share/doc/$package
  [ "$(head -n 1 "$doc/copyright")" = \
    "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
    fail "$package: copyright is not in the machine-readable format"
  check_gzip_9n "$doc/changelog.gz"
  cmp <(gzip -dc "$doc/changelog.gz") "$source/packaging/debian/changelog" ||
    fail "$package: changelog.gz is not packaging/debian/changelog"
  newest=$(gzip -dc "$doc/changelog.gz" | head -n 1)
  [[ $newest == "plyrupt ($version) "* ]] ||
    fail "$package: the changelog's newest entry is not $version: $newest"
done

# Every Markdown link and image in the installed documentation names a
# file of the installed tree (web addresses and in-page anchors aside).
links=0
while IFS= read -r page; do
  while IFS= read -r target; do
    target=${target%%#*}
    [ -n "$target" ] || continue
    [[ $target =~ ^[a-z]+: ]] && continue
    links=$((links + 1))
    [ -e "$(dirname "$page")/$target" ] ||
      fail "${page#"$stage"/} links $target, which is not installed"
  done < <(grep -oE '\]\([^)[:space:]]+' "$page" | cut -c3-)
done < <(find "$stage/share/doc" -name '*.md')
[ "$links" -gt 0 ] || fail "the installed documentation has no links at all"

echo "staged install: $(wc -l < "$expected") files as expected, $links links resolve"
