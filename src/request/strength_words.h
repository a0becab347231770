// The five strengths as a request holds them: the one condition they must
// meet wherever they come from (each a positive, finite number), read from
// the words of a command line or the page's fields, or taken from a
// published material by its name, and written back as words.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "plyrupt/criteria.h"
#include "plyrupt/result.h"

namespace plyrupt {

// How many strengths a set holds.
inline constexpr std::size_t kStrengthCount = 5;

// The strengths' names in their order: "SIG11(+)", ..., "TAU12".
std::string_view strength_name(std::size_t index);

// The strength at `index` (0 for SIG11(+) to 4 for TAU12) when it is a
// positive finite number; otherwise "SIG22(+) must be a positive number,
// not 0". Each strength is checked here and nowhere else.
Result<float> checked_strength(std::size_t index, float value);

// The strengths when each is a positive finite number; otherwise what is
// wrong with the first that is not, as checked_strength() says it.
Result<StrengthSet> checked_strengths(const StrengthSet& strengths);

// The strengths of the published material of that exact name (MPa), or
// "unknown material 'x' (t300-5208, ...)".
Result<StrengthSet> material_strengths(std::string_view name);

// Five numbers as plyrupt reads a typed answer ("1500,1200,40,200,70"),
// then checked.
Result<StrengthSet> strengths_from_text(std::string_view text);

// The words that read back to the same strengths: "1500,1200,40,200,70".
std::string strengths_text(const StrengthSet& strengths);

}  // namespace plyrupt
