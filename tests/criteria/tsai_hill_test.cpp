#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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

constexpr float kInfinity = std::numeric_limits<float>::infinity();

using test::QuadraticRow;

// Hand-worked values of the Tsai-Hill criterion, reference ply.
TEST(TsaiHll, HandWorkedValues) {
  const QuadraticRow rows[] = {
      {0.0f, 1, {1.0f, 0.0f, 0.0f}, 1500.0, 1200.0},
      {0.0f, 2, {0.0f, 1.0f, 0.0f}, 40.0, 200.0},
      {0.0f, 3, {0.0f, 0.0f, 1.0f}, 70.0, 70.0},
      {30.0f, 1, {1.0f, 0.0f, 0.0f}, 113.60, 157.94},
      {30.0f, 2, {0.0f, 1.0f, 0.0f}, 50.652, 138.35},
      {30.0f, 3, {0.0f, 0.0f, 1.0f}, 119.15, 43.819},
      {45.0f, 3, {0.0f, 0.0f, 1.0f}, 196.54, 39.956},
      {30.0f, 4, {1.0f, 0.5f, 0.0f}, 62.770, 226.55},
      {30.0f, 4, {1.0f, -0.5f, 0.0f}, 107.40, 101.96},
      {30.0f, 5, {1.0f, 0.5f, 0.0f}, 62.770, 226.55},
      {30.0f, 5, {1.0f, 0.5f, -0.25f}, 46.308, 155.38},
      {30.0f, 5, {1.0f, -0.5f, 0.25f}, 129.64, 87.797},
  };
  test::expect_hand_worked_rows(Criterion::kTsaiHill, rows, kReference);
}

// Pure shear at 45 degrees loads the fibres with +1 and the matrix with -1:
// F+ = 1/sqrt(2/SIG11(+)² + 1/SIG22(-)²), F- = 1/sqrt(2/SIG11(-)² + 1/SIG22(+)²).
TEST(TsaiHll, PureShearAtFortyFiveDegrees) {
  for (const StrengthSet& ply : {kReference, kCarbonEpoxy, kGlassEpoxy}) {
    const double x_plus = static_cast<double>(ply.sig11_plus);
    const double x_minus = static_cast<double>(ply.sig11_minus);
    const double y_plus = static_cast<double>(ply.sig22_plus);
    const double y_minus = static_cast<double>(ply.sig22_minus);
    const double positive = 1.0 / std::sqrt(2.0 / (x_plus * x_plus) + 1.0 / (y_minus * y_minus));
    const double negative = 1.0 / std::sqrt(2.0 / (x_minus * x_minus) + 1.0 / (y_plus * y_plus));
    FailurePair failure{};
    failure =
        test::evaluate(Criterion::kTsaiHill, kPi / 4.0f, StressState{0.0f, 0.0f, 1.0f}, ply, 3);
    EXPECT_LT(relative_difference(static_cast<double>(failure.positive), positive), kLastDigit);
    EXPECT_LT(relative_difference(static_cast<double>(failure.negative), negative), kLastDigit);
  }
}

// A ply whose transverse tension strength is four times its fibre tension
// strength: where the fibre and transverse stresses are both tensile and the
// transverse one is about 2.8² times the fibre one, the left-hand side of the
// criterion is negative, and no multiple of the load reaches failure.
constexpr StrengthSet kWeakFibre{10.0f, 1200.0f, 40.0f, 200.0f, 70.0f};

// 1/sqrt(left-hand side) in double, with the strengths chosen by the signs.
double tsai_hill_magnitude(double sig11, double sig22, double tau12, const StrengthSet& ply) {
  const double x = static_cast<double>(sig11 >= 0.0 ? ply.sig11_plus : ply.sig11_minus);
  const double y = static_cast<double>(sig22 >= 0.0 ? ply.sig22_plus : ply.sig22_minus);
  const double s = static_cast<double>(ply.tau12);
  const double lhs =
      (sig11 * sig11 - sig11 * sig22) / (x * x) + sig22 * sig22 / (y * y) + tau12 * tau12 / (s * s);
  return 1.0 / std::sqrt(std::fabs(lhs));
}

