// One criterion evaluation, shared by both analyses: the criterion number
// picks MAXSTR (1), TSAIHLL (2) or TSAIWU (3).
#pragma once

#include <cstdint>

#include "criteria/stress.h"

namespace plyrupt {

void evaluate_criterion(std::int32_t criterion_number, float theta_radians,
                        const StressState& stress, const StrengthSet& strengths,
                        StressCase stress_case, FailurePair& failure);

}  // namespace plyrupt
