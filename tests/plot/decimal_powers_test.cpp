// The stress axis's own powers of ten and decimal logarithms: whole powers
// exact where a float holds them, the logarithm the correctly rounded one
// wherever it is not within the stated bound of a rounding boundary, and the
// edge values of log10f.
#include "plot/decimal_powers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace plyrupt {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

TEST(PlotDecimalPowers, PowersOfTen) {
  // 10^0 to 10^10 are whole numbers below 2^34 whose odd part 5^n is below
  // 2^24: exact.
  float exact = 1.0f;
  for (int n = 0; n <= 10; ++n, exact *= 10.0f) EXPECT_EQ(power_of_ten(n), exact) << n;
  EXPECT_EQ(power_of_ten(38), 1e38f);
  EXPECT_EQ(power_of_ten(39), kInfinity);
  EXPECT_EQ(power_of_ten(1000), kInfinity);
  // Below one, the quotient: 1 / 10 rounds to the float nearest 0.1.
  EXPECT_EQ(power_of_ten(-1), 0.1f);
  EXPECT_EQ(power_of_ten(-3), 0.001f);
  EXPECT_EQ(power_of_ten(-38), 1.0f / 1e38f);
  EXPECT_EQ(power_of_ten(-39), 0.0f);
}

TEST(PlotDecimalPowers, LogarithmOfAPowerOfTenIsItsExponent) {
  // 10^n for 0 <= n <= 10 is exact and its logarithm n. Any other float
  // power of ten is within two roundings (2^-23) of 10^n, which moves the
  // logarithm by at most 2^-23 / ln 10 < 5.2e-8, less than half the float
  // spacing at n (at least 6e-8 for |n| >= 1).
  for (int n = -38; n <= 38; ++n) {
    EXPECT_EQ(decimal_log(power_of_ten(n)), static_cast<float>(n)) << n;
  }
}

TEST(PlotDecimalPowers, LogarithmsWorkedByHand) {
  // log10 2 = 0.30102999566, log10 40 = 1.60205999133, log10 0.5 =
  // -0.30102999566, log10 1500 = 3.17609125906.
  EXPECT_FLOAT_EQ(decimal_log(2.0f), 0.30102999566f);
  EXPECT_FLOAT_EQ(decimal_log(40.0f), 1.60205999133f);
  EXPECT_FLOAT_EQ(decimal_log(0.5f), -0.30102999566f);
  EXPECT_FLOAT_EQ(decimal_log(1500.0f), 3.17609125906f);
  // The least subnormal, 2^-149: -149 log10 2 = -44.8534693539.
  EXPECT_FLOAT_EQ(decimal_log(std::numeric_limits<float>::denorm_min()), -44.8534693539f);
  // The greatest float, (2 - 2^-23) 2^127: 38.5318394234.
  EXPECT_FLOAT_EQ(decimal_log(std::numeric_limits<float>::max()), 38.5318394234f);
}

TEST(PlotDecimalPowers, LogarithmEdgesAsLog10f) {
  EXPECT_EQ(decimal_log(0.0f), -kInfinity);
  EXPECT_EQ(decimal_log(-0.0f), -kInfinity);
  EXPECT_EQ(decimal_log(kInfinity), kInfinity);
  EXPECT_TRUE(std::isnan(decimal_log(-1.0f)));
  EXPECT_TRUE(std::isnan(decimal_log(-kInfinity)));
  EXPECT_TRUE(std::isnan(decimal_log(std::numeric_limits<float>::quiet_NaN())));
}

// Against the extended-precision logarithm (64 significant bits, within an
// ulp of it): the float result is the correctly rounded one, except where the
// logarithm lies within 2^-49 of its size from the midpoint between two
// floats; there it may be either neighbour.
TEST(PlotDecimalPowers, LogarithmIsCorrectlyRoundedOutsideTheBound) {
  if (std::numeric_limits<long double>::digits < 64) {
    GTEST_SKIP() << "long double has no more precision than double here";
  }
  std::mt19937 random(1214);
  int checked = 0;
  auto check = [&checked](float x) {
    const long double reference = std::log10(static_cast<long double>(x));
    const float rounded = static_cast<float>(reference);
    const float ours = decimal_log(x);
    ++checked;
    if (ours == rounded) return true;
    const long double midpoint =
        (static_cast<long double>(ours) + static_cast<long double>(rounded)) / 2;
    const bool neighbours = std::nextafter(ours, rounded) == rounded;
    const bool near_midpoint =
        std::fabs(reference - midpoint) <= std::ldexp(std::fabs(reference), -49);
    EXPECT_TRUE(neighbours && near_midpoint)
        << "log10 of " << std::hexfloat << x << ": " << ours << ", correctly rounded " << rounded;
    return neighbours && near_midpoint;
  };
  // Every 97th float of the first decade above one, then random floats of the
  // whole range, subnormals included.
  for (float x = 1.0f; x < 10.0f; x = std::bit_cast<float>(std::bit_cast<std::uint32_t>(x) + 97)) {
    if (!check(x)) return;
  }
  for (int i = 0; i < 2000000; ++i) {
    if (!check(std::bit_cast<float>(static_cast<std::uint32_t>(random() % 0x7f800000u + 1u))))
      return;
  }
  EXPECT_GT(checked, 2000000);
}

}  // namespace
}  // namespace plyrupt
