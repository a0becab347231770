// The strength coefficients of the Tsai-Wu criterion, formed from the
// strength set in a fixed order, so the closed forms and the direct
// evaluation of any stress state round them alike. Written once over the
// floating type: float for the single ply, double for a laminate's plies.
#pragma once

#include <cmath>

#include "criteria/ply_values.h"
#include "plyrupt/criteria.h"

namespace plyrupt {

template <Precision T>
struct BasicWuCoefficients {
  T f1;   // 1/SIG11(+) - 1/SIG11(-)
  T f11;  // 1/(SIG11(+)·SIG11(-))
  T f2;   // 1/SIG22(+) - 1/SIG22(-)
  T f22;  // 1/(SIG22(+)·SIG22(-))
  T f66;  // (1/TAU12)·(1/TAU12)
  T f12;  // -sqrt(F11·F22)/2, the interaction term
};

using WuCoefficients = BasicWuCoefficients<float>;

// Each coefficient rounded to T in the order its comment above shows.
template <Precision T>
inline BasicWuCoefficients<T> wu_coefficients(const BasicStrengthSet<T>& strengths) {
  BasicWuCoefficients<T> f{};
  f.f1 = T{1} / strengths.sig11_plus - T{1} / strengths.sig11_minus;
  f.f11 = T{1} / (strengths.sig11_plus * strengths.sig11_minus);
  f.f2 = T{1} / strengths.sig22_plus - T{1} / strengths.sig22_minus;
  f.f22 = T{1} / (strengths.sig22_plus * strengths.sig22_minus);
  f.f66 = (T{1} / strengths.tau12) * (T{1} / strengths.tau12);
  f.f12 = -std::sqrt(f.f11 * f.f22) / T{2};
  return f;
}

inline WuCoefficients wu_coefficients(const StrengthSet& strengths) {
  return wu_coefficients(to_basic(strengths));
}

}  // namespace plyrupt
