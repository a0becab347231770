// How a ply fails: the mode of a fibre-axis stress at failure, by each
// criterion's rule, written once over the floating type so that the single
// ply (float) and a laminate's ply faces (double) decide alike. The rule:
// under maximum stress the component whose own strength ratio is the
// largest; under the quadratic criteria the component whose own terms make
// the largest signed part of the criterion (the interaction term left out).
// The sign of SIG11 or SIG22 then chooses tension or compression, zero
// counting as tension. Ties go to SIG11, then SIG22, then TAU12.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>

#include "criteria/fibre_stress.h"
#include "criteria/ply_values.h"
#include "criteria/wu_coefficients.h"
#include "plyrupt/criteria.h"

namespace plyrupt::kernel {

// The mode of component 0 (SIG11), 1 (SIG22) or 2 (TAU12) at `stress`.
template <Precision T>
inline FailureMode mode_of_component(std::size_t component, const BasicFibreStress<T>& stress) {
  switch (component) {
    case 0:
      return stress.sig11 < T{0} ? FailureMode::kFibreCompression : FailureMode::kFibreTension;
    case 1:
      return stress.sig22 < T{0} ? FailureMode::kMatrixCompression : FailureMode::kMatrixTension;
    default:
      return FailureMode::kShear;
  }
}

// The index of the largest of three, the first where equal.
template <Precision T>
inline std::size_t first_largest(const std::array<T, 3>& parts) {
  std::size_t best = 0;
  for (std::size_t i = 1; i < 3; ++i) {
    if (parts[i] > parts[best]) best = i;
  }
  return best;
}

// Maximum stress: the component with the largest own ratio |stress|/strength.
template <Precision T>
inline FailureMode max_stress_mode(const BasicFibreStress<T>& stress,
                                   const BasicStrengthSet<T>& strengths) {
  const std::array<T, 3> parts = {
      std::fabs(stress.sig11) /
          (stress.sig11 < T{0} ? strengths.sig11_minus : strengths.sig11_plus),
      std::fabs(stress.sig22) /
          (stress.sig22 < T{0} ? strengths.sig22_minus : strengths.sig22_plus),
      std::fabs(stress.tau12) / strengths.tau12};
  return mode_of_component(first_largest(parts), stress);
}

// A quadratic criterion with coefficients `f`: the largest of each
// component's own terms.
template <Precision T>
inline FailureMode quadratic_mode(const BasicWuCoefficients<T>& f,
                                  const BasicFibreStress<T>& stress) {
  const T s1 = stress.sig11;
  const T s2 = stress.sig22;
  const T t12 = stress.tau12;
  const std::array<T, 3> parts = {f.f1 * s1 + f.f11 * (s1 * s1), f.f2 * s2 + f.f22 * (s2 * s2),
                                  f.f66 * (t12 * t12)};
  return mode_of_component(first_largest(parts), stress);
}

// Tsai-Hill: the terms (SIG11/X)², (SIG22/Y)² and (TAU12/S)², X and Y
// chosen by the signs as the criterion chooses them.
template <Precision T>
inline FailureMode tsai_hill_mode(const BasicFibreStress<T>& stress,
                                  const BasicStrengthSet<T>& strengths) {
  const T fibre =
      stress.sig11 / (stress.sig11 >= T{0} ? strengths.sig11_plus : strengths.sig11_minus);
  const T transverse =
      stress.sig22 / (stress.sig22 >= T{0} ? strengths.sig22_plus : strengths.sig22_minus);
  const T shear = stress.tau12 / strengths.tau12;
  return mode_of_component(
      first_largest(std::array<T, 3>{fibre * fibre, transverse * transverse, shear * shear}),
      stress);
}

}  // namespace plyrupt::kernel
