// How a ply fails: the mode of a fibre-axis stress at failure, by each
// criterion's rule, written once over the floating type so that the single
// ply (float) and a laminate's ply faces (double) decide alike. The rule:
// under maximum stress the component whose own strength ratio is the
// largest; under the quadratic criteria the component whose own terms make
// the largest signed part of the criterion (the interaction term left out).
// The sign of SIG11 or SIG22 then chooses tension or compression, zero
// counting as tension. Ties go to SIG11, then SIG22, then TAU12.
#pragma once

#include "criteria/fibre_stress.h"
#include "criteria/max_stress_kernel.h"
#include "criteria/ply_values.h"
#include "criteria/tsai_hill_kernel.h"
#include "criteria/tsai_wu_kernel.h"
#include "criteria/wu_coefficients.h"
#include "plyrupt/criteria.h"

namespace plyrupt::kernel {

// The mode of the component of `parts` that is largest, the first where
// equal, in tension or compression by the sign of that component of
// `stress`. Chosen by a table rather than branches: over many load cases
// the mode changes from case to case, and a processor guessing it wrong
// would cost more than the arithmetic.
template <Precision T>
inline FailureMode mode_of_largest(const BasicFibreStress<T>& parts,
                                   const BasicFibreStress<T>& stress) {
  static constexpr FailureMode kModes[3][2] = {
      {FailureMode::kFibreTension, FailureMode::kFibreCompression},
      {FailureMode::kMatrixTension, FailureMode::kMatrixCompression},
      {FailureMode::kShear, FailureMode::kShear}};
  const int fibre =
      static_cast<int>(parts.sig11 >= parts.sig22) & static_cast<int>(parts.sig11 >= parts.tau12);
  const int matrix = (1 - fibre) & static_cast<int>(parts.sig22 >= parts.tau12);
  const int component = fibre != 0 ? 0 : 2 - matrix;
  const T normal = fibre != 0 ? stress.sig11 : stress.sig22;
  return kModes[component][static_cast<int>(normal < T{0})];
}

// Maximum stress at `stress`: the largest own ratio |stress|/strength.
template <Precision T>
inline FailureMode max_stress_mode(const BasicFibreStress<T>& stress,
                                   const BasicStrengthSet<T>& strengths) {
  return mode_of_largest(max_stress_component_ratios(stress, strengths), stress);
}

// Tsai-Hill at `stress`: (SIG11/X)², (SIG22/Y)², (TAU12/S)², X and Y chosen
// by the signs as the criterion chooses them.
template <Precision T>
inline FailureMode tsai_hill_mode(const BasicFibreStress<T>& stress,
                                  const BasicStrengthSet<T>& strengths) {
  return mode_of_largest(tsai_hill_component_parts(stress, tsai_hill_strengths(stress, strengths)),
                         stress);
}

// Tsai-Wu at `stress`: F1·SIG11 + F11·SIG11², F2·SIG22 + F22·SIG22²,
// F66·TAU12².
template <Precision T>
inline FailureMode tsai_wu_mode(const BasicFibreStress<T>& stress,
                                const BasicWuCoefficients<T>& coefficients) {
  return mode_of_largest(tsai_wu_component_parts(stress, coefficients), stress);
}

}  // namespace plyrupt::kernel
