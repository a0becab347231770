/*
 * Takes one console line per call through plain_line, so the first end of input already raises
 * Fatal.
 */
#include "textio/reading/one_letter_read.h"

#include <string>

#include "textio/system/fatal.h"

namespace plyrupt {

char read_one_letter(ConsoleInput& console) {
  std::string line;
  if (!console.plain_line(line)) raise_fatal("standard input: end-of-file during read");
  return line.empty() ? ' ' : line.front();
}

}  // namespace plyrupt
