// sin x and cos x of a float x in double precision. The argument is reduced
// exactly enough for any float, x = N·pi/2 + r with |r| <= pi/4, and the
// Taylor series of sin r and cos r are summed far enough that what they leave
// out is below 2^-62 of the value. docs/numerics.md bounds every error.
#include "criteria/trig_kernel.h"

#include <bit>
#include <cstdint>
#include <limits>

namespace plyrupt {

namespace {

// GCC's and Clang's 128-bit integers (__extension__ keeps -Wpedantic quiet).
__extension__ typedef unsigned __int128 Uint128;
__extension__ typedef __int128 Int128;

// The bits of 2/pi, with 32 zero bits in front: this 320-bit integer is
// floor(2/pi · 2^288). Bit i of it (from the top, i = 0 first) has the weight
// 2^(31 - i) in 2/pi.
constexpr std::uint64_t kTwoOverPi[5] = {0x00000000a2f9836eULL, 0x4e441529fc2757d1ULL,
                                         0xf534ddc0db629599ULL, 0x3c439041fe5163abULL,
                                         0xdebbc561b7246e3aULL};

// floor(pi/2 · 2^63).
constexpr std::uint64_t kHalfPiFixed = 0xc90fdaa22168c234ULL;

// |x| up to the largest float below pi/4 needs no reduction.
constexpr std::uint32_t kLargestUnreduced = 0x3f490fda;  // 0.78539812f

// Up to the largest floats below 3pi/4 and 5pi/4, |x| is reduced by pi/2 and
// by pi in double arithmetic (reduce_near()).
constexpr std::uint32_t kLargestNearHalfPi = 0x4016cbe3;  // 2.3561943f
constexpr std::uint32_t kLargestNearPi = 0x407b53d1;      // 3.9269907f

// pi/2 as the double nearest to it plus the double nearest to the rest; the
// rest's own error is below 2^-109.
constexpr double kHalfPiHigh = 0x1.921fb54442d18p+0;
constexpr double kHalfPiLow = 0x1.1a62633145c07p-54;

// 1/n!, each the double nearest to it (n! is exact in double up to 18!, so
// the one division rounds once).
constexpr double inverse_factorial(int n) {
  double factorial = 1.0;
  for (int i = 2; i <= n; ++i) factorial *= i;
  return 1.0 / factorial;
}

// p0 + p1·z + ... + p7·z^7 with z2 = z², z4 = z⁴. The leading coefficient
// is added last, to a sum at most 6 % of it, so the value carries little more
// than that one rounding; the pairs and powers before it are independent of
// each other, which keeps the chain of dependent operations short.
double polynomial(const double (&p)[8], double z, double z2, double z4) {
  const double e23 = p[2] + p[3] * z;
  const double e45 = p[4] + p[5] * z;
  const double e67 = p[6] + p[7] * z;
  const double e47 = e45 + z2 * e67;
  const double rest = p[1] * z + (z2 * e23 + z4 * e47);
  return p[0] + rest;
}

// sin r - r over r³ as a polynomial in z = r²: -1/3! + z/5! - ... + z^7/17!.
// The first term left out, r^19/19!, is below 2^-62.8 of sin r for |r| <= pi/4.
constexpr double kSineTail[8] = {
    -inverse_factorial(3),  inverse_factorial(5),  -inverse_factorial(7),  inverse_factorial(9),
    -inverse_factorial(11), inverse_factorial(13), -inverse_factorial(15), inverse_factorial(17)};

// cos r - 1 over r² as a polynomial in z = r²: -1/2! + z/4! - ... + z^7/16!.
// The first term left out, r^18/18!, is below 2^-58.3 of cos r for |r| <= pi/4.
constexpr double kCosineTail[8] = {
    -inverse_factorial(2),  inverse_factorial(4),  -inverse_factorial(6),  inverse_factorial(8),
    -inverse_factorial(10), inverse_factorial(12), -inverse_factorial(14), inverse_factorial(16)};

// 2^k as a double, for the k a reduction can need (far inside the normal range).
double power_of_two(int k) {
  return std::bit_cast<double>(static_cast<std::uint64_t>(1023 + k) << 52);
}

// x = N·pi/2 + r for a finite |x| >= pi/4, given by its float bits: `quadrant`
// is N mod 4 and r is returned with a relative error of at most 2^-53 + 2^-60.
//
// |x| = m·2^e with m the 24-bit significand. With the bits of 2/pi from the
// one of weight 2^(1-e) on, 2^(e-2)·2/pi = I + W/2^128 + d (I an integer, W a
// 128-bit integer, 0 <= d < 2^-128), and |x|·2/pi = 4·m·I + m·W/2^126 + 4·m·d.
// The first term is a multiple of 4 and drops out of the quadrant; the second
// is taken modulo 4 exactly in 128-bit integers; the third is below 2^-100.
// So x·2/pi mod 4 comes out to 2^-100 whatever the size of x, and the
// fraction f = x·2/pi - N, whose magnitude is at least 2^-40 for every float
// (the proof checks it), keeps a relative error below 2^-60.
double reduce(std::uint32_t magnitude_bits, unsigned& quadrant) {
  const int biased_exponent = static_cast<int>(magnitude_bits >> 23);  // 126..254
  const std::uint64_t significand = (magnitude_bits & 0x7fffffu) | 0x800000u;
  // e = biased_exponent - 150; the window starts at the bit of weight
  // 2^(1-e), which is bit e + 30 of kTwoOverPi.
  const int start = biased_exponent - 120;  // 6..134
  const int word = start >> 6;
  const int shift = start & 63;
  std::uint64_t high = kTwoOverPi[word];
  std::uint64_t low = kTwoOverPi[word + 1];
  if (shift != 0) {
    high = (high << shift) | (kTwoOverPi[word + 1] >> (64 - shift));
    low = (low << shift) | (kTwoOverPi[word + 2] >> (64 - shift));
  }
  // m·W modulo 2^128: |x|·2/pi mod 4 in units of 2^-126.
  const Uint128 product =
      static_cast<Uint128>(significand) * low + (static_cast<Uint128>(significand * high) << 64);
  // N, the nearest integer, modulo 4; the fraction as a signed count of 2^-126.
  const Uint128 nearest = (product + (static_cast<Uint128>(1) << 125)) >> 126;
  quadrant = static_cast<unsigned>(nearest) & 3u;
  const Int128 fraction = static_cast<Int128>(product - (nearest << 126));

  Uint128 magnitude =
      fraction < 0 ? -static_cast<Uint128>(fraction) : static_cast<Uint128>(fraction);
  if (magnitude == 0) return 0.0;
  // r = f·pi/2: the fraction's leading 64 bits times those of pi/2, each
  // truncation below 2^-62 relative, then one rounding to double.
  const std::uint64_t upper = static_cast<std::uint64_t>(magnitude >> 64);
  const int leading_zeros = upper != 0
                                ? std::countl_zero(upper)
                                : 64 + std::countl_zero(static_cast<std::uint64_t>(magnitude));
  magnitude <<= leading_zeros;
  const Uint128 scaled =
      static_cast<Uint128>(static_cast<std::uint64_t>(magnitude >> 64)) * kHalfPiFixed;
  const double r = static_cast<double>(static_cast<std::uint64_t>(scaled >> 64)) *
                   power_of_two(-61 - leading_zeros);
  return fraction < 0 ? -r : r;
}

// r = |x| - N·pi/2 for N = 1 or 2, the float |x| between pi/4 and 5pi/4.
// N times kHalfPiHigh is exact (N is a power of two), and so is |x| minus it,
// since |x| lies between half and twice that (Sterbenz); subtracting N times
// kHalfPiLow rounds once. With |r| >= 2^-25 for every float in this range,
// the relative error of r stays below 2^-53 + 2^-82, inside the bound that
// reduce() gives.
double reduce_near(float magnitude, unsigned quadrant) {
  const double n = static_cast<double>(quadrant);
  return (static_cast<double>(magnitude) - n * kHalfPiHigh) - n * kHalfPiLow;
}

}  // namespace

SineCosineApprox sine_cosine_approx(float radians) {
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(radians);
  const std::uint32_t magnitude_bits = bits & 0x7fffffffu;
  if (magnitude_bits >= 0x7f800000u) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    return {nan, nan};
  }

