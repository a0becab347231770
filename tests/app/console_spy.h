// A console for the analyses that keeps what it is given and, with every
// line, how many lines the result file held at that moment: the order of
// console and file output becomes visible.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "temp_folder.h"
#include "textio/layout/line_sink.h"

namespace plyrupt::test {

class ConsoleSpy final : public LineSink {
 public:
  explicit ConsoleSpy(std::string file) : file_(std::move(file)) {}

  void put_line(std::string_view line) override {
    text_.append(line);
    text_ += "\r\n";
    const std::string bytes = read_file(file_).value_or("");
    std::size_t lines = 0;
    for (char c : bytes) lines += c == '\n' ? 1 : 0;
    file_lines_seen_.push_back(lines);
  }

  const std::string& text() const { return text_; }
  const std::vector<std::size_t>& file_lines_seen() const { return file_lines_seen_; }

 private:
  std::string file_;
  std::string text_;
  std::vector<std::size_t> file_lines_seen_;
};

}  // namespace plyrupt::test
