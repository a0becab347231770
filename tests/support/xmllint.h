// The check of an SVG document with xmllint, an outside tool
// (outside_tool.h): without it the test goes on and leaves the check out.
#pragma once

#include <string>

namespace plyrupt::test {

// True when xmllint is installed; otherwise the current test is skipped with a
// message, or fails under CI=true, and the caller leaves out the XML check.
bool xmllint_present();

// True when xmllint finds the document at `path` well-formed.
bool xmllint_accepts(const std::string& path);

}  // namespace plyrupt::test
