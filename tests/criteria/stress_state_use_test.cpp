// What each criterion takes from the direction of a load. Maximum stress
// works on the values alone, so F- of a state is F+ of the reversed state.
// Tsai-Hill and Tsai-Wu work from the closed form of the load's pattern: under
// the uniaxial and shear patterns (1 to 3) the values do not enter (Tsai-Hill
// reads only the signs of the fibre-axis stresses, to choose its strengths),
// and under the biaxial and plane patterns (4 and 5) the second and third
// components are the ratios k (k1) and k2. The tests build loads whose
// direction disagrees with their pattern to show it.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "criteria_test_support.h"
#include "plyrupt/criteria.h"

namespace plyrupt {
namespace {

using test::criterion_name;
using test::evaluate;
using test::grid_degrees;
using test::kCarbonEpoxy;
using test::kGlassEpoxy;
using test::kGridSteps;
using test::kReference;
using test::radians;

constexpr StrengthSet kPlies[] = {kReference, kCarbonEpoxy, kGlassEpoxy};

::testing::AssertionResult same_bits(const FailurePair& got, const FailurePair& expected) {
  if (std::bit_cast<std::uint32_t>(got.positive) ==
          std::bit_cast<std::uint32_t>(expected.positive) &&
      std::bit_cast<std::uint32_t>(got.negative) ==
          std::bit_cast<std::uint32_t>(expected.negative)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "(" << got.positive << ", " << got.negative << ") is not bit for bit ("
         << expected.positive << ", " << expected.negative << ")";
}

::testing::Message describe(const StressState& s) {
  return ::testing::Message() << "(" << s.sig_xx << ", " << s.sig_yy << ", " << s.tau_xy << ")";
}

// Reversing the state exchanges the passes: F- of d is F+ of -d and F+ of d
// is F- of -d, to the last bit, at every angle of the envelope.
TEST(StressStatePassed, MaxStressNegativeMagnitudeIsThePositiveOfTheReversedState) {
  const StressState states[] = {{1.0f, 0.0f, 0.0f},  {0.0f, 1.0f, 0.0f},   {0.0f, 0.0f, 1.0f},
                                {1.0f, 0.5f, 0.0f},  {1.0f, 0.5f, -0.25f}, {1.0f, -0.5f, 0.25f},
                                {-3.0f, 7.0f, 0.5f}, {0.25f, -2.0f, -1.5f}};
  for (const StrengthSet& ply : kPlies) {
    for (const StressState& d : states) {
      const StressState reversed{-d.sig_xx, -d.sig_yy, -d.tau_xy};
      for (int step = 0; step < kGridSteps; ++step) {
        const float theta = radians(grid_degrees(step));
        const FailurePair of_d = strength_ratio(Criterion::kMaxStress, theta, d, ply);
        const FailurePair of_reversed = strength_ratio(Criterion::kMaxStress, theta, reversed, ply);
        EXPECT_TRUE(same_bits(of_d, FailurePair{of_reversed.negative, of_reversed.positive}))
            << describe(d) << " at " << grid_degrees(step) << " degrees";
      }
    }
  }
}

// Each row passes a state and another one to the same closed form. Where the
// pair must be the same, it is compared bit for bit at every angle of the
// envelope; where it must differ, at 30 and -30 degrees. The other states of
// Tsai-Hill have fibre-axis stresses of the same signs as the state's at every
// angle (a positive multiple, or a larger SIGxx with k1 > 0 and k2 small), so
// the same strengths are chosen and only the closed form can make a
// difference.
TEST(StressStatePassed, TsaiHillAndTsaiWuTakeOnlyTheRatiosFromTheState) {
  const struct {
    Criterion criterion;
    int stress_case;
    StressState state;
    StressState other;
    bool same_pair;
  } kRows[] = {
      {Criterion::kTsaiHill, 1, {1.0f, 0.0f, 0.0f}, {7.0f, 0.0f, 0.0f}, true},
      {Criterion::kTsaiHill, 2, {0.0f, 1.0f, 0.0f}, {0.0f, 7.0f, 0.0f}, true},
      {Criterion::kTsaiHill, 3, {0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 7.0f}, true},
      {Criterion::kTsaiHill, 4, {1.0f, 0.5f, 0.0f}, {7.0f, 0.5f, 0.0f}, true},
      {Criterion::kTsaiHill, 4, {1.0f, 0.5f, 0.0f}, {1.0f, -0.5f, 0.0f}, false},
      {Criterion::kTsaiHill, 5, {1.0f, 0.5f, -0.25f}, {7.0f, 0.5f, -0.25f}, true},
      {Criterion::kTsaiHill, 5, {1.0f, 0.5f, -0.25f}, {1.0f, 0.5f, 0.25f}, false},
      {Criterion::kTsaiHill, 5, {1.0f, 0.5f, -0.25f}, {1.0f, -0.5f, -0.25f}, false},
      {Criterion::kTsaiWu, 1, {1.0f, 0.0f, 0.0f}, {-3.0f, 7.0f, 0.5f}, true},
      {Criterion::kTsaiWu, 2, {0.0f, 1.0f, 0.0f}, {-3.0f, 7.0f, 0.5f}, true},
      {Criterion::kTsaiWu, 3, {0.0f, 0.0f, 1.0f}, {-3.0f, 7.0f, 0.5f}, true},
      {Criterion::kTsaiWu, 4, {1.0f, 0.5f, 0.0f}, {7.0f, 0.5f, 0.0f}, true},
      {Criterion::kTsaiWu, 4, {1.0f, 0.5f, 0.0f}, {-3.0f, 0.5f, 0.0f}, true},
      {Criterion::kTsaiWu, 4, {1.0f, 0.5f, 0.0f}, {1.0f, -0.5f, 0.0f}, false},
      {Criterion::kTsaiWu, 5, {1.0f, 0.5f, -0.25f}, {7.0f, 0.5f, -0.25f}, true},
      {Criterion::kTsaiWu, 5, {1.0f, 0.5f, -0.25f}, {-3.0f, 0.5f, -0.25f}, true},
      {Criterion::kTsaiWu, 5, {1.0f, 0.5f, -0.25f}, {1.0f, 0.5f, 0.25f}, false},
      {Criterion::kTsaiWu, 5, {1.0f, 0.5f, -0.25f}, {1.0f, -0.5f, -0.25f}, false},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(::testing::Message()
                 << criterion_name(row.criterion) << " pattern " << row.stress_case << ", "
                 << describe(row.state) << " against " << describe(row.other));
    for (const StrengthSet& ply : kPlies) {
      if (row.same_pair) {
        for (int step = 0; step < kGridSteps; ++step) {
          const float theta = radians(grid_degrees(step));
          EXPECT_TRUE(same_bits(evaluate(row.criterion, theta, row.other, ply, row.stress_case),
                                evaluate(row.criterion, theta, row.state, ply, row.stress_case)))
              << "at " << grid_degrees(step) << " degrees";
        }
      } else {
        for (float degrees : {30.0f, -30.0f}) {
          EXPECT_FALSE(
              same_bits(evaluate(row.criterion, radians(degrees), row.other, ply, row.stress_case),
                        evaluate(row.criterion, radians(degrees), row.state, ply, row.stress_case)))
              << "at " << degrees << " degrees";
        }
      }
    }
  }
}

}  // namespace
}  // namespace plyrupt
