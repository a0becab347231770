// The strength ratios of an arbitrary plane stress state: the criteria's own
// definitions evaluated in the fibre axes, rather than the closed forms of the
// five load patterns.
#include <algorithm>
#include <cmath>
#include <limits>

#include "criteria/fibre_stress.h"
#include "criteria/max_stress_state.h"
#include "criteria/wu_coefficients.h"

namespace plyrupt {

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// 1/sqrt(left-hand side) of Tsai-Hill for one sense of the state, X and Y
// chosen by the signs of that sense's own fibre-axis stresses (zero counts as
// tension). Each stress is divided by its strength first, so the squares
// neither overflow nor underflow.
float tsai_hill_factor(const FibreStress& fibre, const StrengthSet& strengths) {
  const float x = fibre.sig11 >= 0.0f ? strengths.sig11_plus : strengths.sig11_minus;
  const float y = fibre.sig22 >= 0.0f ? strengths.sig22_plus : strengths.sig22_minus;
  const float fibre_over_x = fibre.sig11 / x;
  const float transverse_over_x = fibre.sig22 / x;
  const float transverse_over_y = fibre.sig22 / y;
  const float shear_over_s = fibre.tau12 / strengths.tau12;
  const float lhs = ((fibre_over_x * fibre_over_x - fibre_over_x * transverse_over_x) +
                     transverse_over_y * transverse_over_y) +
                    shear_over_s * shear_over_s;
  // Zero or below: this sense never reaches the failure surface.
  if (lhs <= 0.0f) return kInfinity;
  return 1.0f / std::sqrt(lhs);
}

FailurePair tsai_hill_ratios(const FibreStress& fibre, const StrengthSet& strengths) {
  const FibreStress opposite{-fibre.sig11, -fibre.sig22, -fibre.tau12};
  return {tsai_hill_factor(fibre, strengths), tsai_hill_factor(opposite, strengths)};
}

// The roots of a·l² + b·l = 1, with a the quadratic and b the linear part of
// the criterion for the state. The root that would lose its digits to
// cancellation is taken from the product of the roots, -1/a.
FailurePair tsai_wu_ratios(const FibreStress& fibre, const StrengthSet& strengths) {
  const WuCoefficients f = wu_coefficients(strengths);
  const float s11 = fibre.sig11;
  const float s22 = fibre.sig22;
  const float t12 = fibre.tau12;
  const float a = ((f.f11 * (s11 * s11) + f.f22 * (s22 * s22)) + f.f66 * (t12 * t12)) +
                  (2.0f * f.f12) * (s11 * s22);
  const float b = f.f1 * s11 + f.f2 * s22;
  if (a == 0.0f && b == 0.0f) return {kInfinity, kInfinity};
  const float q = std::sqrt(b * b + 4.0f * a) + std::fabs(b);
  const float near = 2.0f / q;       // the root on the side b points away from
  const float far = q / (2.0f * a);  // the other one
  return b >= 0.0f ? FailurePair{near, far} : FailurePair{far, near};
}

}  // namespace

FailurePair strength_ratio(Criterion criterion, float theta_radians, const StressState& stress,
                           const StrengthSet& strengths) {
  // Linear in the state: no scaling needed.
  if (criterion == Criterion::kMaxStress) {
    return max_stress_of_state(theta_radians, stress, strengths);
  }
  // The quadratic criteria work on the state scaled to a largest component of
  // 1, and scale the ratios back, so any magnitude of stress is safe.
  const float scale =
      std::max({std::fabs(stress.sig_xx), std::fabs(stress.sig_yy), std::fabs(stress.tau_xy)});
  if (scale == 0.0f) return {kInfinity, kInfinity};
  const StressState unit{stress.sig_xx / scale, stress.sig_yy / scale, stress.tau_xy / scale};
  const FibreStress fibre = fibre_stress(unit, theta_radians);
  const FailurePair unit_ratios = criterion == Criterion::kTsaiHill
                                      ? tsai_hill_ratios(fibre, strengths)
                                      : tsai_wu_ratios(fibre, strengths);
  return {unit_ratios.positive / scale, unit_ratios.negative / scale};
}

}  // namespace plyrupt
