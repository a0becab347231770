// The strength ratios of an arbitrary plane stress state: the criteria's own
// definitions evaluated in the fibre axes, rather than the closed forms of the
// five load patterns. One state runs the same inline code as a batch of them
// (strength_ratio_kernel.h), so both give the same bits.
#include "criteria/strength_ratio_kernel.h"
#include "criteria/trig.h"

namespace plyrupt {

namespace {

template <typename Kernel>
FailurePair ratios_of(float theta_radians, const StressState& stress,
                      const StrengthSet& strengths) {
  return to_public(Kernel::ratios(to_basic(stress), sine_cosine(theta_radians),
                                  Kernel::constants(to_basic(strengths))));
}

}  // namespace

FailurePair strength_ratio(Criterion criterion, float theta_radians, const StressState& stress,
                           const StrengthSet& strengths) {
  switch (criterion) {
    case Criterion::kMaxStress:
      return ratios_of<kernel::MaxStressKernel>(theta_radians, stress, strengths);
    case Criterion::kTsaiHill:
      return ratios_of<kernel::TsaiHillKernel>(theta_radians, stress, strengths);
    case Criterion::kTsaiWu:
      break;
  }
  return ratios_of<kernel::TsaiWuKernel>(theta_radians, stress, strengths);
}

}  // namespace plyrupt
