#!/usr/bin/env bash
# Builds the Debian package of the build tree with CPack into a folder of its
# own and checks it without installing it: its control fields, and a file
# list that is exactly the staged install's, under /usr.
#   deb_contents.sh <build dir> <work dir> <expected file list> <version>
set -euo pipefail
build=$1 work=$2 expected=$3 version=$4
. "$(dirname "$0")/file_list.sh"

for tool in cpack:cmake dpkg-deb:dpkg dpkg:dpkg; do
  tool_present "${tool%%:*}" "${tool#*:}" || exit "$skipped_status"
done

rm -rf "$work"
mkdir -p "$work"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" > "$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack did not build the package"; }
packages=("$work"/plyrupt_*.deb)
[ ${#packages[@]} -eq 1 ] && [ -f "${packages[0]}" ] || fail "expected one plyrupt_*.deb in $work"
deb=${packages[0]}

[ "$(dpkg-deb -f "$deb" Package)" = plyrupt ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version is not $version"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] || fail "architecture"
dpkg-deb -f "$deb" Depends | grep -q libc6 || fail "the package does not depend on libc6"

# Regular files only (the first column starts with '-'), "./usr/" dropped.
diff -u "$expected" <(dpkg-deb -c "$deb" | awk '$1 ~ /^-/ { print $NF }' |
                       sed -n 's|^\./usr/||p' | normalised_file_list) ||
  fail "the package holds other files than expected"
echo "$(basename "$deb"): $(wc -l < "$expected") files as expected"
