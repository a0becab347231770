#include <gtest/gtest.h>

#include <limits>

#include "criteria_test_support.h"
#include "plyrupt/criteria.h"

namespace plyrupt {
namespace {

using test::five_digit_tolerance;
using test::kReference;
using test::radians;

// The pattern function reads the load only through its direction, so the
// strength ratio of a state is the maximum stress answer for that state.

struct MaxStressRow {
  float degrees;
  StressState stress;
  double positive;
  double negative;
};

// Hand-worked values of the maximum stress criterion, reference ply.
TEST(MaxStr, HandWorkedValues) {
  const MaxStressRow rows[] = {
      {0.0f, {1.0f, 0.0f, 0.0f}, 1500.0, 1200.0},
      {0.0f, {0.0f, 1.0f, 0.0f}, 40.0, 200.0},
      {0.0f, {0.0f, 0.0f, 1.0f}, 70.0, 70.0},
      {0.0f, {1.0f, 0.5f, 0.0f}, 80.0, 400.0},
      // Transverse tension governs F+ (SIG22 = 0.25), the shear F- (|TAU12| = 0.433).
      {30.0f, {1.0f, 0.0f, 0.0f}, 160.0, 161.66},
      // Fibre tension with matrix compression for F+, the reverse for F-.
      {45.0f, {0.0f, 0.0f, 1.0f}, 200.0, 40.0},
      {90.0f, {1.0f, 0.0f, 0.0f}, 40.0, 200.0},
  };
  for (const MaxStressRow& row : rows) {
    SCOPED_TRACE(testing::Message() << row.degrees << " degrees, (" << row.stress.sig_xx << ", "
                                    << row.stress.sig_yy << ", " << row.stress.tau_xy << ")");
    FailurePair failure{};
    failure = strength_ratio(Criterion::kMaxStress, radians(row.degrees), row.stress, kReference);
    EXPECT_NEAR(static_cast<double>(failure.positive), row.positive,
                five_digit_tolerance(row.positive));
    EXPECT_NEAR(static_cast<double>(failure.negative), row.negative,
                five_digit_tolerance(row.negative));
  }
}

// A state with no stress never fails the ply.
TEST(MaxStr, ZeroStressStateNeverFails) {
  FailurePair failure{};
  failure = strength_ratio(Criterion::kMaxStress, radians(30.0f), StressState{0.0f, 0.0f, 0.0f},
                           kReference);
  EXPECT_EQ(failure.positive, std::numeric_limits<float>::infinity());
  EXPECT_EQ(failure.negative, std::numeric_limits<float>::infinity());
}

// Strengths from the strength file are not checked: a zero transverse tension
// strength fails the ply at once under transverse tension, and a zero shear
// strength at any angle that leaves shear on the fibres.
TEST(MaxStr, ZeroStrengthGivesZeroFailureStress) {
  FailurePair failure{};
  failure = strength_ratio(Criterion::kMaxStress, 0.0f, StressState{0.0f, 1.0f, 0.0f},
                           StrengthSet{1500.0f, 1200.0f, 0.0f, 200.0f, 70.0f});
  EXPECT_EQ(failure.positive, 0.0f);
  EXPECT_EQ(failure.negative, 200.0f);

  failure = strength_ratio(Criterion::kMaxStress, radians(30.0f), StressState{1.0f, 0.0f, 0.0f},
                           StrengthSet{1500.0f, 1200.0f, 40.0f, 200.0f, 0.0f});
  EXPECT_EQ(failure.positive, 0.0f);
  EXPECT_EQ(failure.negative, 0.0f);
}

}  // namespace
}  // namespace plyrupt
