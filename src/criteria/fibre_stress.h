// The plane-stress transformation from the loading axes (x, y) to the fibre
// axes (1 along the fibres, 2 across them), fibres at theta radians from x,
// counter-clockwise positive. Written once over the floating type: the float
// instantiation is the single ply's, the double one a laminate's.
#pragma once

#include "criteria/ply_values.h"
#include "criteria/trig.h"
#include "plyrupt/criteria.h"

namespace plyrupt {

// SIG11, SIG22, TAU12 at precision T.
template <Precision T>
struct BasicFibreStress {
  T sig11;
  T sig22;
  T tau12;
};

using FibreStress = BasicFibreStress<float>;

// SIG11, SIG22, TAU12 of the loading-axes state, fibres at the angle whose
// sine and cosine are given. Inline, so that a loop over many states can run
// it in vector registers. The brackets are the order of evaluation, and so
// the rounding: each group is rounded to T as written, and regrouping would
// change the last bits (and the float results' printed digits). Every
// operation is symmetric in sign, so the reversed state gives the exact
// negatives, to the bit; the criteria rely on that for their negative pass.
template <Precision T>
inline BasicFibreStress<T> fibre_stress(const BasicStressState<T>& stress,
                                        BasicSineCosine<T> angle) {
  const T c = angle.cosine;
  const T s = angle.sine;
  const T sig_xx = stress.sig_xx;
  const T sig_yy = stress.sig_yy;
  const T tau_xy = stress.tau_xy;

  const T sig11 = ((c * c) * sig_xx + (s * s) * sig_yy) + s * (c * (T{2} * tau_xy));
  const T sig22 = ((s * s) * sig_xx + (c * c) * sig_yy) - s * (c * (T{2} * tau_xy));
  const T tau12 = (c * s) * (sig_yy - sig_xx) + ((c * c) - (s * s)) * tau_xy;
  return BasicFibreStress<T>{sig11, sig22, tau12};
}

// The single ply's state, with the angle's sine and cosine already taken.
inline FibreStress fibre_stress(const StressState& stress, SineCosine angle) {
  return fibre_stress(to_basic(stress), angle);
}

// The same, taking the sine and cosine of `theta_radians` first.
FibreStress fibre_stress(const StressState& stress, float theta_radians);

// The state with every component negated.
inline StressState reversed(const StressState& s) { return {-s.sig_xx, -s.sig_yy, -s.tau_xy}; }

}  // namespace plyrupt
