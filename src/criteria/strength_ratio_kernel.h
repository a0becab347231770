// The strength ratios of one stress state, written to be run over many states
// at once. Every operation of a criterion is carried out for every state, and
// the choices by sign and the special cases (a state of zeros, a NaN, a path
// that never fails) are selects between values already computed, never
// branches or early returns; nothing here calls out of line. A loop over
// states built from these functions therefore compiles to vector code that
// works on several states side by side, and since vector and scalar
// instructions round alike, strength_ratio() (one state) and
// strength_ratios() (many) give the same bits.
//
// The criteria themselves are documented with strength_ratio() in
// <plyrupt/criteria.h>.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "criteria/fibre_stress.h"
#include "criteria/trig.h"
#include "criteria/wu_coefficients.h"
#include "plyrupt/criteria.h"

namespace plyrupt::kernel {

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr float kNan = std::numeric_limits<float>::quiet_NaN();

// `when` ? `chosen` : `otherwise`, by masking the bits of both, so both are
// always computed and the compiler keeps no branch to skip either: a branch
// around a division or square root would keep the loop from vectorising,
// since the compiler may not move operations that can raise a floating-point
// exception out of a condition.
inline float select(bool when, float chosen, float otherwise) {
  const std::uint32_t mask = 0u - static_cast<std::uint32_t>(when);
  return std::bit_cast<float>((std::bit_cast<std::uint32_t>(chosen) & mask) |
                              (std::bit_cast<std::uint32_t>(otherwise) & ~mask));
}

// What a batch needs of the strengths, worked out once before its loop.
struct RatioConstants {
  StrengthSet strengths;
  WuCoefficients wu;
};

inline RatioConstants ratio_constants(const StrengthSet& strengths) {
  return RatioConstants{strengths, wu_coefficients(strengths)};
}

// Maximum stress, one sense: 1 / the largest of strength-ratio of each
// fibre-axis stress, the strength of a normal stress chosen by its sign (zero
// counts as tension). A ratio of zero never governs; a NaN in the fibre-axis
// stresses gives NaN rather than the +Infinity the comparisons would leave.
inline float max_stress_factor(const FibreStress& fibre, const StrengthSet& strengths) {
  const float fibre_ratio = std::fabs(fibre.sig11) /
                            select(fibre.sig11 < 0.0f, strengths.sig11_minus, strengths.sig11_plus);
  const float transverse_ratio =
      std::fabs(fibre.sig22) /
      select(fibre.sig22 < 0.0f, strengths.sig22_minus, strengths.sig22_plus);
  const float shear_ratio = std::fabs(fibre.tau12) / strengths.tau12;
  float largest = 0.0f;
  largest = select(fibre_ratio > largest, fibre_ratio, largest);
  largest = select(transverse_ratio > largest, transverse_ratio, largest);
  largest = select(shear_ratio > largest, shear_ratio, largest);
  // A NaN compares unequal to itself; no short-circuit, so the loop keeps no
  // branch.
  const bool has_nan = static_cast<bool>(static_cast<int>(fibre.sig11 != fibre.sig11) |
                                         static_cast<int>(fibre.sig22 != fibre.sig22) |
                                         static_cast<int>(fibre.tau12 != fibre.tau12));
  const float factor = 1.0f / largest;
  return select(has_nan, kNan, factor);
}

// Maximum stress works on the state as it is: it is linear in the state, so
// no scaling is needed. The reversed state's fibre-axis stresses are the
// exact negatives of the state's (only the sign of a zero may differ, and the
// criterion treats both zeros alike).
inline FailurePair max_stress_ratios(const StressState& stress, SineCosine angle,
                                     const StrengthSet& strengths) {
  const FibreStress fibre = fibre_stress(stress, angle);
  const FibreStress opposite{-fibre.sig11, -fibre.sig22, -fibre.tau12};
  return FailurePair{max_stress_factor(fibre, strengths), max_stress_factor(opposite, strengths)};
}

// 1/sqrt(left-hand side) of Tsai-Hill for one sense of the state, X and Y
// chosen by the signs of that sense's own fibre-axis stresses (zero counts as
// tension). Each stress is divided by its strength first, so the squares
// neither overflow nor underflow. Zero or below: this sense never reaches the
// failure surface, +Infinity.
inline float tsai_hill_factor(const FibreStress& fibre, const StrengthSet& strengths) {
  const float x = select(fibre.sig11 >= 0.0f, strengths.sig11_plus, strengths.sig11_minus);
  const float y = select(fibre.sig22 >= 0.0f, strengths.sig22_plus, strengths.sig22_minus);
  const float fibre_over_x = fibre.sig11 / x;
  const float transverse_over_x = fibre.sig22 / x;
  const float transverse_over_y = fibre.sig22 / y;
  const float shear_over_s = fibre.tau12 / strengths.tau12;
  const float lhs = ((fibre_over_x * fibre_over_x - fibre_over_x * transverse_over_x) +
                     transverse_over_y * transverse_over_y) +
                    shear_over_s * shear_over_s;
  const float factor = 1.0f / std::sqrt(lhs);
  return select(lhs <= 0.0f, kInfinity, factor);
}

inline FailurePair tsai_hill_ratios(const FibreStress& fibre, const StrengthSet& strengths) {
  const FibreStress opposite{-fibre.sig11, -fibre.sig22, -fibre.tau12};
  return FailurePair{tsai_hill_factor(fibre, strengths), tsai_hill_factor(opposite, strengths)};
}

// The roots of a·l² + b·l = 1, with a the quadratic and b the linear part of
// the criterion for the state. The root that would lose its digits to
// cancellation is taken from the product of the roots, -1/a. With a and b
// both zero the state never fails: +Infinity for both.
inline FailurePair tsai_wu_ratios(const FibreStress& fibre, const WuCoefficients& f) {
  const float s11 = fibre.sig11;
  const float s22 = fibre.sig22;
  const float t12 = fibre.tau12;
  const float a = ((f.f11 * (s11 * s11) + f.f22 * (s22 * s22)) + f.f66 * (t12 * t12)) +
                  (2.0f * f.f12) * (s11 * s22);
  const float b = f.f1 * s11 + f.f2 * s22;
  const float q = std::sqrt(b * b + 4.0f * a) + std::fabs(b);
  const float near = 2.0f / q;       // the root on the side b points away from
  const float far = q / (2.0f * a);  // the other one
  const bool never_fails = (a == 0.0f) & (b == 0.0f);
  const bool b_non_negative = b >= 0.0f;
  const float positive = select(never_fails, kInfinity, select(b_non_negative, near, far));
  const float negative = select(never_fails, kInfinity, select(b_non_negative, far, near));
  return FailurePair{positive, negative};
}

// The quadratic criteria work on the state scaled to a largest component of
// 1, and scale the ratios back, so any magnitude of stress is safe. A state
// of zeros never fails.
template <Criterion kCriterion>
inline FailurePair quadratic_ratios(const StressState& stress, SineCosine angle,
                                    const RatioConstants& constants) {
  const float abs_xx = std::fabs(stress.sig_xx);
  const float abs_yy = std::fabs(stress.sig_yy);
  const float abs_xy = std::fabs(stress.tau_xy);
  // The first largest of the three, as std::max_element picks it.
  float scale = abs_xx;
  scale = select(scale < abs_yy, abs_yy, scale);
  scale = select(scale < abs_xy, abs_xy, scale);
  const StressState unit{stress.sig_xx / scale, stress.sig_yy / scale, stress.tau_xy / scale};
  const FibreStress fibre = fibre_stress(unit, angle);
  const FailurePair unit_ratios = kCriterion == Criterion::kTsaiHill
                                      ? tsai_hill_ratios(fibre, constants.strengths)
                                      : tsai_wu_ratios(fibre, constants.wu);
  const float positive = unit_ratios.positive / scale;
  const float negative = unit_ratios.negative / scale;
  const bool zeros = scale == 0.0f;
  return FailurePair{select(zeros, kInfinity, positive), select(zeros, kInfinity, negative)};
}

// One state under the criterion kCriterion, fibres at the angle whose sine
// and cosine are given.
template <Criterion kCriterion>
inline FailurePair strength_ratio(const StressState& stress, SineCosine angle,
                                  const RatioConstants& constants) {
  if constexpr (kCriterion == Criterion::kMaxStress) {
    return max_stress_ratios(stress, angle, constants.strengths);
  } else {
    return quadratic_ratios<kCriterion>(stress, angle, constants);
  }
}

}  // namespace plyrupt::kernel
