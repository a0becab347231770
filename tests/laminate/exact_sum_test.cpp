// The correctly rounded sum that A, B, D and the interfaces' z are made of:
// the nearest double to the exact sum, ties to even, in any order.
#include "laminate/exact_sum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace plyrupt {
namespace {

TEST(ExactSum, NearestDoubleToTheExactSumInAnyOrder) {
  constexpr double kUlpAtOne = 0x1p-52;
  const struct {
    std::vector<double> values;
    double sum;
  } kCases[] = {
      {{1e100, 1.0, -1e100}, 1.0},                        // plain sums give 0
      {{1.0, 0x1p-53}, 1.0},                              // a tie: to even
      {{1.0 + kUlpAtOne, 0x1p-53}, 1.0 + 2 * kUlpAtOne},  // a tie: to even, upwards
      {{1.0, 0x1p-53, 0x1p-106}, 1.0 + kUlpAtOne},        // just past the tie
      {{1.0, 0x1p-53, -0x1p-106}, 1.0},                   // just short of it
      {{0x1p-53, 1.0, 0x1p-60, -0x1p-60, 0x1p-150}, 1.0 + kUlpAtOne},
      {{3.0, -1.0, -2.0}, 0.0},
      {{0.5, 0x1p-60, -0.5, -0x1p-60, 0x1p-1074}, 0x1p-1074},  // down to the least subnormal
  };
  for (const auto& c : kCases) {
    std::vector<double> values = c.values;
    std::sort(values.begin(), values.end());
    do {
      EXPECT_EQ(exact_sum(values), c.sum) << values[0] << " first";
    } while (std::next_permutation(values.begin(), values.end()));
  }
}

TEST(ExactSum, ZeroIsPositive) {
  EXPECT_FALSE(std::signbit(exact_sum(std::vector<double>{})));
  EXPECT_FALSE(std::signbit(exact_sum(std::vector<double>{-0.0})));
  EXPECT_FALSE(std::signbit(exact_sum(std::vector<double>{-0.0, -0.0})));
  EXPECT_FALSE(std::signbit(exact_sum(std::vector<double>{-2.5, 2.5})));
}

TEST(ExactSum, ScaledPartsOfAnotherSum) {
  ExactSum below;
  for (double t : {0.1, 0.2, 0.3}) below.add(t);
  ExactSum difference;
  difference.add_scaled(below, 2.0);
  difference.add_scaled(below, -2.0);
  EXPECT_EQ(difference.rounded(), 0.0);
  difference.add(0.7);
  EXPECT_EQ(difference.rounded(), 0.7);
}

TEST(ExactSum, InfinitiesAndNotANumber) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  EXPECT_EQ(exact_sum(std::vector<double>{1.0, kInfinity, 2.0}), kInfinity);
  EXPECT_TRUE(std::isnan(exact_sum(std::vector<double>{kInfinity, -kInfinity})));
  EXPECT_TRUE(std::isnan(exact_sum(std::vector<double>{1.0, std::nan("")})));
  EXPECT_EQ(exact_sum(std::vector<double>{1e308, 1.0, 1e308}), kInfinity);
  EXPECT_EQ(exact_sum(std::vector<double>{-1e308, -1e308}), -kInfinity);
}

}  // namespace
}  // namespace plyrupt
