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
#include "criteria/tsai_wu_kernel.h"

namespace plyrupt::kernel {

// The strengths a state is measured against: X and Y chosen by the signs
// of its own sigma1 and sigma2 (zero counts as tension), and S.
template <Precision T>
struct TsaiHillStrengths {
  T x;
  T y;
  T s;
};

template <Precision T>
inline TsaiHillStrengths<T> tsai_hill_strengths(const BasicFibreStress<T>& fibre,
                                                const BasicStrengthSet<T>& strengths) {
  return {fibre.sig11 >= T{0} ? strengths.sig11_plus : strengths.sig11_minus,
          fibre.sig22 >= T{0} ? strengths.sig22_plus : strengths.sig22_minus, strengths.tau12};
}

// A state divided by the strengths, each stress by its strength first, so
// that the squares neither overflow nor underflow.
template <Precision T>
struct TsaiHillTerms {
  T fibre_over_x;       // sigma1/X
  T transverse_over_x;  // sigma2/X
  T transverse_over_y;  // sigma2/Y
  T shear_over_s;       // tau12/S
};

template <Precision T>
inline TsaiHillTerms<T> tsai_hill_terms(const BasicFibreStress<T>& fibre,
                                        const TsaiHillStrengths<T>& strengths) {
  return {fibre.sig11 / strengths.x, fibre.sig22 / strengths.x, fibre.sig22 / strengths.y,
          fibre.tau12 / strengths.s};
}

// The left-hand side (sigma1/X)² - (sigma1/X)·(sigma2/X) + (sigma2/Y)²
// + (tau12/S)².
template <Precision T>
inline T tsai_hill_value(const TsaiHillTerms<T>& v) {
  return ((v.fibre_over_x * v.fibre_over_x - v.fibre_over_x * v.transverse_over_x) +
          v.transverse_over_y * v.transverse_over_y) +
         v.shear_over_s * v.shear_over_s;
}

// Half the cross terms of the left-hand side of u + R·w, so that
// value(u + R·w) = value(u) + 2·R·cross(u, w) + R²·value(w).
template <Precision T>
inline T tsai_hill_cross(const TsaiHillTerms<T>& u, const TsaiHillTerms<T>& w) {
  return ((u.fibre_over_x * w.fibre_over_x -
           (u.fibre_over_x * w.transverse_over_x + u.transverse_over_x * w.fibre_over_x) / T{2}) +
          u.transverse_over_y * w.transverse_over_y) +
         u.shear_over_s * w.shear_over_s;
}

// The left-hand side of `fixed` + R·`mechanical` less 1, a·R² + b·R + c, the
// strengths held: a quadratic in R wherever the signs of sigma1 and sigma2,
// and so X and Y, stay the same.
template <Precision T>
inline TsaiWuQuadratic<T> tsai_hill_quadratic(const BasicFibreStress<T>& fixed,
                                              const BasicFibreStress<T>& mechanical,
                                              const TsaiHillStrengths<T>& strengths) {
  const TsaiHillTerms<T> u = tsai_hill_terms(fixed, strengths);
  const TsaiHillTerms<T> w = tsai_hill_terms(mechanical, strengths);
  return {tsai_hill_value(w), T{2} * tsai_hill_cross(u, w), tsai_hill_value(u) - T{1}};
}

// Each component's own terms of the left-hand side, the interaction term
// left out: (sigma1/X)², (sigma2/Y)², (tau12/S)².
template <Precision T>
inline BasicFibreStress<T> tsai_hill_component_parts(const BasicFibreStress<T>& fibre,
                                                     const TsaiHillStrengths<T>& strengths) {
  const TsaiHillTerms<T> v = tsai_hill_terms(fibre, strengths);
  return {v.fibre_over_x * v.fibre_over_x, v.transverse_over_y * v.transverse_over_y,
          v.shear_over_s * v.shear_over_s};
}

// 1/sqrt(left-hand side) for one sense of the state, X and Y chosen by the
// signs of that sense's own fibre-axis stresses. Zero or below: this sense
// never reaches the failure surface, +Infinity.
template <Precision T>
inline T tsai_hill_factor(const BasicFibreStress<T>& fibre, const BasicStrengthSet<T>& strengths) {
  const T lhs = tsai_hill_value(tsai_hill_terms(fibre, tsai_hill_strengths(fibre, strengths)));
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
