// Where the readers take their lines from: the console input or the text of
// an open file. A line ends at LF; a CR just before the LF is not part of it.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace plyrupt {

class LineSource {
 public:
  virtual ~LineSource() = default;
  // The next line, without its line end. False at the end of the input.
  virtual bool next_line(std::string& line) = 0;
};

// The console input. End of input is cleared after it is met, so that on a
// terminal the next read waits for more typing. End of input met by two reads
// in a row, with no line read in between, means the input has ended for good:
// the second one throws Fatal ("end-of-file during read", standard input).
class ConsoleInput final : public LineSource {
 public:
  explicit ConsoleInput(std::istream& in) : in_(in) {}
  bool next_line(std::string& line) override;
  // The next line, or false at end of input, without the ended-for-good rule
  // (the closing pause uses it).
  bool plain_line(std::string& line);

 private:
  std::istream& in_;
  bool ended_last_read_ = false;
};

// The whole text of a file, read line by line. Its end is just the end.
class TextLines final : public LineSource {
 public:
  explicit TextLines(std::string_view text) : text_(text) {}
  bool next_line(std::string& line) override;

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace plyrupt
