# Shared by the packaging tests.

# Fails the test with a message on standard error.
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The exit status that CTest counts as a skipped test (SKIP_RETURN_CODE).
readonly kSkipStatus=77

# True when the program $1 is installed. Otherwise says that the checks that
# need it are left out and returns false, or fails the test under CI=true,
# where .ci/run installs the Debian package $2 that brings it.
tool_present() {
  command -v "$1" > /dev/null && return 0
  [ "${CI:-}" != true ] || fail "$1 (Debian package $2) is not installed, and CI=true requires it"
  echo "SKIPPED: $1 (Debian package $2) is not installed; the checks that need it are left out"
  return 1
}

# Skips the test with a message when a tool it needs is not installed; in CI
# (CI=true), which installs every tool, a missing one fails it instead.
#   require_tools <tool>...
require_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" > /dev/null && continue
    [ "${CI:-}" = true ] && fail "$tool is not installed"
    echo "SKIP: $tool is not installed"
    exit "$kSkipStatus"
  done
}

# Reads paths below the prefix, one a line, from standard input and prints
# them sorted, with the build type in the name of the per-configuration
# targets file replaced by CONFIG.
normalised_file_list() {
  sed -e 's/plyruptTargets-[A-Za-z]*\.cmake$/plyruptTargets-CONFIG.cmake/' | LC_ALL=C sort
}

# Prints the paths of the expected file list (lines "<package> <path>"), of
# one package or, without one, of all, sorted as normalised_file_list does.
#   expected_files <expected file list> [package]
expected_files() {
  awk -v package="${2:-}" 'package == "" || $1 == package { print $2 }' "$1" |
    LC_ALL=C sort
}

# Fails unless the file is what `gzip -9n` writes: gzip's magic number,
# deflate, no flags (so no file name stored), a modification time of zero,
# and the "maximum compression" mark.
#   check_gzip_9n <file>
check_gzip_9n() {
  [ "$(head -c 9 "$1" | od -An -tx1 | tr -d ' \n')" = 1f8b08000000000002 ] ||
    fail "$1 is not compressed with gzip -9n"
  gzip -t "$1" || fail "$1 is not a whole gzip stream"
}

# The packages of the expected file list, one a line.
#   expected_packages <expected file list>
expected_packages() {
  awk '{ print $1 }' "$1" | LC_ALL=C sort -u
}
