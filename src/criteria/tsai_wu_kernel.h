// The Tsai-Wu criterion for fibre-axis stresses, written once over the
// floating type (float for the single ply, double for a laminate's plies),
// with no branch around its arithmetic (kernel_select.h), so that a loop over
// many states vectorises.
//
// The criterion F1·SIG11 + F2·SIG22 + F11·SIG11² + F22·SIG22² + F66·TAU12²
// + 2·F12·SIG11·SIG22 = 1 (wu_coefficients.h) splits into a quadratic part
// Q(s) and a linear part L(s). For the stress fixed + R·mechanical (a
// laminate's ply: residual stresses that do not grow with the load, plus the
// load's own stresses) it is a·R² + b·R + c = 0 with a = Q(mechanical),
// b = L(mechanical) + 2·B(fixed, mechanical), B the cross terms, and
// c = Q(fixed) + L(fixed) - 1, the criterion's value at the fixed stress
// less 1. With no fixed stress c is -1, the single ply's case.
//
// The brackets are the order of evaluation, and so the rounding: each group
// is rounded to the floating type as written, and the float instantiation
// gives the single ply's results to the bit only in this order.
#pragma once

#include <cmath>

#include "criteria/fibre_stress.h"
#include "criteria/kernel_select.h"
#include "criteria/ply_values.h"
#include "criteria/wu_coefficients.h"

