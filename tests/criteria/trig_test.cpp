// sine_cosine() against MPFR's correctly rounded sine and cosine on a sample
// that holds every angle the program itself evaluates (the envelope's 361
// angles, every angle typed with two decimals from -360 to 360 degrees), the
// edges of the float range, the arguments whose rounding the double
// evaluation alone cannot decide, and a few million random floats. The whole
// range is proved by `make verify-trig`; this catches a broken build or edit
// in seconds. The double evaluation's error bound, on which that proof
// rests, is measured on the sample too.
#include "criteria/trig.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "criteria/trig_hard_cases.h"
#include "criteria/trig_kernel.h"
#include "outside_tool.h"
#include "plyrupt/criteria.h"

#ifdef PLYRUPT_HAVE_MPFR
#include "mpfr_reference.h"
#endif

namespace plyrupt {
namespace {

bool same(float a, float b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

std::string describe(float x, const char* function, float ours, float expected) {
  char text[160];
  std::snprintf(text, sizeof text, "%s(%a) = %a, correctly rounded %a\n", function,
                static_cast<double>(x), static_cast<double>(ours), static_cast<double>(expected));
  return text;
}

#ifdef PLYRUPT_HAVE_MPFR

std::vector<float> with_both_signs(const std::vector<float>& magnitudes) {
  std::vector<float> both;
  for (float m : magnitudes) {
    both.push_back(m);
    both.push_back(-m);
  }
  return both;
}

// The angles of the envelope rows, as the envelope analysis steps them.
std::vector<float> envelope_angles() {
  std::vector<float> angles;
  for (const EnvelopeRow& row :
       envelope(Criterion::kMaxStress, Load::uniaxial_x(), {1.0f, 1.0f, 1.0f, 1.0f, 1.0f})) {
    angles.push_back(row.theta_radians);
  }
  return angles;
}

// -360.00 to 360.00 degrees in steps of 0.01 as typed, read as the float
// nearest to the decimal text, then converted as the program converts them.
std::vector<float> typed_degree_angles() {
  std::vector<float> angles;
  for (int hundredths = -36000; hundredths <= 36000; ++hundredths) {
    char text[16];
    const int length = std::snprintf(text, sizeof text, "%s%d.%02d", hundredths < 0 ? "-" : "",
                                     std::abs(hundredths) / 100, std::abs(hundredths) % 100);
    float degrees = 0.0f;
    std::from_chars(text, text + length, degrees);
    angles.push_back(radians_from_degrees(degrees));
  }
  return angles;
}

// Every power of two, the smallest and largest subnormals and an even spread
// between them, the 4096 largest finite floats, both infinities and a NaN.
std::vector<float> range_edges() {
  std::vector<float> magnitudes;
  for (int k = -149; k <= 127; ++k) magnitudes.push_back(std::ldexp(1.0f, k));
  for (std::uint32_t bits = 1; bits < 0x800000u; bits += 4093) {
    magnitudes.push_back(std::bit_cast<float>(bits));
  }
  magnitudes.push_back(std::bit_cast<float>(0x7fffffu));
  for (std::uint32_t bits = 0x7f7fffffu - 4095; bits <= 0x7f7fffffu; ++bits) {
    magnitudes.push_back(std::bit_cast<float>(bits));
  }
  magnitudes.push_back(0.0f);
  magnitudes.push_back(INFINITY);
  magnitudes.push_back(NAN);
  return with_both_signs(magnitudes);
}

// The floats around the points where the reduction changes method or
// quadrant (the largest floats below pi/4, 3pi/4 and 5pi/4: 0x3f490fda,
// 0x4016cbe3, 0x407b53d1, found from pi to 60 digits) and around the floats
// nearest pi/2 and pi (0x3fc90fdb, 0x40490fdb), where the reduced angle is
// smallest and a slip in the reduction shows most.
std::vector<float> reduction_boundaries() {
  std::vector<float> magnitudes;
  for (std::uint32_t centre : {0x3f490fdau, 0x3fc90fdbu, 0x4016cbe3u, 0x40490fdbu, 0x407b53d1u}) {
    for (std::uint32_t bits = centre - 256; bits <= centre + 256; ++bits) {
      magnitudes.push_back(std::bit_cast<float>(bits));
    }
  }
  return with_both_signs(magnitudes);
}

std::vector<float> hard_case_arguments() {
  std::vector<float> magnitudes;
  for (const TrigHardCase& entry : kTrigHardCases) {
    magnitudes.push_back(std::bit_cast<float>(entry.magnitude_bits));
  }
  return with_both_signs(magnitudes);
}

// Uniformly random bit patterns (NaNs included), then uniformly random
// angles in [-4, 4], where the program's own angles lie.
std::vector<float> random_arguments(std::size_t count) {
  std::mt19937 generator(20261214);
  std::vector<float> sample;
  std::uniform_int_distribution<std::uint32_t> any_bits;
  for (std::size_t i = 0; i < count / 2; ++i)
    sample.push_back(std::bit_cast<float>(any_bits(generator)));
  std::uniform_real_distribution<float> small(-4.0f, 4.0f);
  for (std::size_t i = 0; i < count / 2; ++i) sample.push_back(small(generator));
  return sample;
}

// Every argument's sine and cosine, bit for bit (any NaN for any NaN).
void expect_correctly_rounded(const std::vector<float>& sample) {
  std::string failures;
  int failed = 0;
  for (float x : sample) {
    const SineCosine ours = sine_cosine(x);
    const auto [sine, cosine] = mpfr_sine_cosine(x);
    if (!same(ours.sine, sine) && ++failed <= 10) failures += describe(x, "sin", ours.sine, sine);
    if (!same(ours.cosine, cosine) && ++failed <= 10) {
      failures += describe(x, "cos", ours.cosine, cosine);
    }
  }
  EXPECT_EQ(failed, 0) << "of " << sample.size() << " arguments; the first:\n" << failures;
}

// The double evaluation stays within its stated bound of the exact value.
void expect_within_bound(const std::vector<float>& sample) {
  double worst = 0.0;
  float worst_argument = 0.0f;
  for (float x : sample) {
    if (!std::isfinite(x) || x == 0.0f) continue;
    const SineCosineApprox approx = sine_cosine_approx(x);
    const double error = std::max(mpfr_sine_relative_error(x, approx.sine),
                                  mpfr_cosine_relative_error(x, approx.cosine));
    if (error > worst) {
      worst = error;
      worst_argument = x;
    }
  }
  EXPECT_LE(worst, kSineCosineRelativeError) << "at x = " << std::hexfloat << worst_argument;
}

TEST(SineCosineTest, EnvelopeAnglesAreCorrectlyRounded) {
  const std::vector<float> angles = envelope_angles();
  ASSERT_EQ(angles.size(), kEnvelopeRows);
  expect_correctly_rounded(angles);
  expect_within_bound(angles);
}

TEST(SineCosineTest, TypedDegreeAnglesAreCorrectlyRounded) {
  const std::vector<float> angles = typed_degree_angles();
  ASSERT_EQ(angles.size(), 72001u);
  expect_correctly_rounded(angles);
  expect_within_bound(angles);
}

TEST(SineCosineTest, EdgesOfTheFloatRangeAreCorrectlyRounded) {
  expect_correctly_rounded(range_edges());
  expect_within_bound(range_edges());
}

TEST(SineCosineTest, ArgumentsWhereTheReductionChangesAreCorrectlyRounded) {
  expect_correctly_rounded(reduction_boundaries());
  expect_within_bound(reduction_boundaries());
}

TEST(SineCosineTest, ArgumentsTheDoubleValueCannotDecideAreCorrectlyRounded) {
  expect_correctly_rounded(hard_case_arguments());
  expect_within_bound(hard_case_arguments());
}

TEST(SineCosineTest, RandomArgumentsAreCorrectlyRounded) {
  const std::vector<float> sample = random_arguments(2'000'000);
  expect_correctly_rounded(sample);
  expect_within_bound(std::vector<float>(sample.begin(), sample.begin() + 50'000));
  expect_within_bound(std::vector<float>(sample.end() - 50'000, sample.end()));
}

#else

TEST(SineCosineTest, NeedsMpfr) { test::outside_tool_present("", "MPFR", "libmpfr-dev"); }

#endif

// The arguments where the double evaluation alone rounds to the wrong float
// and only the table of hard cases gives the right one: the sine of
// 9830.39844 and the cosines of 2.86165081e+15, 1.10046776e+19 and
// 1.72699834e+20. The expected floats are written out here rather than
// taken from that table, so an entry lost from it shows. They were worked
// out in 400-digit decimal arithmetic (pi from Machin's formula, the
// argument reduced modulo 2pi, the Taylor series of both), then the nearest
// float chosen by comparing the exact distances to it and its neighbours.
TEST(SineCosineTest, ArgumentsOnlyTheHardCaseTableRoundsCorrectly) {
  const struct {
    std::uint32_t magnitude_bits;
    float sine;  // of the positive argument
    float cosine;
  } kCases[] = {
      {0x46199998, -0x1.63f4bap-2f, -0x1.e01216p-1f},  // 9830.39844
      {0x5922aa80, -0x1.b0ea44p-1f, 0x1.115d7ep-1f},   // 2.86165081e+15
      {0x5f18b878, 0x1.5ac1eep-4f, 0x1.fe2976p-1f},    // 1.10046776e+19
      {0x6115cb11, -0x1.f983c2p-3f, 0x1.f0285ep-1f},   // 1.72699834e+20
  };
  for (const auto& c : kCases) {
    for (const float sign : {1.0f, -1.0f}) {
      const float x = sign * std::bit_cast<float>(c.magnitude_bits);
      const SineCosine got = sine_cosine(x);
      EXPECT_TRUE(same(got.sine, sign * c.sine)) << describe(x, "sin", got.sine, sign * c.sine);
      EXPECT_TRUE(same(got.cosine, c.cosine)) << describe(x, "cos", got.cosine, c.cosine);
    }
  }
}

// What IEEE arithmetic and the definitions fix, without MPFR: the signs of
// zero, NaN for what has no sine, exact values and symmetry.
TEST(SineCosineTest, SpecialArguments) {
  const SineCosine plus_zero = sine_cosine(0.0f);
  const SineCosine minus_zero = sine_cosine(-0.0f);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(plus_zero.sine), 0x00000000u);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(minus_zero.sine), 0x80000000u);
  EXPECT_EQ(plus_zero.cosine, 1.0f);
  EXPECT_EQ(minus_zero.cosine, 1.0f);
  for (float x : {INFINITY, -INFINITY, NAN, -NAN}) {
    const SineCosine result = sine_cosine(x);
    EXPECT_TRUE(std::isnan(result.sine)) << x;
    EXPECT_TRUE(std::isnan(result.cosine)) << x;
  }
  // sin x = x - x³/6 + ... rounds to x itself wherever x³/6 is below half
  // an ulp of x, which holds for every |x| below 2^-12.
  for (float x : {0x1p-149f, 0x1.fffffcp-127f, 0x1p-126f, 1e-20f, 0x1p-13f}) {
    EXPECT_EQ(sine_cosine(x).sine, x);
    EXPECT_EQ(sine_cosine(-x).sine, -x);
    EXPECT_EQ(sine_cosine(x).cosine, 1.0f);
  }
}

}  // namespace
}  // namespace plyrupt
