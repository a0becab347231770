#include "textio/line_sink.h"

#include <cerrno>
#include <cstring>
#include <ostream>
#include <string>

#include "textio/fatal.h"

namespace plyrupt {

void TextOutput::put_line(std::string_view line) {
  text_ += line;
  text_ += "\r\n";
}

void ConsoleOutput::put_line(std::string_view line) {
  // The stream holds the line and its CR LF until the flush hands both over
  // at once.
  errno = 0;
  out_.write(line.data(), static_cast<std::streamsize>(line.size()));
  out_.write("\r\n", 2);
  out_.flush();
  if (!out_) {
    const int error = errno;
    raise_fatal(std::string("standard output: ") +
                (error != 0 ? std::strerror(error) : "the line could not be written"));
  }
}

}  // namespace plyrupt
