// Numbers typed outside the dialogue (plyrupt-calc's command line, the
// page's fields), converted to float by the program's own free-form read,
// as the dialogue reads a typed answer: blanks or commas between values, the
// same refusal rules and the same rounding straight to single precision. A
// text must hold exactly the values it takes, each of them a finite number.
// A word the dialogue would take as a truth value (T, F, .TRUE., "thirty")
// is refused: it is no number.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "plyrupt/result.h"

namespace plyrupt {

// The most values any option takes (the five strengths).
inline constexpr std::size_t kMostCommandNumbers = 5;

// The values, or what is wrong with the text, for example "'abc' is not a
// number" or "needs 3 values, not 2". `count` is 1 to kMostCommandNumbers.
Result<std::vector<float>> read_command_numbers(std::string_view text, std::size_t count);

// A comma list of any length, one value between each two commas, each read
// as read_command_numbers reads one value: "0,30,-45.5". An empty place
// ("0,,30", "30,") is refused, and so is a place holding two values.
Result<std::vector<float>> read_command_number_list(std::string_view text);

}  // namespace plyrupt
