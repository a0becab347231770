// The sine and cosine of ply angles in degrees: exact where the values are
// exact (multiples of 90, 30 and its relatives, 45), odd and even to the bit,
// periodic to the bit, and within an ulp of a long double reference elsewhere.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "plyrupt/laminate.h"

namespace plyrupt {
namespace {

std::uint64_t bits(double x) { return std::bit_cast<std::uint64_t>(x); }

// The distance of `value` from `reference`, in ulps of the double nearest to
// the reference.
long double ulps_from(double value, long double reference) {
  const double nearest = static_cast<double>(reference);
  const double next = std::nextafter(std::abs(nearest), std::numeric_limits<double>::infinity());
  const long double ulp = static_cast<long double>(next) - std::abs(nearest);
  return std::abs(static_cast<long double>(value) - reference) / ulp;
}

// sin and cos of `degrees` in long double. Near a zero of the sine or
// cosine, an angle of hundreds of degrees in radians would lose the relative
// accuracy the check needs, so the angle is first taken modulo 360 and to the
// nearest multiple of 90 (both exact in long double); only the rest, at most
// 45 degrees, goes into radians, with a 64-bit pi.
struct Reference {
  long double sine;
  long double cosine;
};
Reference reference(double degrees) {
  constexpr long double kPi = 3.14159265358979323846264338327950288L;
  const long double turn = std::fmod(std::abs(static_cast<long double>(degrees)), 360.0L);
  const long double quarters = std::round(turn / 90.0L);
  const long double radians = (turn - 90.0L * quarters) * (kPi / 180.0L);
  const long double s = std::sin(radians);
  const long double c = std::cos(radians);
  const long double sign = degrees < 0 ? -1.0L : 1.0L;
  switch (static_cast<int>(quarters) % 4) {
    case 1:
      return {sign * c, -s};
    case 2:
      return {-sign * s, -c};
    case 3:
      return {-sign * c, s};
    default:
      return {sign * s, c};
  }
}

TEST(SineCosineDegrees, MultiplesOfNinetyAreExactWithPositiveZeros) {
  const double kSine[] = {0.0, 1.0, 0.0, -1.0};
  const double kCosine[] = {1.0, 0.0, -1.0, 0.0};
  for (int k = 0; k <= 40; ++k) {
    const SineCosineDegrees value = sine_cosine_degrees(90.0 * k);
    EXPECT_EQ(bits(value.sine), bits(kSine[k % 4])) << 90 * k;
    EXPECT_EQ(bits(value.cosine), bits(kCosine[k % 4])) << 90 * k;
  }
  // Far out: 360·2^1014, 360·2^1015 and 360·2^1000 are whole turns; 10^22
  // leaves 280 (it is 0 modulo 40 and 1 modulo 9).
  for (double turns : {0x1.68p+1022, 0x1.68p+1023, 0x1.0p+1000 * 360.0}) {
    EXPECT_EQ(bits(sine_cosine_degrees(turns).sine), bits(0.0)) << turns;
    EXPECT_EQ(sine_cosine_degrees(turns).cosine, 1.0) << turns;
  }
  EXPECT_EQ(bits(sine_cosine_degrees(1e22).sine), bits(sine_cosine_degrees(280.0).sine));
  EXPECT_EQ(bits(sine_cosine_degrees(1e22).cosine), bits(sine_cosine_degrees(280.0).cosine));
}

TEST(SineCosineDegrees, SineIsOddAndCosineEvenToTheBit) {
  const double kAngles[] = {0.0,  1e-300, 1e-7, 0.1,    22.5,  30.0,  44.999999, 45.0,
                            60.0, 89.99,  90.0, 123.45, 180.0, 270.0, 359.99,    1e6 + 0.3,
                            1e15, 1e300,  -0.0, 7.0e-5, 135.0, 225.0, 315.0,     3.0e-200};
  for (double x : kAngles) {
    const SineCosineDegrees plus = sine_cosine_degrees(x);
    const SineCosineDegrees minus = sine_cosine_degrees(-x);
    EXPECT_EQ(bits(minus.sine), bits(-plus.sine)) << x;
    EXPECT_EQ(bits(minus.cosine), bits(plus.cosine)) << x;
  }
}

TEST(SineCosineDegrees, ExactValuesAreTheNearestDoubles) {
  const double half_root_three = std::sqrt(3.0) * 0.5;  // sqrt is correctly rounded
  const double half_root_two = std::sqrt(0.5);
  const struct {
    double degrees;
    double sine;
    double cosine;
  } kCases[] = {{30.0, 0.5, half_root_three},
                {60.0, half_root_three, 0.5},
                {45.0, half_root_two, half_root_two},
                {135.0, half_root_two, -half_root_two},
                {150.0, 0.5, -half_root_three},
                {210.0, -0.5, -half_root_three},
                {330.0, -0.5, half_root_three},
                {-30.0, -0.5, half_root_three},
                {-225.0, half_root_two, -half_root_two},
                {390.0, 0.5, half_root_three},
                {1e6 + 20.0, -half_root_three, 0.5}};  // 1000020 = 2777·360 + 300
  for (const auto& c : kCases) {
    const SineCosineDegrees value = sine_cosine_degrees(c.degrees);
    EXPECT_EQ(value.sine, c.sine) << c.degrees;
    EXPECT_EQ(value.cosine, c.cosine) << c.degrees;
  }
}

TEST(SineCosineDegrees, AddingWholeTurnsChangesNothing) {
  for (double x : {0.25, 22.5, 44.75, 91.0, 179.875, 333.125}) {  // x + 360·turns is exact
    const SineCosineDegrees base = sine_cosine_degrees(x);
    for (double turns : {1.0, 7.0, 1000.0, 123456789.0}) {
      const SineCosineDegrees shifted = sine_cosine_degrees(x + 360.0 * turns);  // exact sums
      EXPECT_EQ(bits(shifted.sine), bits(base.sine)) << x << " + " << turns << " turns";
      EXPECT_EQ(bits(shifted.cosine), bits(base.cosine)) << x << " + " << turns << " turns";
    }
  }
}

TEST(SineCosineDegrees, WithinAnUlpOfTheLongDoubleValue) {
  long double worst = 0.0L;
  double worst_at = 0.0;
  const auto check = [&](double x) {
    if (std::fmod(x, 90.0) == 0.0) return;  // exact values, checked above
    const SineCosineDegrees value = sine_cosine_degrees(x);
    const Reference exact = reference(x);
    for (const auto& [got, want] :
         {std::pair{value.sine, exact.sine}, std::pair{value.cosine, exact.cosine}}) {
      const long double error = ulps_from(got, want);
      if (error > worst) {
        worst = error;
        worst_at = x;
      }
    }
  };
  for (int k = -72000; k <= 72000; ++k) check(k * 0.01);  // -720 to 720 degrees
  for (int k = 1; k <= 2000; ++k) {
    check(k * 1e-5);
    check(45.0 - k * 1e-9);
    check(k * 12345.678901);
    check(std::ldexp(1.0 + k * 0x1p-20, k % 1000));
  }
  for (double x : {1e-300, 1e-150, 5e-324, 0x1p-200, 0x1.8p-201, 1e300, 1.7976931348623157e308}) {
    check(x);
  }
  // The promise is an ulp; the kernel keeps its errors far below the last
  // rounding, so the worst case stays near half an ulp (0.504 measured), and
  // the bound is set there to catch a coarser kernel.
  EXPECT_LT(worst, 0.52L) << "worst at " << worst_at;
  RecordProperty("worst_ulps", std::to_string(static_cast<double>(worst)));
}

TEST(SineCosineDegrees, NotFiniteGivesNotANumber) {
  for (double x :
       {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN()}) {
    const SineCosineDegrees value = sine_cosine_degrees(x);
    EXPECT_TRUE(std::isnan(value.sine)) << x;
    EXPECT_TRUE(std::isnan(value.cosine)) << x;
  }
}

}  // namespace
}  // namespace plyrupt
