// The values the criteria's formulas take and give, as templates over the
// floating type: float for the single ply, whose public types in
// <plyrupt/criteria.h> these are at float, and double for the plies of a
// laminate. Each formula is written once, over these, and instantiated for
// both. Converting a public value to its float twin and back copies the
// floats, so the float instantiation gives the public functions' bits.
#pragma once

#include <concepts>

#include "plyrupt/criteria.h"

namespace plyrupt {

// The floating types the formulas are written for.
template <typename T>
concept Precision = std::same_as<T, float> || std::same_as<T, double>;

// StrengthSet at precision T: the five strengths in the fibre axes.
template <Precision T>
struct BasicStrengthSet {
  T sig11_plus;
  T sig11_minus;
  T sig22_plus;
  T sig22_minus;
  T tau12;
};

// StressState at precision T: SIGxx, SIGyy, TAUxy in the loading axes.
template <Precision T>
struct BasicStressState {
  T sig_xx;
  T sig_yy;
  T tau_xy;
};

// FailurePair at precision T: the factors on the state and on the reversed
// state at failure.
template <Precision T>
struct BasicFailurePair {
  T positive;
  T negative;
};

// The sine and cosine of a fibre angle at precision T.
template <Precision T>
struct BasicSineCosine {
  T sine;
  T cosine;
};

inline BasicStrengthSet<float> to_basic(const StrengthSet& s) {
  return {s.sig11_plus, s.sig11_minus, s.sig22_plus, s.sig22_minus, s.tau12};
}

inline BasicStressState<float> to_basic(const StressState& s) {
  return {s.sig_xx, s.sig_yy, s.tau_xy};
}

inline FailurePair to_public(const BasicFailurePair<float>& pair) {
  return {pair.positive, pair.negative};
}

}  // namespace plyrupt
