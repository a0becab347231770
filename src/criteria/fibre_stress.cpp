#include "criteria/fibre_stress.h"

namespace plyrupt {

// Each parenthesised group is evaluated as written, in single precision.
FibreStress fibre_stress(const StressState& stress, float theta_radians) {
  return fibre_stress(stress, sine_cosine(theta_radians));
}

FibreStress fibre_stress(const StressState& stress, SineCosine angle) {
  const float c = angle.cosine;
  const float s = angle.sine;
  const float sig_xx = stress.sig_xx;
  const float sig_yy = stress.sig_yy;
  const float tau_xy = stress.tau_xy;

  const float sig11 = ((c * c) * sig_xx + (s * s) * sig_yy) + s * (c * (2.0f * tau_xy));
  const float sig22 = ((s * s) * sig_xx + (c * c) * sig_yy) - s * (c * (2.0f * tau_xy));
  const float tau12 = (c * s) * (sig_yy - sig_xx) + ((c * c) - (s * s)) * tau_xy;
  return FibreStress{sig11, sig22, tau12};
}

}  // namespace plyrupt
