// The Tsai-Hill criterion for one state's fibre-axis stresses, written once
// over the floating type (float for the single ply, double for a laminate's
// plies), with no branch around its arithmetic (kernel_select.h), so that a
// loop over many states vectorises. The brackets are the order of evaluation
// and so the rounding: regrouping a sum would change the float results' last
// bits.
#pragma once

#include <cmath>

#include "criteria/fibre_stress.h"
#include "criteria/kernel_select.h"
#include "criteria/ply_values.h"

namespace plyrupt::kernel {

// 1/sqrt(left-hand side) for one sense of the state, X and Y chosen by the
// signs of that sense's own fibre-axis stresses (zero counts as tension).
// Each stress is divided by its strength first, so the squares neither
// overflow nor underflow. Zero or below: this sense never reaches the
// failure surface, +Infinity.
template <Precision T>
inline T tsai_hill_factor(const BasicFibreStress<T>& fibre, const BasicStrengthSet<T>& strengths) {
  const T x = fibre.sig11 >= T{0} ? strengths.sig11_plus : strengths.sig11_minus;
  const T y = fibre.sig22 >= T{0} ? strengths.sig22_plus : strengths.sig22_minus;
  const T fibre_over_x = fibre.sig11 / x;
  const T transverse_over_x = fibre.sig22 / x;
  const T transverse_over_y = fibre.sig22 / y;
  const T shear_over_s = fibre.tau12 / strengths.tau12;
  const T lhs = ((fibre_over_x * fibre_over_x - fibre_over_x * transverse_over_x) +
                 transverse_over_y * transverse_over_y) +
                shear_over_s * shear_over_s;
  const T factor = T{1} / std::sqrt(lhs);
  return select(lhs <= T{0}, kInfinity<T>, factor);
}

// Both senses: the reversed state's fibre-axis stresses are the negatives.
template <Precision T>
inline BasicFailurePair<T> tsai_hill_ratios(const BasicFibreStress<T>& fibre,
                                            const BasicStrengthSet<T>& strengths) {
  const BasicFibreStress<T> opposite{-fibre.sig11, -fibre.sig22, -fibre.tau12};
  return {tsai_hill_factor(fibre, strengths), tsai_hill_factor(opposite, strengths)};
}

}  // namespace plyrupt::kernel
