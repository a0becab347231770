// Numbers as plyrupt-calc writes them in every output form (the text table,
// CSV, JSON) and plyrupt-plot reads them back from the envelope CSV: the
// shortest decimal text that reads back to the same float.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plyrupt {

// The shortest decimal text that reads back to `value` ("1500", "0.1",
// "1e+30"); "inf", "-inf", or "nan" for a NaN of either sign.
std::string number_text(float value);

// The float of a number text: what number_text writes, or any other decimal
// or exponent form a spreadsheet may write back ("1.5E+03"). Nothing for
// text that is not wholly a number or lies beyond the float range.
std::optional<float> parse_number_text(std::string_view text);

}  // namespace plyrupt
