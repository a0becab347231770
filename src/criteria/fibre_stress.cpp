/*
 * Takes the angle's sine and cosine, then calls the inline overload.
 */
#include "criteria/fibre_stress.h"

namespace plyrupt {

FibreStress fibre_stress(const StressState& stress, float theta_radians) {
  return fibre_stress(stress, sine_cosine(theta_radians));
}

}  // namespace plyrupt
