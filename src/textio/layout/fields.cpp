#include "textio/layout/fields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace plyrupt {
namespace {

std::string asterisks(int w) { return std::string(static_cast<std::size_t>(w), '*'); }

// A NaN or an infinity: " NaN", " Infinity" or " -Infinity", left-justified
// and padded with blanks; asterisks when the field is narrower than the word.
std::string not_a_number_field(float value, int w) {
  std::string text = std::isnan(value) ? " NaN" : (value < 0.0F ? " -Infinity" : " Infinity");
  if (static_cast<int>(text.size()) > w) return asterisks(w);
  text.append(static_cast<std::size_t>(w) - text.size(), ' ');
  return text;
}

// The exact magnitude of `value` rounded by std::to_chars (to nearest, exact
// halves to even) in the given form and precision.
std::string rounded_magnitude(float value, std::chars_format form, int precision) {
  // The widest float in fixed form has 39 integer digits. The digits of
  // every layout's fields fit the buffer on the stack.
  const std::size_t room = static_cast<std::size_t>(64 + precision);
  char local[128];
  std::string wide;
  char* first = local;
  if (room > sizeof local) {
    wide.resize(room);
    first = wide.data();
  }
  const auto result = std::to_chars(first, first + room, std::fabs(value), form, precision);
  return std::string(first, result.ptr);
}

}  // namespace

std::string fixed_field(float value, int w, int d) {
  if (!std::isfinite(value)) return not_a_number_field(value, w);

  // "ddd.ddd", or "ddd" alone when d is 0.
  const std::string magnitude = rounded_magnitude(value, std::chars_format::fixed, d);
  const std::string_view digits(magnitude);
  const std::size_t point = digits.find('.');
  const std::string_view integer_digits = digits.substr(0, point);
  const std::string_view decimals =
      point == std::string_view::npos ? std::string_view() : digits.substr(point + 1);

  const bool rounds_to_zero = digits.find_first_not_of("0.") == std::string_view::npos;
  const bool minus = std::signbit(value) && !rounds_to_zero;
  const bool zero_integer_part = integer_digits == "0";

  // Sign, integer digits (none for a zero integer part), point, decimals.
  const int count =
      (minus ? 1 : 0) + (zero_integer_part ? 0 : static_cast<int>(integer_digits.size())) + 1 + d;
  if (count > w) return asterisks(w);
  const bool leading_zero = zero_integer_part && count <= w - 1;

  // Right-justified: the text is written into a field of blanks.
  std::string field(static_cast<std::size_t>(w), ' ');
  char* out = field.data() + (w - count - (leading_zero ? 1 : 0));
  if (minus) *out++ = '-';
  if (!zero_integer_part) {
    out = std::copy(integer_digits.begin(), integer_digits.end(), out);
  } else if (leading_zero) {
    *out++ = '0';
  }
  *out++ = '.';
  std::copy(decimals.begin(), decimals.end(), out);
  return field;
}

std::string exponent_field(float value, int w, int d) {
  if (!std::isfinite(value)) return not_a_number_field(value, w);

  std::string digits(static_cast<std::size_t>(d), '0');  // D1...Dd
  int exponent = 0;                                      // e of 0.D1...Dd x 10^e
  if (value != 0.0F) {
    // "D1.D2...DdE[+-]xx" with x = e - 1; the rounding has already carried
    // into D1 and the exponent when it had to.
    const std::string scientific = rounded_magnitude(value, std::chars_format::scientific, d - 1);
    const std::size_t e = scientific.find('e');
    std::size_t next = 0;
    for (std::size_t i = 0; i < e; ++i) {
      if (scientific[i] != '.') digits[next++] = scientific[i];
    }
    std::from_chars(scientific.data() + e + 1 + (scientific[e + 1] == '+' ? 1 : 0),
                    scientific.data() + scientific.size(), exponent);
    exponent += 1;
  }

  const bool minus = value < 0.0F;
  char exponent_text[16];
  const char* const exponent_end =
      std::to_chars(exponent_text, exponent_text + sizeof exponent_text,
                    exponent < 0 ? -exponent : exponent)
          .ptr;
  const int exponent_digits = static_cast<int>(exponent_end - exponent_text);

  // Sign, point, d digits, E, exponent sign and at least two digits.
  const int count = (minus ? 1 : 0) + 1 + d + 2 + std::max(exponent_digits, 2);
  if (count > w) return asterisks(w);
  const bool leading_zero = count <= w - 1;

  // Right-justified: the text is written into a field of blanks.
  std::string field(static_cast<std::size_t>(w), ' ');
  char* out = field.data() + (w - count - (leading_zero ? 1 : 0));
  if (minus) *out++ = '-';
  if (leading_zero) *out++ = '0';
  *out++ = '.';
  out = std::copy(digits.begin(), digits.end(), out);
  *out++ = 'E';
  *out++ = exponent < 0 ? '-' : '+';
  if (exponent_digits < 2) *out++ = '0';
  std::copy(static_cast<const char*>(exponent_text), exponent_end, out);
  return field;
}

}  // namespace plyrupt