namespace plyrupt::kernel {

// The coefficients of a·R² + b·R + c = 0 in the load factor R.
template <Precision T>
struct TsaiWuQuadratic {
  T a;
  T b;
  T c;
};

// Q(s) = F11·SIG11² + F22·SIG22² + F66·TAU12² + 2·F12·SIG11·SIG22.
template <Precision T>
inline T tsai_wu_quadratic_part(const BasicFibreStress<T>& s, const BasicWuCoefficients<T>& f) {
  return ((f.f11 * (s.sig11 * s.sig11) + f.f22 * (s.sig22 * s.sig22)) +
          f.f66 * (s.tau12 * s.tau12)) +
         (T{2} * f.f12) * (s.sig11 * s.sig22);
}

// L(s) = F1·SIG11 + F2·SIG22.
template <Precision T>
inline T tsai_wu_linear_part(const BasicFibreStress<T>& s, const BasicWuCoefficients<T>& f) {
  return f.f1 * s.sig11 + f.f2 * s.sig22;
}

// B(u, v) = F11·u11·v11 + F22·u22·v22 + F66·u12·v12 + F12·(u11·v22 + u22·v11),
// so that Q(u + R·v) = Q(u) + 2·R·B(u, v) + R²·Q(v).
template <Precision T>
inline T tsai_wu_cross_part(const BasicFibreStress<T>& u, const BasicFibreStress<T>& v,
                            const BasicWuCoefficients<T>& f) {
  return ((f.f11 * (u.sig11 * v.sig11) + f.f22 * (u.sig22 * v.sig22)) +
          f.f66 * (u.tau12 * v.tau12)) +
         f.f12 * (u.sig11 * v.sig22 + u.sig22 * v.sig11);
}

// The quadratic of the stress R·`fibre`: a = Q, b = L, c = -1.
template <Precision T>
inline TsaiWuQuadratic<T> tsai_wu_quadratic(const BasicFibreStress<T>& fibre,
                                            const BasicWuCoefficients<T>& f) {
  return {tsai_wu_quadratic_part(fibre, f), tsai_wu_linear_part(fibre, f), T{-1}};
}

// The quadratic of the stress `fixed` + R·`mechanical`.
template <Precision T>
inline TsaiWuQuadratic<T> tsai_wu_quadratic(const BasicFibreStress<T>& fixed,
                                            const BasicFibreStress<T>& mechanical,
                                            const BasicWuCoefficients<T>& f) {
  const T a = tsai_wu_quadratic_part(mechanical, f);
  const T b = tsai_wu_linear_part(mechanical, f) + T{2} * tsai_wu_cross_part(fixed, mechanical, f);
  const T c = (tsai_wu_quadratic_part(fixed, f) + tsai_wu_linear_part(fixed, f)) - T{1};
  return {a, b, c};
}

// The load factors at failure: `positive` the root R > 0, `negative` the
// magnitude of the root R < 0 (the mechanical stress reversed). With
// q = sqrt(b² - 4·a·c) + |b| the two magnitudes are -2·c/q, the root on the
// side b points away from (R > 0 where b >= 0), and q/(2·a), the other. The
// first comes from the product of the roots, c/a, because the textbook form
// (-b ± sqrt(b² - 4·a·c))/(2·a) would lose its digits to cancellation there.
// With a and b both zero the mechanical stress leaves the criterion where it
// is: +Infinity for both. Meant for c <= 0, the fixed stress inside the
// failure surface or on it; with c > 0 the fixed stress alone fails the ply
// and the results mean nothing. For c = -1 this is the single ply's solution
// of a·R² + b·R = 1, to the bit.
template <Precision T>
inline BasicFailurePair<T> tsai_wu_roots(const TsaiWuQuadratic<T>& quadratic) {
  const T a = quadratic.a;
  const T b = quadratic.b;
  const T c = quadratic.c;
  const T q = std::sqrt(b * b - (T{4} * a) * c) + std::fabs(b);
  const T near = (T{-2} * c) / q;  // the root on the side b points away from
  const T far = q / (T{2} * a);    // the other one
  const bool never_fails = (a == T{0}) & (b == T{0});
  const bool b_non_negative = b >= T{0};
  const T positive = select(never_fails, kInfinity<T>, select(b_non_negative, near, far));
  const T negative = select(never_fails, kInfinity<T>, select(b_non_negative, far, near));
  return {positive, negative};
}

// 1/R for the positive root R of a·R² + b·R = 1 (c = -1): the positive
// root u = (b + sqrt(b² + 4·a))/2 of u² - b·u - a = 0, with no division, so
// that the least R over many faces costs one division, 1/(largest u). Where
// b < 0 the sum cancels in part; the criterion's quadratic form bounds b²/a
// by a constant of the strengths, so the digits lost are few. a and b both
// zero give 0 (R = +Infinity).
template <Precision T>
inline T tsai_wu_inverse_root(T a, T b) {
  return (b + std::sqrt(b * b + T{4} * a)) * T{0.5};
}

// 1/R for the positive root R of `quadratic`: for c = -1 the form above;
// otherwise (-2·c)/q's and q/(2·a)'s reciprocals, q/(-2·c) where b >= 0 and
// (2·a)/q where b < 0, with q = sqrt(b² - 4·a·c) + |b|, free of
// cancellation. +Infinity (R = 0) where c >= 0: the fixed stress alone is on
// or beyond the failure surface.
template <Precision T>
inline T tsai_wu_inverse_root(const TsaiWuQuadratic<T>& quadratic) {
  const T a = quadratic.a;
  const T b = quadratic.b;
  const T c = quadratic.c;
  const T q = std::sqrt(b * b - (T{4} * a) * c) + std::fabs(b);
  const T general = select(b >= T{0}, q / (T{-2} * c), (T{2} * a) / q);
  const T inverse = select(c == T{-1}, tsai_wu_inverse_root(a, b), general);
  return select(c >= T{0}, kInfinity<T>, inverse);
}

// Each component's own terms of the criterion, the interaction term left
// out: F1·SIG11 + F11·SIG11², F2·SIG22 + F22·SIG22², F66·TAU12².
template <Precision T>
inline BasicFibreStress<T> tsai_wu_component_parts(const BasicFibreStress<T>& s,
                                                   const BasicWuCoefficients<T>& f) {
  return {f.f1 * s.sig11 + f.f11 * (s.sig11 * s.sig11),
          f.f2 * s.sig22 + f.f22 * (s.sig22 * s.sig22), f.f66 * (s.tau12 * s.tau12)};
}

// Both senses of the stress R·`fibre`.
template <Precision T>
inline BasicFailurePair<T> tsai_wu_ratios(const BasicFibreStress<T>& fibre,
                                          const BasicWuCoefficients<T>& f) {
  return tsai_wu_roots(tsai_wu_quadratic(fibre, f));
}

}  // namespace plyrupt::kernel
