#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "criteria_test_support.h"
#include "plyrupt/criteria.h"

namespace plyrupt {
namespace {

using test::criterion_name;
using test::grid_degrees;
using test::kAllCriteria;
using test::kCarbonEpoxy;
using test::kGlassEpoxy;
using test::kGridSteps;
using test::kReference;
using test::radians;
using test::relative_difference;

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// A ply with transverse strengths well above half its fibre strengths, the
// other side of the range the closed forms are usually met in.
constexpr StrengthSet kStiffMatrix{900.0f, 700.0f, 380.0f, 420.0f, 110.0f};

struct PatternCase {
  const char* name;
  Load load;
  double tolerance;  // the plane closed forms lose a few digits
};

std::vector<PatternCase> pattern_cases() {
  std::vector<PatternCase> cases = {{"uniaxial x", Load::uniaxial_x(), 1e-5},
                                    {"uniaxial y", Load::uniaxial_y(), 1e-5},
                                    {"shear", Load::shear(), 1e-5}};
  for (float k : {-2.0f, -0.5f, 0.0f, 0.5f, 3.0f})
    cases.push_back({"biaxial", Load::biaxial(k), 1e-5});
  for (float k1 : {-1.0f, 0.5f, 2.0f}) {
    for (float k2 : {-0.5f, 0.25f, 1.5f}) cases.push_back({"plane", Load::plane(k1, k2), 1e-3});
  }
  return cases;
}

// Where the state is one of the patterns, the direct evaluation agrees with
// the closed form at every angle of the envelope.
TEST(StrengthRatio, AgreesWithThePatternFunctions) {
  for (const StrengthSet& ply : {kReference, kCarbonEpoxy, kGlassEpoxy, kStiffMatrix}) {
    for (Criterion criterion : kAllCriteria) {
      for (const PatternCase& pattern : pattern_cases()) {
        int failures = 0;
        for (int step = 0; step < kGridSteps && failures < 3; ++step) {
          const float theta = radians(grid_degrees(step));
          const FailurePair closed = failure_pair(criterion, theta, pattern.load, ply);
          const FailurePair direct =
              strength_ratio(criterion, theta, pattern.load.direction(), ply);
          for (auto [got, want] : {std::pair{direct.positive, closed.positive},
                                   std::pair{direct.negative, closed.negative}}) {
            const bool agree = (std::isinf(want) && got == want) ||
                               relative_difference(static_cast<double>(got),
                                                   static_cast<double>(want)) < pattern.tolerance;
            if (!agree) {
              ++failures;
              ADD_FAILURE() << criterion_name(criterion) << " " << pattern.name << " ("
                            << pattern.load.direction().sig_yy << ", "
                            << pattern.load.direction().tau_xy << ") ply " << ply.sig22_plus
                            << " at " << grid_degrees(step) << " degrees: " << got
                            << " against the closed form's " << want;
            }
          }
        }
      }
    }
  }
}

struct HandWorked {
  StressState stress;
  Criterion criterion;
  double positive;
  double negative;
};

// Two states no pattern describes, at 30 degrees on the reference ply. Worked
// in double precision from the definitions: the fibre-axis stresses of
// (0, 1, 0.5) are (0.683013, 0.316987, 0.683013), those of (-50, 20, 30) are
// (-6.519237, -23.480763, 45.310889).
//   Maximum stress: the shear governs both senses, 70/0.683013 and
//   70/45.310889.
//   Tsai-Hill: 1/sqrt(lhs) with X = 1500 or 1200, Y = 40 or 200 by sign.
//   Tsai-Wu: the roots of a·l² + b·l = 1 with F12 = -sqrt(F11·F22)/2.
TEST(StrengthRatio, HandWorkedStatesOutsideThePatterns) {
  const HandWorked rows[] = {
      {{0.0f, 1.0f, 0.5f}, Criterion::kMaxStress, 102.48711, 102.48711},
      {{0.0f, 1.0f, 0.5f}, Criterion::kTsaiHill, 79.526271, 101.07147},
      {{0.0f, 1.0f, 0.5f}, Criterion::kTsaiWu, 72.050527, 130.66363},
      {{-50.0f, 20.0f, 30.0f}, Criterion::kMaxStress, 1.5448825, 1.5448825},
      {{-50.0f, 20.0f, 30.0f}, Criterion::kTsaiHill, 1.5202167, 1.1444184},
      {{-50.0f, 20.0f, 30.0f}, Criterion::kTsaiWu, 1.9934991, 1.0307586},
  };
  for (const HandWorked& row : rows) {
    SCOPED_TRACE(testing::Message()
                 << criterion_name(row.criterion) << " (" << row.stress.sig_xx << ", "
                 << row.stress.sig_yy << ", " << row.stress.tau_xy << ")");
    const FailurePair got = strength_ratio(row.criterion, radians(30.0f), row.stress, kReference);
    EXPECT_LT(relative_difference(static_cast<double>(got.positive), row.positive), 2e-6);
    EXPECT_LT(relative_difference(static_cast<double>(got.negative), row.negative), 2e-6);
  }
}

// The ratios to the bit, each worked out in exact rational arithmetic with
// every operation rounded to the nearest float in the order of the
// criteria's brackets: the state divided by its largest magnitude (for the
// two quadratic criteria), the fibre-axis stresses, then maximum stress's
// least strength/|stress|, Tsai-Hill's 1/sqrt(lhs), and Tsai-Wu's roots of
// a·l² + b·l = 1 as q = sqrt(b² + 4a) + |b|, 2/q on the side b points to and
// q/(2a) on the other, b = 0 counting as positive. The angles' sines and
// cosines are the floats nearest the exact values: 0 and 1 at 0 degrees;
// 0.5 and 0x1.bb67aep-1 at 30 degrees (theta 0x3f060a92); -0x1.bb67b0p-1
// and 0x1.fffffep-2 at -60 degrees (theta 0xbf860a92).
// The states at 0 degrees with SIGyy = 0 on a ply of equal fibre strengths
// (F1 = 0) have b exactly 0, and so does shear alone at 0 degrees: there
// the two roots agree to within an ulp, and in the first four of them 2/q
// and q/(2a) are different floats, so only taking b = 0 as positive gives
// these bits.
TEST(StrengthRatio, WorkedStatesToTheBit) {
  const struct {
    StrengthSet strengths;
    float degrees;
    StressState stress;
    // Positive and negative of maximum stress, Tsai-Hill, Tsai-Wu.
    std::uint32_t bits[6];
  } kCases[] = {
      // b = 0, where 2/q and q/(2a) differ.
      {kCarbonEpoxy,
       0.0f,
       {-3.0f, 0.0f, 2.0f},
       {0x42080000, 0x42080000, 0x4207afc8, 0x4207afc8, 0x4207afc8, 0x4207afc7}},
      {kCarbonEpoxy,
       0.0f,
       {250.0f, 0.0f, -40.0f},
       {0x3fd99999, 0x3fd99999, 0x3fd15bd9, 0x3fd15bd9, 0x3fd15bd8, 0x3fd15bd9}},
      {kCarbonEpoxy,
       0.0f,
       {7.0f, 0.0f, 0.1f},
       {0x43564925, 0x43564925, 0x434c60c8, 0x434c60c8, 0x434c60c7, 0x434c60c8}},
      {kCarbonEpoxy,
       0.0f,
       {1.0f, 0.0f, 1.0f},
       {0x42880000, 0x42880000, 0x4287dc48, 0x4287dc48, 0x4287dc48, 0x4287dc47}},
      // b = 0, where they agree.
      {kCarbonEpoxy,
       0.0f,
       {1.0f, 0.0f, 0.0f},
       {0x44bb8000, 0x44bb8000, 0x44bb8000, 0x44bb8000, 0x44bb8000, 0x44bb8000}},
      {kCarbonEpoxy,
       0.0f,
       {0.0f, 0.0f, 1.0f},
       {0x42880000, 0x42880000, 0x42880000, 0x42880000, 0x42880000, 0x42880000}},
      {kReference,
       0.0f,
       {0.0f, 0.0f, 3.0f},
       {0x41baaaaa, 0x41baaaaa, 0x41baaaab, 0x41baaaab, 0x41baaaab, 0x41baaaab}},
      // b > 0 and b < 0 (the hand-worked states above, and one more).
      {kReference,
       30.0f,
       {0.0f, 1.0f, 0.5f},
       {0x42ccf966, 0x42ccf966, 0x429f0d72, 0x42ca2497, 0x429019de, 0x4302a9e3}},
      {kReference,
       30.0f,
       {-50.0f, 20.0f, 30.0f},
       {0x3fc5beb5, 0x3fc5beb5, 0x3fc29677, 0x3f927c4e, 0x3fff2afb, 0x3f83efe6}},
      {kCarbonEpoxy,
       -60.0f,
       {10.0f, -5.0f, 3.0f},
       {0x4090aa09, 0x4159cf3d, 0x408943a7, 0x41434d72, 0x4084818d, 0x418e2faa}},
  };
  for (const auto& c : kCases) {
    for (std::size_t i = 0; i < std::size(kAllCriteria); ++i) {
      const Criterion criterion = kAllCriteria[i];
      SCOPED_TRACE(testing::Message() << criterion_name(criterion) << " (" << c.stress.sig_xx
                                      << ", " << c.stress.sig_yy << ", " << c.stress.tau_xy
                                      << ") at " << c.degrees << " degrees");
      const FailurePair got = strength_ratio(criterion, radians(c.degrees), c.stress, c.strengths);
      EXPECT_EQ(std::bit_cast<std::uint32_t>(got.positive), c.bits[2 * i]) << "positive";
      EXPECT_EQ(std::bit_cast<std::uint32_t>(got.negative), c.bits[2 * i + 1]) << "negative";
    }
  }
}

// Scaling the state by a > 0 scales both ratios by 1/a; a < 0 also swaps
// them. Tiny and huge stresses are safe: the squares never leave the range.
TEST(StrengthRatio, ScalesInverselyWithTheState) {
  const StressState base{-50.0f, 20.0f, 30.0f};
  for (Criterion criterion : kAllCriteria) {
    const FailurePair unit = strength_ratio(criterion, radians(30.0f), base, kReference);
    for (float a : {1e-30f, 0.25f, 3.0f, 1e30f, -1e-30f, -2.0f, -1e30f}) {
      SCOPED_TRACE(testing::Message() << criterion_name(criterion) << " a = " << a);
      const StressState scaled{base.sig_xx * a, base.sig_yy * a, base.tau_xy * a};
      const FailurePair got = strength_ratio(criterion, radians(30.0f), scaled, kReference);
      const double magnitude = std::fabs(static_cast<double>(a));
      const double want_positive = static_cast<double>(a > 0 ? unit.positive : unit.negative);
      const double want_negative = static_cast<double>(a > 0 ? unit.negative : unit.positive);
      EXPECT_LT(relative_difference(static_cast<double>(got.positive) * magnitude, want_positive),
                1e-6);
      EXPECT_LT(relative_difference(static_cast<double>(got.negative) * magnitude, want_negative),
                1e-6);
    }
  }
}

TEST(StrengthRatio, StateOfZerosNeverFails) {
  for (Criterion criterion : kAllCriteria) {
    const FailurePair got =
        strength_ratio(criterion, radians(30.0f), StressState{0.0f, 0.0f, 0.0f}, kReference);
    EXPECT_EQ(got.positive, kInfinity) << criterion_name(criterion);
    EXPECT_EQ(got.negative, kInfinity) << criterion_name(criterion);
  }
}

// Tsai-Hill with a transverse strength four times the fibre strength: along
// the fibre direction at 70 degrees the tension sense has a negative
// left-hand side and never fails, the compression sense fails.
TEST(StrengthRatio, TsaiHillLoadPathThatNeverFails) {
  const StrengthSet weak_fibre{10.0f, 1200.0f, 40.0f, 200.0f, 70.0f};
  const FailurePair got = strength_ratio(Criterion::kTsaiHill, radians(70.0f),
                                         StressState{1.0f, 0.0f, 0.0f}, weak_fibre);
  EXPECT_EQ(got.positive, kInfinity);
  EXPECT_TRUE(std::isfinite(got.negative));
}

// A NaN anywhere in the state has no answer: NaN for both ratios, never the
// +Infinity of "never fails", under every criterion.
TEST(StrengthRatio, NanInTheStateGivesNanForBoth) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const StressState states[] = {
      {nan, 20.0f, 5.0f}, {100.0f, nan, 5.0f}, {100.0f, 20.0f, nan}, {nan, 0.0f, 0.0f}};
  for (Criterion criterion : kAllCriteria) {
    for (float degrees : {0.0f, 30.0f, -45.0f, 90.0f}) {
      for (const StressState& state : states) {
        const FailurePair got = strength_ratio(criterion, radians(degrees), state, kReference);
        EXPECT_TRUE(std::isnan(got.positive) && std::isnan(got.negative))
            << criterion_name(criterion) << " at " << degrees << " degrees: " << got.positive
            << ", " << got.negative;
      }
    }
  }
}

}  // namespace
}  // namespace plyrupt
