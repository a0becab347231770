/*
 * Formats doubles with std::to_chars into a stack buffer, after settling the values whose sign
 * must not show.
 */
#include "formats/double_text.h"

#include <charconv>
#include <cmath>

namespace plyrupt {
namespace {

// Room for any double in either form.
constexpr int kDoubleTextRoom = 32;

}  // namespace

std::string shortest_double_text(double value) {
  // Negative zero also compares equal to 0.0, so it is caught here; to_chars would write it as
  // "-0".
  if (value == 0.0) return "0";
  if (std::isnan(value)) return "nan";
  char text[kDoubleTextRoom];
  const std::to_chars_result end = std::to_chars(text, text + sizeof text, value);
  return {text, end.ptr};
}

std::string table_double_text(double value) {
  if (value == 0.0) return "0";
  if (std::isnan(value)) return "nan";
  char text[kDoubleTextRoom];
  const std::to_chars_result end =
      std::to_chars(text, text + sizeof text, value, std::chars_format::general, kTableDigits);
  return {text, end.ptr};
}

}  // namespace plyrupt
