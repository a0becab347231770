/*
 * Cuts text into views that point into the caller's buffer, which must outlive the results.
 * split_lines does the cutting for lines_to_last_text, while first_line finds its own LF and so
 * never scans the rest.
 */
#include "textio/reading/text_lines.h"

namespace plyrupt {

std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    // Steps past the LF; after a last line without one this is size + 1, which also ends the loop.
    // "a\n" gives one line, with no empty one after it.
    at = end + 1;
  }
  return lines;
}

std::vector<std::string_view> lines_to_last_text(std::string_view text) {
  std::vector<std::string_view> lines = split_lines(text);
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

std::string_view first_line(std::string_view text) {
  std::string_view first = text.substr(0, text.find('\n'));
  if (!first.empty() && first.back() == '\r') first.remove_suffix(1);
  return first;
}

std::string_view trim_blanks(std::string_view text) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  return text.substr(start, text.find_last_not_of(' ') - start + 1);
}

}  // namespace plyrupt
