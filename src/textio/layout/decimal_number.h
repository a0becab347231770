// Decimal text to a float or double, as std::from_chars reads it with
// std::chars_format::general: an optional '-', then digits with an optional
// point and at least one digit, and an optional exponent (e or E, an optional
// sign, digits; an exponent without digits is left unread), or "inf",
// "infinity", "nan" or "nan(letters, digits and _)" in any case. No blanks,
// no '+', no hexadecimal. The value is the text correctly rounded; a value
// that rounds to infinity or to zero from a nonzero text is out of range and
// leaves `value` as it was, as is an invalid text (ptr is then `first`).
//
// Every reader of numbers goes through here. Where the C++ library has
// floating-point std::from_chars this is it; where it has not (the
// WebAssembly build's libc++), the text is matched against the grammar above
// and the matched part converted by the C library's strtof or strtod, which
// round correctly to their own type.
#pragma once

#include <charconv>

namespace plyrupt {

std::from_chars_result decimal_from_chars(const char* first, const char* last, float& value);
std::from_chars_result decimal_from_chars(const char* first, const char* last, double& value);

// The conversion by the grammar and strtof/strtod, on every platform, so that
// the tests can hold it against std::from_chars where that exists.
std::from_chars_result decimal_from_chars_by_strto(const char* first, const char* last,
                                                   float& value);
std::from_chars_result decimal_from_chars_by_strto(const char* first, const char* last,
                                                   double& value);

}  // namespace plyrupt
