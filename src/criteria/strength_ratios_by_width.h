// strength_ratios() and strength_ratios_at_degrees() with the vector width
// named rather than the widest this processor runs, so that the tests check
// every width's loops against strength_ratio(). A width that does not run
// here falls back to the baseline loops.
#pragma once

#include <span>

#include "criteria/vector_width.h"
#include "plyrupt/criteria.h"

namespace plyrupt {

void strength_ratios(VectorWidth width, Criterion criterion, float theta_radians,
                     std::span<const StressState> stresses, const StrengthSet& strengths,
                     std::span<FailurePair> ratios);

void strength_ratios(VectorWidth width, Criterion criterion, std::span<const float> theta_radians,
                     std::span<const StressState> stresses, const StrengthSet& strengths,
                     std::span<FailurePair> ratios);

void strength_ratios_at_degrees(VectorWidth width, Criterion criterion,
                                std::span<const float> degrees,
                                std::span<const StressState> stresses, const StrengthSet& strengths,
                                std::span<FailurePair> ratios);

}  // namespace plyrupt
