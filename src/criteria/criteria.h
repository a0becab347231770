// The three failure criteria. Each turns a fibre angle (radians) and a stress
// state in the loading axes into the failure pair: F+ for the state, F- for
// the reversed state. The caller's stress state is never changed. They check
// nothing: strengths that are zero or negative give whatever IEEE arithmetic
// gives, never a trap.
#pragma once

#include "criteria/stress.h"

namespace plyrupt {

// Maximum stress: the least strength / |stress| over the fibre-axis stresses.
void MAXSTR(float theta, const StressState& stress, const StrengthSet& strengths,
            FailurePair& failure);

// Tsai-Hill, by the closed form of the stress-case number (5 and any other
// number: general plane stress).
void TSAIHLL(float theta, const StressState& stress, const StrengthSet& strengths,
             FailurePair& failure, StressCase stress_case);

// Tsai-Wu, both magnitudes from one quadratic, by the closed form of the
// stress-case number (5 and any other number: general plane stress).
void TSAIWU(float theta, const StressState& stress, const StrengthSet& strengths,
            FailurePair& failure, StressCase stress_case);

}  // namespace plyrupt
