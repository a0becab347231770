#include <cmath>
#include <limits>

#include "criteria/fibre_stress.h"
#include "criteria/max_stress_state.h"

namespace plyrupt {

namespace {

// One pass: the factor on `stress` at which the first fibre-axis stress reaches
// its strength. A zero fibre-axis stress counts as tension and gives a ratio of
// zero, so it never governs.
float max_stress_pass(SineCosine angle, const StressState& stress, const StrengthSet& strengths) {
  const FibreStress fibre = fibre_stress(stress, angle);
  // A NaN in the state (or the angle) has no answer: NaN, never the +Infinity
  // of "never fails" that the comparisons below would leave.
  if (std::isnan(fibre.sig11) || std::isnan(fibre.sig22) || std::isnan(fibre.tau12)) {
    return std::numeric_limits<float>::quiet_NaN();
  }

  float largest = 0.0f;
  const float fibre_ratio = fibre.sig11 < 0.0f ? std::fabs(fibre.sig11) / strengths.sig11_minus
                                               : fibre.sig11 / strengths.sig11_plus;
  if (fibre_ratio > largest) largest = fibre_ratio;
  const float transverse_ratio = fibre.sig22 < 0.0f ? std::fabs(fibre.sig22) / strengths.sig22_minus
                                                    : fibre.sig22 / strengths.sig22_plus;
  if (transverse_ratio > largest) largest = transverse_ratio;
  const float shear_ratio = std::fabs(fibre.tau12) / strengths.tau12;
  if (shear_ratio > largest) largest = shear_ratio;

  return 1.0f / largest;
}

}  // namespace

FailurePair max_stress_of_state(float theta_radians, const StressState& stress,
                                const StrengthSet& strengths) {
  const SineCosine angle = sine_cosine(theta_radians);
  const float positive = max_stress_pass(angle, stress, strengths);
  const float negative = max_stress_pass(angle, reversed(stress), strengths);
  return FailurePair{positive, negative};
}

FailurePair max_stress(float theta_radians, const Load& load,
                       const StrengthSet& strengths) noexcept {
  return max_stress_of_state(theta_radians, load.direction(), strengths);
}

}  // namespace plyrupt
