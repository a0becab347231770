// The three criteria computed in double precision straight from their
// definitions: transform the state to the fibre axes, then apply the
// criterion to the fibre-axis stresses. The criteria's single-precision closed
// forms are checked against these.
#pragma once

#include "plyrupt/criteria.h"

namespace plyrupt::test {

struct FibreStressD {
  double sig11;
  double sig22;
  double tau12;
};

struct FailurePairD {
  double positive;
  double negative;
};

// The plane-stress transformation of (SIGxx, SIGyy, TAUxy) at `theta` radians.
FibreStressD rotate_d(double theta, double sig_xx, double sig_yy, double tau_xy);

// The least strength / |stress| of the state and of the reversed state.
FailurePairD max_stress_d(double theta, const StressState& stress, const StrengthSet& ply);

// 1/sqrt(left-hand side) of the state and of the reversed state, X and Y
// chosen by the signs of each one's own fibre-axis stresses.
FailurePairD tsai_hill_d(double theta, const StressState& stress, const StrengthSet& ply);

// The positive root and the magnitude of the negative root of a·l² + b·l = 1.
FailurePairD tsai_wu_d(double theta, const StressState& stress, const StrengthSet& ply);

// How far the Tsai-Wu roots are from cancelling: the smaller of |√D − b| and
// |√D + b| over √D + |b|. Near zero one root is the difference of two nearly
// equal numbers, and the smallest rounding of a or b moves it a long way.
double tsai_wu_root_separation(double theta, const StressState& stress, const StrengthSet& ply);

// How far the Tsai-Hill left-hand side is from cancelling, for the state and
// for the reversed state: the left-hand side over the same sum with every
// term taken positive. Near zero the ply barely reaches failure along the
// load path, and the magnitude hangs on the last digits of the terms.
double tsai_hill_margin(double theta, const StressState& stress, const StrengthSet& ply);

}  // namespace plyrupt::test
