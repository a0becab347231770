// The strength ratios of an arbitrary plane stress state: the criteria's own
// definitions evaluated in the fibre axes, rather than the closed forms of the
// five load patterns. One state runs the same inline code as a batch of them
// (strength_ratio_kernel.h), so both give the same bits.
#include "criteria/strength_ratio_kernel.h"
#include "criteria/trig.h"

namespace plyrupt {

FailurePair strength_ratio(Criterion criterion, float theta_radians, const StressState& stress,
                           const StrengthSet& strengths) noexcept {
  const SineCosine angle = sine_cosine(theta_radians);
  switch (criterion) {
    case Criterion::kMaxStress:
      return kernel::max_stress_ratios(stress, angle, strengths);
    case Criterion::kTsaiHill:
      return kernel::strength_ratio<Criterion::kTsaiHill>(stress, angle,
                                                          kernel::ratio_constants(strengths));
    case Criterion::kTsaiWu:
      break;
  }
  return kernel::strength_ratio<Criterion::kTsaiWu>(stress, angle,
                                                    kernel::ratio_constants(strengths));
}

}  // namespace plyrupt