  unsigned quadrant = 0;
  double r = 0.0;
  if (magnitude_bits <= kLargestUnreduced) {
    r = static_cast<double>(std::bit_cast<float>(magnitude_bits));
  } else if (magnitude_bits <= kLargestNearPi) {
    quadrant = magnitude_bits <= kLargestNearHalfPi ? 1u : 2u;
    r = reduce_near(std::bit_cast<float>(magnitude_bits), quadrant);
  } else {
    r = reduce(magnitude_bits, quadrant);
  }

  const double z = r * r;
  const double z2 = z * z;
  const double z4 = z2 * z2;
  const double sine_r = r + r * (z * polynomial(kSineTail, z, z2, z4));
  const double cosine_r = 1.0 + z * polynomial(kCosineTail, z, z2, z4);

  // sin and cos of N·pi/2 + r: the odd quadrants exchange them, the sine is
  // negative in quadrants 2 and 3, the cosine in 1 and 2; then the sine takes
  // the sign of x. Chosen without branches: the quadrant of a random angle is
  // unpredictable.
  const bool exchange = (quadrant & 1u) != 0;
  const double sine = exchange ? cosine_r : sine_r;
  const double cosine = exchange ? sine_r : cosine_r;
  const std::uint64_t sine_sign = static_cast<std::uint64_t>(((quadrant >> 1) ^ (bits >> 31)) & 1u)
                                  << 63;
  const std::uint64_t cosine_sign = static_cast<std::uint64_t>(((quadrant + 1u) >> 1) & 1u) << 63;
  SineCosineApprox result{
      std::bit_cast<double>(std::bit_cast<std::uint64_t>(sine) ^ sine_sign),
      std::bit_cast<double>(std::bit_cast<std::uint64_t>(cosine) ^ cosine_sign)};
  return result;
}

}  // namespace plyrupt
