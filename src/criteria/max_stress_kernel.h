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

// A stress over the strength its sign chooses: `tension` for a stress of
// zero or more, `compression` (a positive magnitude) below zero. Chosen by
// select(): a laminate's strengths are worked out for this choice (what a
// fixed stress leaves of them), and with a ?: the compiler would move that
// arithmetic into a branch of its own.
template <Precision T>
inline T stress_over_strength(T stress, T tension, T compression) {
  return std::fabs(stress) / select(stress < T{0}, compression, tension);
}

// Each fibre-axis stress over its strength (the shear strength serves both
// signs of the shear stress).
template <Precision T>
inline BasicFibreStress<T> max_stress_component_ratios(const BasicFibreStress<T>& fibre,
                                                       const BasicStrengthSet<T>& strengths) {
  return {stress_over_strength(fibre.sig11, strengths.sig11_plus, strengths.sig11_minus),
          stress_over_strength(fibre.sig22, strengths.sig22_plus, strengths.sig22_minus),
          stress_over_strength(fibre.tau12, strengths.tau12, strengths.tau12)};
}

// For the stress `fixed` + R·`mechanical` (a laminate's ply: residual
// stresses that stay, plus the load's own), each component's 1/R at the
// strength it grows towards: the mechanical stress over what the fixed one
// leaves of that strength. A component the load does not stress gives 0.
// Meant for a fixed stress inside the strengths; with none it is the
// component ratio of the mechanical stress itself.
template <Precision T>
inline BasicFibreStress<T> max_stress_load_ratios(const BasicFibreStress<T>& fixed,
                                                  const BasicFibreStress<T>& mechanical,
                                                  const BasicStrengthSet<T>& strengths) {
  return {stress_over_strength(mechanical.sig11, strengths.sig11_plus - fixed.sig11,
                               strengths.sig11_minus + fixed.sig11),
          stress_over_strength(mechanical.sig22, strengths.sig22_plus - fixed.sig22,
                               strengths.sig22_minus + fixed.sig22),
          stress_over_strength(mechanical.tau12, strengths.tau12 - fixed.tau12,
                               strengths.tau12 + fixed.tau12)};
}

// The largest of three ratios, each kept only where it exceeds the ones
// before it.
template <Precision T>
inline T largest_ratio(const BasicFibreStress<T>& ratios, T start) {
  T largest = start;
  largest = largest < ratios.sig11 ? ratios.sig11 : largest;
  largest = largest < ratios.sig22 ? ratios.sig22 : largest;
  largest = largest < ratios.tau12 ? ratios.tau12 : largest;
  return largest;
}

// One sense: 1 / the largest strength ratio of a fibre-axis stress, the
// strength of a normal stress chosen by its sign (zero counts as tension). A
// ratio of zero never governs, so a state with no fibre-axis stress gives
// 1/0, +Infinity; a NaN in the fibre-axis stresses gives NaN rather than the
// +Infinity the comparisons would leave.
template <Precision T>
inline T max_stress_factor(const BasicFibreStress<T>& fibre, const BasicStrengthSet<T>& strengths) {
  const BasicFibreStress<T> ratios = max_stress_component_ratios(fibre, strengths);
  // A NaN in the fibre-axis stresses (a NaN compares unequal to itself; no
  // short-circuit, so the loop keeps no branch) makes NaN the starting
  // value: every comparison with it is false, so it stays, and 1/NaN is NaN.
  // It is chosen by select(): with a ?: the compiler would split off the NaN
  // path, and its 1/NaN, as a branch of its own.
  const bool has_nan = static_cast<bool>(static_cast<int>(fibre.sig11 != fibre.sig11) |
                                         static_cast<int>(fibre.sig22 != fibre.sig22) |
                                         static_cast<int>(fibre.tau12 != fibre.tau12));
  return T{1} / largest_ratio(ratios, select(has_nan, kNan<T>, T{0}));
}

// For the stress `fixed` + R·`mechanical`, 1/R at the first strength a
// component reaches: +Infinity (R = 0) where the fixed stress alone is at or
// beyond a strength, 0 where the load stresses no component.
template <Precision T>
inline T max_stress_inverse_ratio(const BasicFibreStress<T>& fixed,
                                  const BasicFibreStress<T>& mechanical,
                                  const BasicStrengthSet<T>& strengths) {
  const T used = largest_ratio(max_stress_component_ratios(fixed, strengths), T{0});
  const T inverse = largest_ratio(max_stress_load_ratios(fixed, mechanical, strengths), T{0});
  return select(used >= T{1}, kInfinity<T>, inverse);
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
