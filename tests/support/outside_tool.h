// Tests that need a program from outside the project (xmllint, for one): when
// it is not installed the check is skipped with a message saying which Debian
// package brings it, except under CI=true, where .ci/run installs every such
// package and a missing one is a failure.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>

namespace plyrupt::test {

// True when the tests run under CI=true, where nothing may be missing.
inline bool under_ci() {
  const char* ci = std::getenv("CI");
  return ci != nullptr && std::string_view(ci) == "true";
}

// True when `path`, the program's path as found when the build was
// configured, names an executable file. Otherwise marks the current test
// skipped (or failed under CI=true) and returns false; the caller leaves out
// the checks that need the program.
inline bool outside_tool_present(const std::string& path, std::string_view tool,
                                 std::string_view package) {
  if (!path.empty() && ::access(path.c_str(), X_OK) == 0) return true;
  if (under_ci()) {
    ADD_FAILURE() << tool << " (Debian package " << package
                  << ") is not installed, and CI=true requires it";
  } else {
    [&] {
      GTEST_SKIP() << tool << " (Debian package " << package
                   << ") is not installed; the checks that need it are skipped";
    }();
  }
  return false;
}

}  // namespace plyrupt::test
