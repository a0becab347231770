#include <cstddef>
#include <limits>

#include "textio/layout/characters.h"
#include "textio/layout/decimal_number.h"
#include "textio/layout/fields.h"

namespace plyrupt {
namespace {

// " NaN", " Infinity" or " -Infinity", each left-justified and padded with
// blanks to the width of the field.
std::optional<float> parse_non_finite(std::string_view text) {
  std::size_t end = text.find_last_not_of(' ');
  if (end == std::string_view::npos) return std::nullopt;
  std::string_view word = text.substr(0, end + 1);
  if (word == " NaN") return std::numeric_limits<float>::quiet_NaN();
  if (word == " Infinity") return std::numeric_limits<float>::infinity();
  if (word == " -Infinity") return -std::numeric_limits<float>::infinity();
  return std::nullopt;
}

// Converts the validated number text; every text that passes the checks of
// the callers is one that from_chars reads whole.
std::optional<float> convert(std::string_view number) {
  float value = 0.0f;
  auto [ptr, ec] = decimal_from_chars(number.data(), number.data() + number.size(), value);
  if (ec != std::errc() || ptr != number.data() + number.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<float> parse_fixed_field(std::string_view text, int decimals) {
  if (std::optional<float> word = parse_non_finite(text)) return word;
  std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return std::nullopt;
  std::string_view number = text.substr(start);
  std::size_t i = 0;
  if (i < number.size() && number[i] == '-') ++i;
  std::size_t integer_start = i;
  while (i < number.size() && is_digit(number[i])) ++i;
  // A leading zero stands only for a zero integer part.
  if (i - integer_start > 1 && number[integer_start] == '0') return std::nullopt;
  if (i >= number.size() || number[i] != '.') return std::nullopt;
  ++i;
  std::size_t fraction_start = i;
  while (i < number.size() && is_digit(number[i])) ++i;
  if (i != number.size() || i - fraction_start != static_cast<std::size_t>(decimals)) {
    return std::nullopt;
  }
  return convert(number);
}

std::optional<float> parse_exponent_field(std::string_view text, int digits) {
  if (std::optional<float> word = parse_non_finite(text)) return word;
  std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return std::nullopt;
  std::string_view number = text.substr(start);
  std::size_t i = 0;
  if (i < number.size() && number[i] == '-') ++i;
  if (i < number.size() && number[i] == '0') ++i;
  if (i >= number.size() || number[i] != '.') return std::nullopt;
  ++i;
  std::size_t fraction_start = i;
  while (i < number.size() && is_digit(number[i])) ++i;
  if (i - fraction_start != static_cast<std::size_t>(digits)) return std::nullopt;
  // The exponent: E, its sign and two digits.
  if (number.size() - i != 4 || number[i] != 'E' ||
      (number[i + 1] != '+' && number[i + 1] != '-') || !is_digit(number[i + 2]) ||
      !is_digit(number[i + 3])) {
    return std::nullopt;
  }
  return convert(number);
}

bool is_overflow_field(std::string_view text) {
  return !text.empty() && text.find_first_not_of('*') == std::string_view::npos;
}

}  // namespace plyrupt
