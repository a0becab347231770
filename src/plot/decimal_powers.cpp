#include "plot/decimal_powers.h"

#include <bit>
#include <cstdint>
#include <iterator>
#include <limits>

namespace plyrupt {
namespace {

// 10^0 to 10^38, each the float the compiler rounds the constant to.
constexpr float kPowersOfTen[] = {
    1e0f,  1e1f,  1e2f,  1e3f,  1e4f,  1e5f,  1e6f,  1e7f,  1e8f,  1e9f,  1e10f, 1e11f, 1e12f,
    1e13f, 1e14f, 1e15f, 1e16f, 1e17f, 1e18f, 1e19f, 1e20f, 1e21f, 1e22f, 1e23f, 1e24f, 1e25f,
    1e26f, 1e27f, 1e28f, 1e29f, 1e30f, 1e31f, 1e32f, 1e33f, 1e34f, 1e35f, 1e36f, 1e37f, 1e38f,
};
constexpr int kGreatestPower = static_cast<int>(std::size(kPowersOfTen)) - 1;

// ln 2 and log10 e, the doubles nearest them.
constexpr double kLn2 = 0.6931471805599453;
constexpr double kLog10E = 0.4342944819032518;
constexpr double kSqrt2 = 1.4142135623730951;

// ln m for m in [sqrt(1/2), sqrt(2)] by the series
//   ln m = 2 (s + s^3/3 + s^5/5 + ...),  s = (m - 1) / (m + 1),
// where |s| <= 0.1716 and s^2 <= 0.0295: after twelve terms the rest is
// below 0.0295^12 / 25 < 2^-63 of s, far under the rounding of the sum.
// m - 1 is exact there; the division and the sum add a few units in the
// last place of a double.
double log_near_one(double m) {
  const double s = (m - 1.0) / (m + 1.0);
  const double s2 = s * s;
  constexpr int kTerms = 12;
  double sum = 1.0 / (2.0 * kTerms - 1.0);
  for (int k = kTerms - 2; k >= 0; --k) sum = sum * s2 + 1.0 / (2.0 * k + 1.0);
  return 2.0 * s * sum;
}

}  // namespace

float power_of_ten(int power) {
  const int magnitude = power < 0 ? -power : power;
  const float positive =
      magnitude > kGreatestPower ? std::numeric_limits<float>::infinity() : kPowersOfTen[magnitude];
  return power < 0 ? 1.0f / positive : positive;
}

float decimal_log(float value) {
  if (value != value || value < 0.0f) return std::numeric_limits<float>::quiet_NaN();
  if (value == 0.0f) return -std::numeric_limits<float>::infinity();
  if (value == std::numeric_limits<float>::infinity()) return value;
  // value = m 2^e with m in [sqrt(1/2), sqrt(2)), read from the bits of the
  // double, where every float, subnormal ones too, is a normal number.
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(static_cast<double>(value));
  constexpr std::uint64_t kFraction = (std::uint64_t{1} << 52) - 1;
  constexpr std::uint64_t kExponentOfOne = std::uint64_t{1023} << 52;
  int exponent = static_cast<int>(bits >> 52) - 1023;
  double m = std::bit_cast<double>((bits & kFraction) | kExponentOfOne);
  if (m >= kSqrt2) {
    m /= 2.0;
    ++exponent;
  }
  // ln value = e ln 2 + ln m, where the two terms never cancel to less than
  // half the larger one (ln m lies within +-ln(2)/2).
  const double natural = static_cast<double>(exponent) * kLn2 + log_near_one(m);
  return static_cast<float>(natural * kLog10E);
}

}  // namespace plyrupt
