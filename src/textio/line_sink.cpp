#include "textio/line_sink.h"

#include <cerrno>
#include <cstring>
#include <ostream>
#include <string>

#include "textio/fatal.h"

namespace plyrupt {

void ConsoleOutput::put_line(std::string_view line) {
  std::string record(line);
  record += "\r\n";
  errno = 0;
  out_.write(record.data(), static_cast<std::streamsize>(record.size()));
  out_.flush();
  if (!out_) {
    const int error = errno;
    throw Fatal(std::string("standard output: ") +
                (error != 0 ? std::strerror(error) : "the line could not be written"));
  }
}

}  // namespace plyrupt
