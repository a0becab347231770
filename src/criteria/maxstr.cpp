#include <cmath>

#include "criteria/criteria.h"
#include "criteria/rotate2.h"

namespace plyrupt {

namespace {

// One pass: the factor on `stress` at which the first fibre-axis stress reaches
// its strength. A zero fibre-axis stress counts as tension and gives a ratio of
// zero, so it never governs. A state with no fibre-axis stress leaves the
// largest ratio at zero and gives 1/0, +Infinity. Strengths are not checked.
float max_stress_pass(float theta, const StressState& stress, const StrengthSet& strengths) {
  StressState fibre{};
  ROTATE2(stress, fibre, theta);

  float largest = 0.0f;
  const float fibre_ratio = fibre.normal1 < 0.0f ? std::fabs(fibre.normal1) / strengths.sig11_minus
                                                 : fibre.normal1 / strengths.sig11_plus;
  if (fibre_ratio > largest) largest = fibre_ratio;
  const float transverse_ratio = fibre.normal2 < 0.0f
                                     ? std::fabs(fibre.normal2) / strengths.sig22_minus
                                     : fibre.normal2 / strengths.sig22_plus;
  if (transverse_ratio > largest) largest = transverse_ratio;
  const float shear_ratio = std::fabs(fibre.shear) / strengths.tau12;
  if (shear_ratio > largest) largest = shear_ratio;

  return 1.0f / largest;
}

}  // namespace

void MAXSTR(float theta, const StressState& stress, const StrengthSet& strengths,
            FailurePair& failure) {
  const StressState reversed{-stress.normal1, -stress.normal2, -stress.shear};
  const float positive = max_stress_pass(theta, stress, strengths);
  const float negative = max_stress_pass(theta, reversed, strengths);
  failure = FailurePair{positive, negative};
}

}  // namespace plyrupt
