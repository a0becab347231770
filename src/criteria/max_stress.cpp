// The maximum stress criterion of a load pattern. The criterion works on the
// values of the stress state alone, so the pattern's failure pair is the
// strength ratios of the load's direction, by the kernel strength_ratio()
// runs (max_stress_kernel.h).
#include "criteria/max_stress_kernel.h"
#include "criteria/ply_values.h"
#include "criteria/trig.h"
#include "plyrupt/criteria.h"

namespace plyrupt {

FailurePair max_stress(float theta_radians, const Load& load,
                       const StrengthSet& strengths) noexcept {
  return to_public(kernel::max_stress_ratios(to_basic(load.direction()), sine_cosine(theta_radians),
                                             to_basic(strengths)));
}

}  // namespace plyrupt
