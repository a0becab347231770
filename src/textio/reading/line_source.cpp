#include "textio/reading/line_source.h"

#include <istream>

#include "textio/system/fatal.h"

namespace plyrupt {
namespace {

// One line of `in` without its line end; false when no character was left.
// The end-of-file state is cleared so that a terminal can go on.
bool read_console_line(std::istream& in, std::string& line) {
  std::getline(in, line);
  const bool got_line = !in.fail();
  const bool ended_with_lf = got_line && !in.eof();
  in.clear();
  if (ended_with_lf && !line.empty() && line.back() == '\r') line.pop_back();
  return got_line;
}

}  // namespace

bool ConsoleInput::next_line(std::string& line) {
  if (read_console_line(in_, line)) {
    ended_last_read_ = false;
    return true;
  }
  if (ended_last_read_) raise_fatal("standard input: end-of-file during read");
  ended_last_read_ = true;
  return false;
}

bool ConsoleInput::plain_line(std::string& line) {
  if (!read_console_line(in_, line)) return false;
  ended_last_read_ = false;
  return true;
}

bool TextLines::next_line(std::string& line) {
  if (pos_ >= text_.size()) return false;
  const std::size_t lf = text_.find('\n', pos_);
  if (lf == std::string_view::npos) {
    // A last line without LF is still a line; its CRs are ordinary characters.
    line.assign(text_.substr(pos_));
    pos_ = text_.size();
    return true;
  }
  std::size_t end = lf;
  if (end > pos_ && text_[end - 1] == '\r') --end;
  line.assign(text_.substr(pos_, end - pos_));
  pos_ = lf + 1;
  return true;
}

}  // namespace plyrupt
