// The one condition on the strengths plyrupt-calc computes with, wherever
// they come from: each of the five is a positive, finite number.
#pragma once

#include <string>

#include "plyrupt/criteria.h"

namespace plyrupt {

// Empty when the strengths are fit to use; otherwise what is wrong with the
// first one that is not, for example "SIG22(+) must be a positive number,
// not 0".
std::string strength_refusal(const StrengthSet& strengths);

}  // namespace plyrupt
