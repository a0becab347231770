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
