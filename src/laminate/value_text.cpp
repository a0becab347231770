/*
 * Formats a double with std::to_chars, whose output does not depend on the locale.
 */
#include "laminate/value_text.h"

#include <charconv>

namespace plyrupt {

std::string value_text(double value) {
  char text[32];
  const std::to_chars_result end = std::to_chars(text, text + sizeof text, value);
  return std::string(text, end.ptr);
}

}  // namespace plyrupt
