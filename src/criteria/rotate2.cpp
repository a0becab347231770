#include "criteria/rotate2.h"

#include <cmath>

namespace plyrupt {

// Each parenthesised group is evaluated as written, in single precision. Every
// operation is symmetric in sign, so the reversed state gives the exact
// negatives of these stresses; the criteria rely on that for F-.
void ROTATE2(const StressState& xy, StressState& fibre, float theta) {
  const float c = std::cos(theta);
  const float s = std::sin(theta);
  const float sig_xx = xy.normal1;
  const float sig_yy = xy.normal2;
  const float tau_xy = xy.shear;

  const float sig11 = ((c * c) * sig_xx + (s * s) * sig_yy) + s * (c * (2.0f * tau_xy));
  const float sig22 = ((s * s) * sig_xx + (c * c) * sig_yy) - s * (c * (2.0f * tau_xy));
  const float tau12 = (c * s) * (sig_yy - sig_xx) + ((c * c) - (s * s)) * tau_xy;

  // Written last, so `fibre` may be the same object as `xy`.
  fibre = StressState{sig11, sig22, tau12};
}

}  // namespace plyrupt
