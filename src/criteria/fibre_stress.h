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
// The same with the angle's sine and cosine already taken.
FibreStress fibre_stress(const StressState& stress, SineCosine angle);

// The state with every component negated.
inline StressState reversed(const StressState& s) { return {-s.sig_xx, -s.sig_yy, -s.tau_xy}; }

}  // namespace plyrupt
