// The failure pair of a load pattern by the closed form of the chosen
// criterion.
#include "criteria/strength_ratio_kernel.h"
#include "plyrupt/criteria.h"

namespace plyrupt {

FailurePair failure_pair(Criterion criterion, float theta_radians, const Load& load,
                         const StrengthSet& strengths) noexcept {
  return kernel::visit_criterion(criterion, [&]<typename Kernel>(Kernel) {
    return Kernel::closed_form(theta_radians, load, strengths);
  });
}

}  // namespace plyrupt
