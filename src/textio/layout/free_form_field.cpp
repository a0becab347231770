/*
 * Turns a float into a 15-character field. Zero and non-finite values are settled first; for the
 * rest, the exponent after rounding to 7 digits picks fixed or exponent form. Blanks on the left
 * then fill the width.
 */
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "textio/layout/fields.h"

namespace plyrupt {
namespace {

std::string right_aligned(std::string_view s, std::size_t width) {
  std::string out;
  if (s.size() < width) out.assign(width - s.size(), ' ');
  out.append(s);
  return out;
}

// Decimal exponent of |value| once rounded to `digits` significant digits.
int rounded_exponent(float magnitude, int digits) {
  char buf[64];
  auto result =
      std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, digits - 1);
  std::string_view text(buf, static_cast<std::size_t>(result.ptr - buf));
  // atoi accepts the sign and leading zeros: "+03" gives 3, "-01" gives -1.
  return std::atoi(std::string(text.substr(text.find('e') + 1)).c_str());
}

std::string formatted(float value, std::chars_format format, int precision) {
  char buf[64];
  auto result = std::to_chars(buf, buf + sizeof buf, value, format, precision);
  return std::string(buf, result.ptr);
}

}  // namespace

std::string free_form_field(float value) {
  if (value == 0.0f) return "  0.0000000E+00";
  // Must come before the exponent step: "inf" has no e, so atoi would give 0 and the word would
  // get the fixed layout.
  if (!std::isfinite(value))
    return right_aligned(formatted(value, std::chars_format::general, 0), 15);

  const int exponent = rounded_exponent(std::fabs(value), 7);
  if (exponent >= -1 && exponent <= 6) {
    // 1234.5 has exponent 3, so 4 integer digits leave 3 decimals: "1234.500". At exponent -1 the
    // 0 before the point is not counted: 0.5 gives "0.5000000".
    const int integer_digits = exponent >= 0 ? exponent + 1 : 0;
    std::string text = formatted(value, std::chars_format::fixed, 7 - integer_digits);
    if (integer_digits == 7) text += '.';  // the point is written even with no decimals
    return right_aligned(text, 11) + "    ";
  }
  std::string text = formatted(value, std::chars_format::scientific, 7);
  text[text.find('e')] = 'E';
  return right_aligned(text, 15);
}

}  // namespace plyrupt
