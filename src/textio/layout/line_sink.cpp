#include "textio/layout/line_sink.h"

#include <ostream>
#include <string>

#include "textio/system/write_all.h"

namespace plyrupt {

void TextOutput::put_line(std::string_view line) {
  text_ += line;
  text_ += "\r\n";
}

void ConsoleOutput::put_line(std::string_view line) {
  // The line and its CR LF are handed over at once, by one flush.
  record_.assign(line);
  record_ += "\r\n";
  write_whole(out_, record_, "standard output");
}

}  // namespace plyrupt
