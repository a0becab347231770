// How a ply fails under a stress state, each sense worked by hand with the
// strengths 1500, 1200, 40, 200, 70 (SIG11(+), SIG11(-), SIG22(+),
// SIG22(-), TAU12), fibres along x unless said.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "plyrupt/criteria.h"

namespace plyrupt {
namespace {

constexpr StrengthSet kStrengths{1500, 1200, 40, 200, 70};

std::string word(const std::optional<FailureMode>& mode) {
  return mode ? std::string(failure_mode_word(*mode)) : "none";
}

TEST(FailureModes, EachSenseWorkedByHand) {
  const struct {
    Criterion criterion;
    float degrees;
    StressState stress;
    const char* positive;
    const char* negative;
  } kCases[] = {
      // (100, 20, 5): own ratios 100/1500, 20/40, 5/70: SIG22 in tension
      // governs; reversed 100/1200, 20/200, 5/70: SIG22 in compression.
      {Criterion::kMaxStress, 0, {100, 20, 5}, "matrix-tension", "matrix-compression"},
      // (-50, 20, 30): 50/1200, 20/40, 30/70: SIG22; reversed 50/1500,
      // 20/200, 30/70: the shear.
      {Criterion::kMaxStress, 0, {-50, 20, 30}, "matrix-tension", "shear"},
      {Criterion::kMaxStress, 0, {1000, 0, 0}, "fibre-tension", "fibre-compression"},
      // At 90 degrees SIGxx lies across the fibres.
      {Criterion::kMaxStress, 90, {1000, 0, 0}, "matrix-tension", "matrix-compression"},
      // At 45 degrees pure TAUxy is SIG11 = -SIG22 = TAUxy, TAU12 = 0:
      // 10/1500 against 10/200, the transverse stress in compression; then
      // 10/1200 against 10/40, in tension.
      {Criterion::kMaxStress, 45, {0, 0, 10}, "matrix-compression", "matrix-tension"},
      // Tsai-Hill at failure of (100, 20, 5), R = 1.966: (196.6/1500)² =
      // 0.017, (39.3/40)² = 0.97, (9.8/70)² = 0.020: SIG22.
      {Criterion::kTsaiHill, 0, {100, 20, 5}, "matrix-tension", "matrix-compression"},
      // (1000, 0, 50): (1000/1500)² = 0.44 against (50/70)² = 0.51: shear;
      // reversed (1000/1200)² = 0.69: the fibres in compression.
      {Criterion::kTsaiHill, 0, {1000, 0, 50}, "shear", "fibre-compression"},
      // Tsai-Wu at failure of (100, 20, 5), R = 2.102, stress (210, 42,
      // 10.5): SIG11's terms F1 s1 + F11 s1² = -0.0233 + 0.0245, SIG22's
      // 0.02·42 + 1/8000·42² = 1.06, TAU12's 10.5²/4900 = 0.022. Reversed,
      // R = 10.82: (-1082, -216, -54): 0.770, 1.52, 0.60.
      {Criterion::kTsaiWu, 0, {100, 20, 5}, "matrix-tension", "matrix-compression"},
      // Pure shear along the fibres: F66 TAU12² alone.
      {Criterion::kTsaiWu, 0, {0, 0, 10}, "shear", "shear"},
      // Along the fibres only the fibre terms are not zero.
      {Criterion::kTsaiWu, 0, {1, 0, 0}, "fibre-tension", "fibre-compression"},
  };
  for (const auto& c : kCases) {
    const FailureModes modes =
        failure_modes(c.criterion, radians_from_degrees(c.degrees), c.stress, kStrengths);
    SCOPED_TRACE(std::to_string(static_cast<int>(c.criterion)) + " at " +
                 std::to_string(c.degrees) + ": " + std::to_string(c.stress.sig_xx) + ", " +
                 std::to_string(c.stress.sig_yy) + ", " + std::to_string(c.stress.tau_xy));
    EXPECT_EQ(word(modes.positive), c.positive);
    EXPECT_EQ(word(modes.negative), c.negative);
  }
}

// A state that never fails has no mode; nor has a NaN.
TEST(FailureModes, NoModeWithoutAFailure) {
  for (const Criterion criterion :
       {Criterion::kMaxStress, Criterion::kTsaiHill, Criterion::kTsaiWu}) {
    const FailureModes zero = failure_modes(criterion, 0.0f, {0, 0, 0}, kStrengths);
    EXPECT_FALSE(zero.positive);
    EXPECT_FALSE(zero.negative);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const FailureModes with_nan = failure_modes(criterion, 0.0f, {nan, 1, 0}, kStrengths);
    EXPECT_FALSE(with_nan.positive);
    EXPECT_FALSE(with_nan.negative);
  }
}

// Maximum stress: a state with an infinite component has failed already,
// ratio 0 both ways at any angle, even where the fibre-axis transformation
// turns the infinity into a NaN (0·inf at 0 degrees, inf - inf); the mode
// is that of the infinite component. With a NaN beside it, NaN and no mode.
TEST(FailureModes, InfiniteComponentUnderMaximumStress) {
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    float degrees;
    StressState stress;
    const char* positive;
    const char* negative;
  } kCases[] = {
      {0, {inf, 0, 0}, "fibre-tension", "fibre-compression"},
      {0, {-inf, 5, 1}, "fibre-compression", "fibre-tension"},
      {0, {0, -inf, 0}, "matrix-compression", "matrix-tension"},
      {0, {10, 0, inf}, "shear", "shear"},
      // At 90 degrees SIGxx lies across the fibres (cos 90° in single
      // precision, -4.4e-8, leaves SIG11 and TAU12 infinite too: the tie
      // goes to SIG11).
      {90, {inf, 0, 0}, "fibre-tension", "fibre-compression"},
      {30, {inf, inf, 0}, "fibre-tension", "fibre-compression"},
  };
  for (const auto& c : kCases) {
    const float theta = radians_from_degrees(c.degrees);
    const FailurePair ratios = strength_ratio(Criterion::kMaxStress, theta, c.stress, kStrengths);
    EXPECT_EQ(ratios.positive, 0.0f) << c.degrees;
    EXPECT_EQ(ratios.negative, 0.0f) << c.degrees;
    const FailureModes modes = failure_modes(Criterion::kMaxStress, theta, c.stress, kStrengths);
    EXPECT_EQ(word(modes.positive), c.positive) << c.degrees;
    EXPECT_EQ(word(modes.negative), c.negative) << c.degrees;
  }
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const FailurePair with_nan =
      strength_ratio(Criterion::kMaxStress, 0.0f, {inf, nan, 0}, kStrengths);
  EXPECT_TRUE(std::isnan(with_nan.positive) && std::isnan(with_nan.negative));
  EXPECT_FALSE(failure_modes(Criterion::kMaxStress, 0.0f, {inf, nan, 0}, kStrengths).positive);
}

TEST(FailureModes, TheWordsOfEveryFrontEnd) {
  const char* kWords[kFailureModeCount] = {"fibre-tension", "fibre-compression", "matrix-tension",
                                           "matrix-compression", "shear"};
  for (std::size_t i = 0; i < kFailureModeCount; ++i) {
    EXPECT_EQ(failure_mode_word(static_cast<FailureMode>(i)), kWords[i]);
  }
}

}  // namespace
}  // namespace plyrupt
