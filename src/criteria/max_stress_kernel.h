// The maximum stress criterion for one stress state, written once over the
// floating type (float for the single ply, double for a laminate's plies),
// with no branch around its arithmetic (kernel_select.h), so that a loop over
// many states vectorises. It works on the values of the state alone: the same
// function serves the load patterns and any stress state.
#pragma once

#include <cmath>

#include "criteria/fibre_stress.h"
#include "criteria/kernel_select.h"
#include "criteria/ply_values.h"

namespace plyrupt::kernel {

// One sense: 1 / the largest strength ratio of a fibre-axis stress, the
// strength of a normal stress chosen by its sign (zero counts as tension). A
// ratio of zero never governs, so a state with no fibre-axis stress gives
// 1/0, +Infinity; a NaN in the fibre-axis stresses gives NaN rather than the
// +Infinity the comparisons would leave.
template <Precision T>
inline T max_stress_factor(const BasicFibreStress<T>& fibre, const BasicStrengthSet<T>& strengths) {
  const T fibre_ratio =
      std::fabs(fibre.sig11) / (fibre.sig11 < T{0} ? strengths.sig11_minus : strengths.sig11_plus);
  const T transverse_ratio =
      std::fabs(fibre.sig22) / (fibre.sig22 < T{0} ? strengths.sig22_minus : strengths.sig22_plus);
  const T shear_ratio = std::fabs(fibre.tau12) / strengths.tau12;
  // A NaN in the fibre-axis stresses (a NaN compares unequal to itself; no
  // short-circuit, so the loop keeps no branch) makes NaN the starting
  // value: every comparison with it is false, so it stays, and 1/NaN is NaN.
  // It is chosen by select(): with a ?: the compiler would split off the NaN
  // path, and its 1/NaN, as a branch of its own.
  const bool has_nan = static_cast<bool>(static_cast<int>(fibre.sig11 != fibre.sig11) |
                                         static_cast<int>(fibre.sig22 != fibre.sig22) |
                                         static_cast<int>(fibre.tau12 != fibre.tau12));
  T largest = select(has_nan, kNan<T>, T{0});
  largest = largest < fibre_ratio ? fibre_ratio : largest;
  largest = largest < transverse_ratio ? transverse_ratio : largest;
  largest = largest < shear_ratio ? shear_ratio : largest;
  return T{1} / largest;
}

// Both senses of the state, as it is: the criterion is linear in the state,
// so no scaling is needed. The reversed state's fibre-axis stresses are the
// exact negatives of the state's (only the sign of a zero may differ, and the
// criterion treats both zeros alike).
//
// A state with an infinite component and no NaN fails at once in both
// senses: 0. Its fibre-axis stresses alone would not always say so, since the
// transformation can turn an infinity into a NaN (0·inf where the fibres lie
// along an axis, inf - inf). A state of finite components is left to the
// criterion as it is, to the bit.
template <Precision T>
inline BasicFailurePair<T> max_stress_ratios(const BasicStressState<T>& stress,
                                             BasicSineCosine<T> angle,
                                             const BasicStrengthSet<T>& strengths) {
  const BasicFibreStress<T> fibre = fibre_stress(stress, angle);
  const BasicFibreStress<T> opposite{-fibre.sig11, -fibre.sig22, -fibre.tau12};
  // As in max_stress_factor: no short-circuit, so the loop keeps no branch.
  const bool has_infinity =
      static_cast<bool>(static_cast<int>(std::fabs(stress.sig_xx) == kInfinity<T>) |
                        static_cast<int>(std::fabs(stress.sig_yy) == kInfinity<T>) |
                        static_cast<int>(std::fabs(stress.tau_xy) == kInfinity<T>));
  const bool has_nan = static_cast<bool>(static_cast<int>(stress.sig_xx != stress.sig_xx) |
                                         static_cast<int>(stress.sig_yy != stress.sig_yy) |
                                         static_cast<int>(stress.tau_xy != stress.tau_xy));
  const bool at_once =
      static_cast<bool>(static_cast<int>(has_infinity) & static_cast<int>(!has_nan));
  return {select(at_once, T{0}, max_stress_factor(fibre, strengths)),
          select(at_once, T{0}, max_stress_factor(opposite, strengths))};
}

}  // namespace plyrupt::kernel
