// The five strengths as a request holds them: the one condition they must
// meet wherever they come from (each a positive, finite number), read from
// the words of a command line or a page field, and written back as words.
#pragma once

#include <string>
#include <string_view>

#include "plyrupt/criteria.h"
#include "plyrupt/result.h"

namespace plyrupt {

// The strengths' names in their order: "SIG11(+)", ..., "TAU12".
std::string_view strength_name(std::size_t index);

// The strengths when each is a positive finite number; otherwise what is
// wrong with the first that is not: "SIG22(+) must be a positive number,
// not 0".
Result<StrengthSet> checked_strengths(const StrengthSet& strengths);

// Five numbers as plyrupt reads a typed answer ("1500,1200,40,200,70"),
// then checked.
Result<StrengthSet> strengths_from_text(std::string_view text);

// The words that read back to the same strengths: "1500,1200,40,200,70".
std::string strengths_text(const StrengthSet& strengths);

}  // namespace plyrupt
