// The plane-stress transformation from the loading axes (x, y) to the fibre
// axes (1 along the fibres, 2 across them), fibres at theta radians from x,
// counter-clockwise positive.
#pragma once

#include "criteria/trig.h"
#include "plyrupt/criteria.h"

namespace plyrupt {

struct FibreStress {
  float sig11;
  float sig22;
  float tau12;
};

// SIG11, SIG22, TAU12 of the loading-axes state. Every operation is symmetric
// in sign, so the reversed state gives the exact negatives, to the bit; the
// criteria rely on that for their negative pass.
FibreStress fibre_stress(const StressState& stress, float theta_radians);
// The same with the angle's sine and cosine already taken. Inline, so that a
// loop over many states can run it in vector registers. Each parenthesised
// group is evaluated as written, in single precision.
inline FibreStress fibre_stress(const StressState& stress, SineCosine angle) {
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

// The state with every component negated.
inline StressState reversed(const StressState& s) { return {-s.sig_xx, -s.sig_yy, -s.tau_xy}; }

}  // namespace plyrupt
