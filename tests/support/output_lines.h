// A program's output taken apart into its lines, for the tests that look at
// one line at a time: each line without its LF, no empty line after the
// last LF.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace plyrupt::test {

inline std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

}  // namespace plyrupt::test
