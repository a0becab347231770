// Reading back the numeric fields of an envelope file: the texts that the
// fixed-point (Fw.d) and exponent (Ew.d) fields of a record hold, including
// " NaN", " Infinity" and " -Infinity" for values that are not finite.
#pragma once

#include <optional>
#include <string_view>

namespace plyrupt {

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

}  // namespace plyrupt
