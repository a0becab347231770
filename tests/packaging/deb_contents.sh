#!/usr/bin/env bash
# Builds the Debian packages of the build tree with CPack into a folder of
# their own and checks them without installing them: exactly the packages of
# the expected file list, each package's control
# fields, a file list that is exactly its share of the expected files under
# /usr, stripped programs, and man pages and changelogs compressed as
# gzip -9n. lintian.sh then examines the same packages.
#   deb_contents.sh <build dir> <work dir> <expected file list> <version> <cpack>
set -euo pipefail
build=$1 work=$2 expected=$3 version=$4 cpack=$5
. "$(dirname "$0")/file_list.sh"
require_tools "$cpack" dpkg dpkg-deb readelf

rm -rf "$work"
mkdir -p "$work"
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work" > "$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack did not build the packages"; }

architecture=$(dpkg --print-architecture)
field() { dpkg-deb -f "$deb" "$@"; }
for package in $(expected_packages "$expected"); do
  deb=$work/${package}_${version}_$architecture.deb
  [ -f "$deb" ] || fail "cpack did not make $(basename "$deb"): $(ls "$work")"
  [ "$(field Package)" = "$package" ] || fail "$package: package name $(field Package)"
  [ "$(field Version)" = "$version" ] || fail "$package: version $(field Version), not $version"
  [ "$(field Architecture)" = "$architecture" ] || fail "$package: architecture"
  [ "$(field Maintainer)" = "PLYRUPT developers <plyrupt@plyrupt.invalid>" ] ||
    fail "$package: maintainer $(field Maintainer)"
  [ -n "$(field Description)" ] || fail "$package: no description"

  # Regular files only (the first column starts with '-'), "./usr/" dropped.
  diff -u <(expected_files "$expected" "$package") \
          <(dpkg-deb -c "$deb" | awk '$1 ~ /^-/ { print $NF }' |
            sed -n 's|^\./usr/||p' | normalised_file_list) ||
    fail "$package holds other files than expected"

  dpkg-deb -x "$deb" "$work/$package"
  check_gzip_9n "$work/$package/usr/share/doc/$package/changelog.gz"
  echo "$(basename "$deb"): $(expected_files "$expected" "$package" | wc -l) files as expected"
done
made=$(cd "$work" && ls ./*.deb | sed 's|^\./||; s|_.*||' | LC_ALL=C sort)
[ "$made" = "$(expected_packages "$expected")" ] || fail "cpack made the packages $made"

# The programs and their documentation for users: stripped programs (no
# symbol table left) and compressed man pages.
deb=$work/plyrupt_${version}_$architecture.deb
[ "$(field Section)" = science ] || fail "plyrupt is not in section science"
field Depends | grep -q libc6 || fail "plyrupt does not depend on libc6"
for program in "$work"/plyrupt/usr/bin/*; do
  if readelf -S "$program" | grep -qE '\.(symtab|debug_info)'; then
    fail "$(basename "$program") is not stripped"
  fi
done
for page in "$work"/plyrupt/usr/share/man/man1/*; do
  check_gzip_9n "$page"
done

# The headers, library and CMake package for developers: the library is
# linked into what they build, so the package needs nothing else.
deb=$work/libplyrupt-dev_${version}_$architecture.deb
[ "$(field Section)" = libdevel ] || fail "libplyrupt-dev is not in section libdevel"
[ -z "$(field Depends Pre-Depends Recommends)" ] ||
  fail "libplyrupt-dev depends on $(field Depends Pre-Depends Recommends)"

# The Python module, where it is built: for Debian's Python 3.11 and numpy,
# and the C libraries dpkg-shlibdeps finds it needs.
deb=$work/python3-plyrupt_${version}_$architecture.deb
if [ -f "$deb" ]; then
  [ "$(field Section)" = python ] || fail "python3-plyrupt is not in section python"
  depends=$(field Depends)
  for wanted in 'python3 (>= 3.11~)' 'python3 (<< 3.12)' 'python3-numpy' 'libc6' 'libstdc++6'; do
    grep -qF "$wanted" <<< "$depends" || fail "python3-plyrupt does not depend on $wanted: $depends"
  done
  module=$work/python3-plyrupt/usr/lib/python3/dist-packages/plyrupt/_core.cpython-311-x86_64-linux-gnu.so
  if readelf -S "$module" | grep -qE '\.(symtab|debug_info)'; then
    fail "the Python module is not stripped"
  fi
fi
