// The angles and the stress state of a request, read from words as plyrupt
// reads typed numbers and written back as words: a fibre angle list in
// degrees ("0,30,-45.5") and a plane stress state ("100,20,10": SIGxx,
// SIGyy, TAUxy), or each of their numbers alone.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "plyrupt/criteria.h"
#include "plyrupt/result.h"

namespace plyrupt {

// One finite number as plyrupt reads a typed answer ("1.5E3", " 30 "): one
// field of the page, one angle, one component of a stress state.
Result<float> number_from_text(std::string_view text);

// One angle or a comma list, one value between each two commas; an empty
// place ("0,,30", "30,") is refused.
Result<std::vector<float>> angles_from_text(std::string_view text);

// Three finite numbers: SIGxx, SIGyy, TAUxy.
Result<StressState> stress_from_text(std::string_view text);

// Words that read back to the same values: "0,30,-45.5", "100,20,10".
std::string angles_text(std::span<const float> degrees);
std::string stress_text(const StressState& stress);

}  // namespace plyrupt
