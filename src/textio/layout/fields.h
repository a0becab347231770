// The numeric fields of the program's lines: the two fields of a layout
// (Fw.d and Ew.d), written and read back, and the 15-character free-form
// real field of the strength record. Writing rounds the exact stored float to
// nearest, exact halves to even; a layout field too narrow for its value is
// filled with asterisks.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plyrupt {

// Fw.d: exactly w characters, d digits after the point. "0" before the point
// only when it fits; no minus sign on a value that rounds to zero.
std::string fixed_field(float value, int w, int d);

// Ew.d (d at least 1): exactly w characters, 0.D1...DdE+ee. Either zero
// gives 0.000000E+00; the leading 0 only when it fits.
std::string exponent_field(float value, int w, int d);

// Both fields write a NaN as " NaN" and an infinity as " Infinity" or
// " -Infinity", left-justified; a field too narrow for that text is asterisks.

// The value of an Fw.d text of any width with `decimals` digits after the
// point, right-justified ("  0.0", "-90.0", "-.5"), or of a non-finite word
// padded with blanks. Nothing for any other text, asterisks included.
std::optional<float> parse_fixed_field(std::string_view text, int decimals);

// The value of an Ew.d text with `digits` significant digits
// ("0.150000E+04", "-.375000E+02"), or of a non-finite word padded with
// blanks. Nothing for any other text.
std::optional<float> parse_exponent_field(std::string_view text, int digits);

// True when the field is all asterisks: a value too wide for its field.
bool is_overflow_field(std::string_view text);

// One free-form real field, 15 characters: fixed form with 7 significant
// digits for magnitudes from 0.1 up to 10 000 000 (right-aligned in the
// first 11 characters, 4 blanks after), 8-digit exponent form otherwise.
std::string free_form_field(float value);

}  // namespace plyrupt
