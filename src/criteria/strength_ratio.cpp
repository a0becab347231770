// The strength ratios of an arbitrary plane stress state: the criteria's own
// definitions evaluated in the fibre axes, rather than the closed forms of the
// five load patterns. One state runs the same inline code as a batch of them
// (strength_ratio_kernel.h), so both give the same bits.
#include "criteria/ply_values.h"
#include "criteria/strength_ratio_kernel.h"
#include "criteria/trig.h"
#include "plyrupt/criteria.h"

namespace plyrupt {

FailurePair strength_ratio(Criterion criterion, float theta_radians, const StressState& stress,
                           const StrengthSet& strengths) noexcept {
  const SineCosine angle = sine_cosine(theta_radians);
  return kernel::visit_criterion(criterion, [&]<typename Kernel>(Kernel) {
    return to_public(
        Kernel::ratios(to_basic(stress), angle, Kernel::constants(to_basic(strengths))));
  });
}

}  // namespace plyrupt
