// Strength sets, angle conversion and comparisons shared by the criteria
// tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <span>

#include "criteria/load_access.h"
#include "plyrupt/criteria.h"

namespace plyrupt::test {

inline constexpr float kPi = 3.1415927f;

// The ply of the criteria's hand-worked values: a strong fibre, a weak
// matrix in tension.
inline constexpr StrengthSet kReference{1500.0f, 1200.0f, 40.0f, 200.0f, 70.0f};
// Carbon/epoxy: equal fibre strengths in tension and compression.
inline constexpr StrengthSet kCarbonEpoxy{1500.0f, 1500.0f, 40.0f, 246.0f, 68.0f};
// Glass/epoxy: a weaker fibre, shear stronger than transverse tension.
inline constexpr StrengthSet kGlassEpoxy{1062.0f, 610.0f, 31.0f, 118.0f, 72.0f};

// Degrees to radians as the dialogue converts them, in single precision.
inline float radians(float degrees) { return (degrees * kPi) / 180.0f; }

// Half a unit in the fifth significant digit of `expected`: hand-worked
// values are given to five significant digits.
inline double five_digit_tolerance(double expected) {
  return 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(expected))) - 4.0);
}

// Relative difference, measured against `expected`.
inline double relative_difference(double got, double expected) {
  return std::fabs(got - expected) / std::fabs(expected);
}

// "To within the last digit" of a single-precision result.
inline constexpr double kLastDigit = 1e-6;

inline const char* criterion_name(Criterion criterion) {
  switch (criterion) {
    case Criterion::kMaxStress:
      return "max_stress";
    case Criterion::kTsaiHill:
      return "tsai_hill";
    case Criterion::kTsaiWu:
      return "tsai_wu";
  }
  return "?";
}

inline constexpr Criterion kAllCriteria[] = {Criterion::kMaxStress, Criterion::kTsaiHill,
                                             Criterion::kTsaiWu};

// The load of pattern number 1 to 5 (uniaxial x, uniaxial y, shear, biaxial,
// plane) with `direction` as its stress state, whether or not the two agree.
inline Load pattern_load(int pattern, const StressState& direction) {
  using Pattern = LoadAccess::Pattern;
  constexpr Pattern kPatterns[] = {Pattern::kUniaxialX, Pattern::kUniaxialY, Pattern::kShear,
                                   Pattern::kBiaxial, Pattern::kPlane};
  return LoadAccess::make(kPatterns[pattern - 1], direction);
}

// One criterion evaluation of a load pattern, as the program makes it.
inline FailurePair evaluate(Criterion criterion, float theta, const StressState& stress,
                            const StrengthSet& strengths, int pattern) {
  return failure_pair(criterion, theta, pattern_load(pattern, stress), strengths);
}

// The stress state that belongs to a pattern number; k is also k1.
inline StressState case_state(int stress_case, float k, float k2) {
  switch (stress_case) {
    case 1:
      return {1.0f, 0.0f, 0.0f};
    case 2:
      return {0.0f, 1.0f, 0.0f};
    case 3:
      return {0.0f, 0.0f, 1.0f};
    case 4:
      return {1.0f, k, 0.0f};
    default:
      return {1.0f, k, k2};
  }
}

// One hand-worked value of a quadratic criterion: the failure pair of a
// stress state of load pattern `stress_case` (1 to 5) at `degrees`, to five
// significant digits.
struct QuadraticRow {
  float degrees;
  int stress_case;
  StressState stress;
  double positive;
  double negative;
};

// The one check of the Tsai-Hill and Tsai-Wu hand-worked values: each row
// evaluated as the program evaluates it, both magnitudes to five significant
// digits.
inline void expect_hand_worked_rows(Criterion criterion, std::span<const QuadraticRow> rows,
                                    const StrengthSet& strengths) {
  for (const QuadraticRow& row : rows) {
    SCOPED_TRACE(::testing::Message()
                 << criterion_name(criterion) << " at " << row.degrees << " degrees, case "
                 << row.stress_case << ", (" << row.stress.sig_xx << ", " << row.stress.sig_yy
                 << ", " << row.stress.tau_xy << ")");
    const FailurePair failure =
        evaluate(criterion, radians(row.degrees), row.stress, strengths, row.stress_case);
    EXPECT_NEAR(static_cast<double>(failure.positive), row.positive,
                five_digit_tolerance(row.positive));
    EXPECT_NEAR(static_cast<double>(failure.negative), row.negative,
                five_digit_tolerance(row.negative));
  }
}

// The envelope's angles from -90 to +90 degrees in half-degree steps.
inline float grid_degrees(int step) { return -90.0f + 0.5f * static_cast<float>(step); }
inline constexpr int kGridSteps = 361;

}  // namespace plyrupt::test
