/*
 * Checks the Tsai-Wu failure stresses in two ways: against a table of hand-worked values for one
 * ply, and against the closed-form roots for pure shear at 45 degrees on three plies. Both tests
 * expect the tensile and compressive results as positive magnitudes. The closed form is worked in
 * double, so its own rounding stays far below the float tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "criteria_test_support.h"
#include "plyrupt/criteria.h"

namespace plyrupt {
namespace {

using test::five_digit_tolerance;
using test::kCarbonEpoxy;
using test::kGlassEpoxy;
using test::kLastDigit;
using test::kPi;
using test::kReference;
using test::radians;
using test::relative_difference;

using test::QuadraticRow;

// Hand-worked values of the Tsai-Wu criterion, reference ply.
TEST(TsaiWu, HandWorkedValues) {
  // A row holds the angle, the envelope type, the load direction and the two failure magnitudes.
  // Under shear, turning 30 degrees into -30 swaps 157.31 and 41.978.
  const QuadraticRow rows[] = {
      {0.0f, 1, {1.0f, 0.0f, 0.0f}, 1500.0, 1200.0},
      {0.0f, 2, {0.0f, 1.0f, 0.0f}, 40.0, 200.0},
      {0.0f, 3, {0.0f, 0.0f, 1.0f}, 70.0, 70.0},
      {30.0f, 1, {1.0f, 0.0f, 0.0f}, 104.57, 213.32},
      {30.0f, 2, {0.0f, 1.0f, 0.0f}, 49.393, 189.13},
      {30.0f, 3, {0.0f, 0.0f, 1.0f}, 157.31, 41.978},
      {-30.0f, 3, {0.0f, 0.0f, 1.0f}, 41.978, 157.31},
      {45.0f, 3, {0.0f, 0.0f, 1.0f}, 189.94, 39.322},
      {30.0f, 4, {1.0f, 0.5f, 0.0f}, 63.329, 291.00},
      {30.0f, 4, {1.0f, -0.5f, 0.0f}, 121.70, 92.411},
      {30.0f, 5, {1.0f, 0.5f, 0.0f}, 63.329, 291.00},
      {30.0f, 5, {1.0f, 0.5f, -0.25f}, 46.092, 200.99},
      {30.0f, 5, {1.0f, -0.5f, 0.25f}, 173.31, 78.490},
      {90.0f, 1, {1.0f, 0.0f, 0.0f}, 40.0, 200.0},
  };
  test::expect_hand_worked_rows(Criterion::kTsaiWu, rows, kReference);
}

// Pure shear at 45 degrees: the roots of (F11 + F22 - 2·F12)·l² + (F1 - F2)·l = 1.
TEST(TsaiWu, PureShearAtFortyFiveDegrees) {
  for (const StrengthSet& ply : {kReference, kCarbonEpoxy, kGlassEpoxy}) {
    const double x_plus = static_cast<double>(ply.sig11_plus);
    const double x_minus = static_cast<double>(ply.sig11_minus);
    const double y_plus = static_cast<double>(ply.sig22_plus);
    const double y_minus = static_cast<double>(ply.sig22_minus);
    const double f1 = 1.0 / x_plus - 1.0 / x_minus;
    const double f2 = 1.0 / y_plus - 1.0 / y_minus;
    const double f11 = 1.0 / (x_plus * x_minus);
    const double f22 = 1.0 / (y_plus * y_minus);
    const double f12 = -std::sqrt(f11 * f22) / 2.0;
    const double a = f11 + f22 - 2.0 * f12;
    const double b = f1 - f2;
    // F12 is negative, so a is positive, this root exceeds |b| and both magnitudes come out
    // positive. For strengths 1500, 1200, 40 and 200, a = 1.3389e-4, b = -0.020167 and root =
    // 0.030696 give 189.94 and 39.322, as in the table above.
    const double root = std::sqrt(b * b + 4.0 * a);
    FailurePair failure{};
    failure = test::evaluate(Criterion::kTsaiWu, kPi / 4.0f, StressState{0.0f, 0.0f, 1.0f}, ply, 3);
    EXPECT_LT(relative_difference(static_cast<double>(failure.positive), (root - b) / (2.0 * a)),
              kLastDigit);
    EXPECT_LT(relative_difference(static_cast<double>(failure.negative), (root + b) / (2.0 * a)),
              kLastDigit);
  }
}

}  // namespace
}  // namespace plyrupt
