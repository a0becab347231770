// The single-angle analysis: the failure pairs of the three uniaxial loads
// at one fibre angle.
#include "plyrupt/criteria.h"

namespace plyrupt {

SingleAngleFailure single_angle(Criterion criterion, float theta_radians,
                                const StrengthSet& strengths) noexcept {
  return SingleAngleFailure{failure_pair(criterion, theta_radians, Load::uniaxial_x(), strengths),
                            failure_pair(criterion, theta_radians, Load::uniaxial_y(), strengths),
                            failure_pair(criterion, theta_radians, Load::shear(), strengths)};
}

}  // namespace plyrupt