TEST(TsaiHll, LoadPathThatNeverReachesFailureGivesInfinity) {
  struct Row {
    float degrees;
    int stress_case;
    StressState stress;
  };
  // Fibre-axis stresses of each row, tensile in both directions, with a
  // negative left-hand side: case 1 at 70 degrees (c², s²), case 2 at 20
  // degrees (s², c²), biaxial k = 0 as case 1, biaxial k = 0.5 at 90 degrees
  // (0.5, 1).
  const Row rows[] = {{70.0f, 1, {1.0f, 0.0f, 0.0f}},
                      {20.0f, 2, {0.0f, 1.0f, 0.0f}},
                      {70.0f, 4, {1.0f, 0.0f, 0.0f}},
                      {90.0f, 4, {1.0f, 0.5f, 0.0f}}};
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.degrees << " degrees, case " << row.stress_case);
    const double theta = static_cast<double>(radians(row.degrees));
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    const double xx = static_cast<double>(row.stress.sig_xx);
    const double yy = static_cast<double>(row.stress.sig_yy);
    // Reversed state: both compressive, strengths 1200 and 200, a finite F-.
    const double negative = tsai_hill_magnitude(
        -(c * c * xx + s * s * yy), -(s * s * xx + c * c * yy), -(c * s * (yy - xx)), kWeakFibre);
    FailurePair failure{};
    failure = test::evaluate(Criterion::kTsaiHill, radians(row.degrees), row.stress, kWeakFibre,
                             row.stress_case);
    EXPECT_EQ(failure.positive, kInfinity);
    EXPECT_LT(relative_difference(static_cast<double>(failure.negative), negative), 1e-4);
  }
}

// The plane pattern meets a left-hand side of zero or below like the others:
// the ply never fails along that path. Ply 100/100/300/300/50 at 90 degrees
// under (1, 0.5, 0): SIG11 = 0.5 and SIG22 = 1 (up to the float residue of
// cos 90), so the left-hand side is 0.25/100² - 0.5/100² + 1/300² < 0; the
// reversed state gives the same negative value with the same strengths.
TEST(TsaiHll, PlanePatternNeverFailingGivesInfinityLikeBiaxial) {
  const StrengthSet ply{100.0f, 100.0f, 300.0f, 300.0f, 50.0f};
  const float right_angle = kPi / 2.0f;
  const FailurePair biaxial = tsai_hill(right_angle, Load::biaxial(0.5f), ply);
  const FailurePair plane = tsai_hill(right_angle, Load::plane(0.5f, 0.0f), ply);
  EXPECT_EQ(biaxial.positive, kInfinity);
  EXPECT_EQ(biaxial.negative, kInfinity);
  EXPECT_EQ(plane.positive, kInfinity);
  EXPECT_EQ(plane.negative, kInfinity);
  // Along the fibre pattern at 70 degrees the weak-fibre ply has a negative
  // left-hand side for F+ only; the plane form agrees.
  const FailurePair along = tsai_hill(radians(70.0f), Load::plane(0.0f, 0.0f), kWeakFibre);
  EXPECT_EQ(along.positive, kInfinity);
  EXPECT_TRUE(std::isfinite(along.negative));
}

// A state with no stress never fails the ply, whatever closed form the stress
// case would select.
TEST(TsaiHll, ZeroStressStateNeverFails) {
  for (int stress_case = 1; stress_case <= 5; ++stress_case) {
    FailurePair failure{};
    failure = test::evaluate(Criterion::kTsaiHill, radians(30.0f), StressState{0.0f, 0.0f, 0.0f},
                             kReference, stress_case);
    EXPECT_EQ(failure.positive, kInfinity) << "case " << stress_case;
    EXPECT_EQ(failure.negative, kInfinity) << "case " << stress_case;
  }
}

// Strengths from the strength file are not checked. A zero shear strength
// fails the ply at once wherever the load path is defined (A = 0), and gives
// 0/0, NaN, along the fibres, where the whole left-hand side is zero as well.
TEST(TsaiHll, ZeroShearStrengthGivesWhatTheArithmeticGives) {
  const StrengthSet no_shear{1500.0f, 1200.0f, 40.0f, 200.0f, 0.0f};
  FailurePair failure{};
  failure = test::evaluate(Criterion::kTsaiHill, radians(30.0f), StressState{1.0f, 0.0f, 0.0f},
                           no_shear, 1);
  EXPECT_EQ(failure.positive, 0.0f);
  EXPECT_EQ(failure.negative, 0.0f);

  failure = test::evaluate(Criterion::kTsaiHill, 0.0f, StressState{1.0f, 0.0f, 0.0f}, no_shear, 1);
  EXPECT_TRUE(std::isnan(failure.positive));
  EXPECT_TRUE(std::isnan(failure.negative));
}

}  // namespace
}  // namespace plyrupt
