#include "textio/fields.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace plyrupt {
namespace {

std::string asterisks(int w) { return std::string(static_cast<std::size_t>(w), '*'); }

// `text` right-justified in w characters.
std::string right_justified(const std::string& text, int w) {
  return std::string(static_cast<std::size_t>(w) - text.size(), ' ') + text;
}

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
  // The widest float in fixed form has 39 integer digits.
  std::string buffer(static_cast<std::size_t>(64 + precision), '\0');
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                    form, precision);
  buffer.resize(static_cast<std::size_t>(result.ptr - buffer.data()));
  return buffer;
}

}  // namespace

std::string fixed_field(float value, int w, int d) {
  if (!std::isfinite(value)) return not_a_number_field(value, w);

  // "ddd.ddd", or "ddd" alone when d is 0.
  const std::string magnitude = rounded_magnitude(value, std::chars_format::fixed, d);
  const std::size_t point = magnitude.find('.');
  const std::string_view integer_digits = std::string_view(magnitude).substr(0, point);
  const std::string decimals = point == std::string::npos ? "" : magnitude.substr(point + 1);

  const bool rounds_to_zero = magnitude.find_first_not_of("0.") == std::string::npos;
  const bool minus = std::signbit(value) && !rounds_to_zero;
  const bool zero_integer_part = integer_digits == "0";

  // Sign, integer digits (none for a zero integer part), point, decimals.
  const int count =
      (minus ? 1 : 0) + (zero_integer_part ? 0 : static_cast<int>(integer_digits.size())) + 1 + d;
  if (count > w) return asterisks(w);

  std::string text = minus ? "-" : "";
  if (!zero_integer_part) {
    text += integer_digits;
  } else if (count <= w - 1) {
    text += '0';
  }
  text += '.';
  text += decimals;
  return right_justified(text, w);
}

std::string exponent_field(float value, int w, int d) {
  if (!std::isfinite(value)) return not_a_number_field(value, w);

  std::string digits;  // D1...Dd
  int exponent = 0;    // e of 0.D1...Dd x 10^e
  if (value == 0.0F) {
    digits.assign(static_cast<std::size_t>(d), '0');
  } else {
    // "D1.D2...DdE[+-]xx" with x = e - 1; the rounding has already carried
    // into D1 and the exponent when it had to.
    const std::string scientific = rounded_magnitude(value, std::chars_format::scientific, d - 1);
    const std::size_t e = scientific.find('e');
    for (std::size_t i = 0; i < e; ++i) {
      if (scientific[i] != '.') digits += scientific[i];
    }
    std::from_chars(scientific.data() + e + 1 + (scientific[e + 1] == '+' ? 1 : 0),
                    scientific.data() + scientific.size(), exponent);
    exponent += 1;
  }

  const bool minus = value < 0.0F;
  const int magnitude_exponent = exponent < 0 ? -exponent : exponent;
  std::string exponent_text = std::to_string(magnitude_exponent);
  if (exponent_text.size() < 2) exponent_text.insert(0, 1, '0');

  // Sign, point, d digits, E, exponent sign and digits.
  const int count = (minus ? 1 : 0) + 1 + d + 2 + static_cast<int>(exponent_text.size());
  if (count > w) return asterisks(w);

  std::string text = minus ? "-" : "";
  if (count <= w - 1) text += '0';
  text += '.';
  text += digits;
  text += 'E';
  text += exponent < 0 ? '-' : '+';
  text += exponent_text;
  return right_justified(text, w);
}

}  // namespace plyrupt
