# Shared by the packaging tests. Prints the installed files as paths below
# the prefix, one a line, sorted, with the build type in the name of the
# per-configuration targets file replaced by CONFIG; read from standard
# input, one path a line.
normalised_file_list() {
  sed -e 's/plyruptTargets-[A-Za-z]*\.cmake$/plyruptTargets-CONFIG.cmake/' | LC_ALL=C sort
}

# Fails the test with a message on standard error.
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# True when the program $1 is installed. Otherwise says that the checks that
# need it are left out and returns false, or fails the test under CI=true,
# where .ci/run installs the Debian package $2 that brings it.
tool_present() {
  command -v "$1" > /dev/null && return 0
  [ "${CI:-}" != true ] || fail "$1 (Debian package $2) is not installed, and CI=true requires it"
  echo "SKIPPED: $1 (Debian package $2) is not installed; the checks that need it are left out"
  return 1
}

# The status that CTest counts as a skipped test (SKIP_RETURN_CODE).
readonly skipped_status=77
