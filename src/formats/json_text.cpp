/*
 * Quotes a text for JSON byte by byte; bytes from 0x80 up pass unchanged, so UTF-8 text stays
 * UTF-8.
 */
#include "formats/json_text.h"

#include <cstdio>

namespace plyrupt {

std::string json_string(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
      quoted += escape;
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

}  // namespace plyrupt
