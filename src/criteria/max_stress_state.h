// The maximum stress criterion works on the values of the stress state alone,
// so one evaluation serves both the load patterns and any stress state.
#pragma once

#include "plyrupt/criteria.h"

namespace plyrupt {

// F+ for `stress`, F- for the reversed state: each the least strength/|stress|
// over the fibre-axis stresses. A state with no fibre-axis stress gives 1/0,
// +Infinity.
FailurePair max_stress_of_state(float theta_radians, const StressState& stress,
                                const StrengthSet& strengths);

}  // namespace plyrupt
