#include "textio/layout/decimal_number.h"

#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>
#include <version>

#include "textio/layout/characters.h"

namespace plyrupt {
namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// True when the text at `at` begins with `word` (lower case) in any case.
bool starts_with_word(const char* at, const char* last, const char* word) {
  for (; *word != '\0'; ++at, ++word) {
    if (at == last || lower(*at) != *word) return false;
  }
  return true;
}

bool is_nan_payload_char(char c) {
  return is_digit(c) || (lower(c) >= 'a' && lower(c) <= 'z') || c == '_';
}

const char* skip_digits(const char* at, const char* last) {
  while (at != last && is_digit(*at)) ++at;
  return at;
}

// The C library's conversion of a whole decimal text to the type of the
// second argument.
float c_library_value(const std::string& text, float) { return std::strtof(text.c_str(), nullptr); }
double c_library_value(const std::string& text, double) {
  return std::strtod(text.c_str(), nullptr);
}

template <typename Real>
std::from_chars_result by_strto(const char* first, const char* last, Real& value) {
  const char* at = first;
  const bool negative = at != last && *at == '-';
  if (negative) ++at;

  if (starts_with_word(at, last, "inf")) {
    at += starts_with_word(at, last, "infinity") ? 8 : 3;
    const Real infinity = std::numeric_limits<Real>::infinity();
    value = negative ? -infinity : infinity;
    return {at, std::errc()};
  }
  if (starts_with_word(at, last, "nan")) {
    at += 3;
    if (at != last && *at == '(') {
      const char* close = at + 1;
      while (close != last && is_nan_payload_char(*close)) ++close;
      if (close != last && *close == ')') at = close + 1;
    }
    const Real nan = std::numeric_limits<Real>::quiet_NaN();
    value = negative ? -nan : nan;
    return {at, std::errc()};
  }

  // The mantissa: digits, a point, digits; one digit at least.
  const char* const integer_end = skip_digits(at, last);
  const char* mantissa_end = integer_end;
  if (mantissa_end != last && *mantissa_end == '.')
    mantissa_end = skip_digits(mantissa_end + 1, last);
  const std::size_t digits = static_cast<std::size_t>(integer_end - at) +
                             static_cast<std::size_t>(mantissa_end - integer_end) -
                             (integer_end != mantissa_end ? 1 : 0);
  if (digits == 0) return {first, std::errc::invalid_argument};
  bool nonzero = false;
  for (const char* c = at; c != mantissa_end; ++c) nonzero = nonzero || (is_digit(*c) && *c != '0');

  // The exponent, read only when digits follow its letter and sign.
  const char* end = mantissa_end;
  if (end != last && (*end == 'e' || *end == 'E')) {
    const char* digit = end + 1;
    if (digit != last && (*digit == '+' || *digit == '-')) ++digit;
    if (digit != last && is_digit(*digit)) end = skip_digits(digit, last);
  }

  // strtof and strtod need a terminated text and report through errno,
  // which is left as it was.
  const std::string text(first, end);
  const int saved_errno = errno;
  const Real converted = c_library_value(text, Real());
  errno = saved_errno;
  if (std::isinf(converted) || (converted == 0 && nonzero)) {
    return {end, std::errc::result_out_of_range};
  }
  value = converted;
  return {end, std::errc()};
}

}  // namespace

std::from_chars_result decimal_from_chars_by_strto(const char* first, const char* last,
                                                   float& value) {
  return by_strto(first, last, value);
}

std::from_chars_result decimal_from_chars_by_strto(const char* first, const char* last,
                                                   double& value) {
  return by_strto(first, last, value);
}

// libstdc++ and libc++ announce floating-point from_chars with
// __cpp_lib_to_chars; libc++ 14 for wasm32 has only the integer one.
#if defined(__cpp_lib_to_chars)

std::from_chars_result decimal_from_chars(const char* first, const char* last, float& value) {
  return std::from_chars(first, last, value);
}

std::from_chars_result decimal_from_chars(const char* first, const char* last, double& value) {
  return std::from_chars(first, last, value);
}

#else

std::from_chars_result decimal_from_chars(const char* first, const char* last, float& value) {
  return by_strto(first, last, value);
}

std::from_chars_result decimal_from_chars(const char* first, const char* last, double& value) {
  return by_strto(first, last, value);
}

#endif

}  // namespace plyrupt
