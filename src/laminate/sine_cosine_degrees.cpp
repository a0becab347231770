// The sine and cosine of an angle in degrees, from arithmetic alone.
//
// The angle is reduced in degrees, exactly: |x| modulo 360 by subtracting
// 360·2^k for k from the largest that fits down to 0 (each subtraction is
// exact), then to r = |x| - 90·q with |r| <= 45 (exact again). Only r is
// turned into radians, t = r·pi/180 as a double-double, and sin t and cos t
// are their Taylor series, the leading terms in double-double and the rest,
// below 1/120 of the value, in double. Every error before the last rounding
// is a small fraction of an ulp, so each result is within an ulp of the
// exact value and is the nearest double for all but a few arguments in ten
// thousand (the tests measure 0.504 ulp at worst).
#include <cmath>
#include <limits>

#include "laminate/double_double.h"
#include "plyrupt/laminate.h"

namespace plyrupt {
namespace {

// pi/180 as the double nearest to it plus the double nearest to the rest.
constexpr DoubleDouble kRadiansPerDegree = {0x1.1df46a2529d39p-6, 0x1.5c1d8becdd291p-62};

// Below this many degrees the next terms of the series are smaller than the
// first by a factor below 2^-400: the sine is r·pi/180, rounded once, and the
// cosine is 1. (The series' exact products would also leave the normal range
// further down.)
constexpr double kTinyDegrees = 0x1p-200;

// 1/n!, each the double nearest to it (n! is exact in double up to 18!, so
// the one division rounds once).
constexpr double inverse_factorial(int n) {
  double factorial = 1.0;
  for (int i = 2; i <= n; ++i) factorial *= i;
  return 1.0 / factorial;
}

// 1/6 and 1/24 as the doubles nearest to them plus the doubles nearest to
// the rest.
constexpr DoubleDouble kSixth = {1.0 / 6.0, 0x1.5555555555555p-57};
constexpr DoubleDouble kTwentyFourth = {1.0 / 24.0, 0x1.5555555555555p-59};

// (sin t - t + t³/6)/t⁵ and (cos t - 1 + t²/2 - t⁴/24)/t⁶ as polynomials in
// z = t²: 1/5! - z/7! + ... + z^7/19! and -1/6! + z/8! - ... - z^6/18!. The
// first terms left out, t^21/21! and t^20/20!, are below 2^-70 of the value
// for |t| <= pi/4.
constexpr double kSineRest[] = {
    inverse_factorial(5),  -inverse_factorial(7),  inverse_factorial(9),  -inverse_factorial(11),
    inverse_factorial(13), -inverse_factorial(15), inverse_factorial(17), -inverse_factorial(19)};
constexpr double kCosineRest[] = {
    -inverse_factorial(6),  inverse_factorial(8),  -inverse_factorial(10), inverse_factorial(12),
    -inverse_factorial(14), inverse_factorial(16), -inverse_factorial(18)};

template <std::size_t N>
double horner(const double (&coefficients)[N], double z) {
  double value = coefficients[N - 1];
  for (std::size_t i = N - 1; i-- > 0;) value = coefficients[i] + z * value;
  return value;
}

// |x| modulo 360, exactly, for a finite x >= 0.
double reduce_full_turns(double x) {
  constexpr double kTurn = 360.0;
  if (x < kTurn) return x;
  double step = kTurn;
  while (step <= x * 0.5) step *= 2.0;  // the largest 360·2^k <= x
  // x < 2·step throughout, so x - step is exact (Sterbenz) and below step.
  for (; step >= kTurn; step *= 0.5) {
    if (x >= step) x -= step;
  }
  return x;
}

// sin and cos of r degrees, 0 <= r <= 45.
SineCosineDegrees kernel(double r) {
  if (r < kTinyDegrees) {
    return {r * kRadiansPerDegree.hi, 1.0};
  }
  const DoubleDouble product = two_product(r, kRadiansPerDegree.hi);
  const DoubleDouble t = fast_two_sum(product.hi, product.lo + r * kRadiansPerDegree.lo);
  const DoubleDouble z = multiply(t, t);

  // sin t = t + t·z·(-1/6 + z·rest)
  const DoubleDouble sine_inner =
      add({-kSixth.hi, -kSixth.lo}, {z.hi * horner(kSineRest, z.hi), 0.0});
  const DoubleDouble sine = add(t, multiply(multiply(t, z), sine_inner));

  // cos t = 1 + z·(-1/2 + z·(1/24 + z·rest))
  const DoubleDouble cosine_inner = add(kTwentyFourth, {z.hi * horner(kCosineRest, z.hi), 0.0});
  const DoubleDouble cosine_middle = add({-0.5, 0.0}, multiply(z, cosine_inner));
  const DoubleDouble cosine = add({1.0, 0.0}, multiply(z, cosine_middle));
  return {sine.hi + sine.lo, cosine.hi + cosine.lo};
}

}  // namespace

SineCosineDegrees sine_cosine_degrees(double degrees) {
  const bool negative = std::signbit(degrees);
  const double magnitude = negative ? -degrees : degrees;
  if (!(magnitude <= std::numeric_limits<double>::max())) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    return {nan, nan};
  }
  const double x = reduce_full_turns(magnitude);
  // x = 90·q + r with |r| <= 45; each subtraction is exact (Sterbenz).
  double r = x;
  int quadrant = 0;
  if (x > 315.0) {
    r = x - 360.0;
  } else if (x > 225.0) {
    r = x - 270.0;
    quadrant = 3;
  } else if (x > 135.0) {
    r = x - 180.0;
    quadrant = 2;
  } else if (x > 45.0) {
    r = x - 90.0;
    quadrant = 1;
  }
  // The kernel is odd in the sine and even in the cosine: evaluate it at |r|.
  const bool r_negative = r < 0.0;
  const SineCosineDegrees k = kernel(r_negative ? -r : r);
  const double s = r_negative ? -k.sine : k.sine;
  const double c = k.cosine;
  double sine = s;
  double cosine = c;
  switch (quadrant) {
    case 1:
      sine = c;
      cosine = -s;
      break;
    case 2:
      sine = -s;
      cosine = -c;
      break;
    case 3:
      sine = -c;
      cosine = s;
      break;
    default:
      break;
  }
  // An exact zero is +0 at this point; the sign of the angle is applied last,
  // so that sin(-x) = -sin(x) to the bit.
  sine += 0.0;
  cosine += 0.0;
  return {negative ? -sine : sine, cosine};
}

}  // namespace plyrupt
