#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "criteria_test_support.h"
#include "plyrupt/criteria.h"

namespace plyrupt {
namespace {

using test::kAllCriteria;
using test::kReference;
using test::radians;

void expect_same_bits(FailurePair got, FailurePair want, const char* what) {
  EXPECT_EQ(std::bit_cast<std::uint32_t>(got.positive), std::bit_cast<std::uint32_t>(want.positive))
      << what;
  EXPECT_EQ(std::bit_cast<std::uint32_t>(got.negative), std::bit_cast<std::uint32_t>(want.negative))
      << what;
}

// The single-angle analysis is the three uniaxial loads of failure_pair, bit
// for bit, in the order SIGxx, SIGyy, TAUxy.
TEST(SingleAngle, IsTheThreeUniaxialLoads) {
  for (Criterion criterion : kAllCriteria) {
    for (float degrees : {-90.0f, -89.4f, -30.0f, 0.0f, 17.3f, 45.0f, 90.0f}) {
      const float theta = radians(degrees);
      const SingleAngleFailure got = single_angle(criterion, theta, kReference);
      expect_same_bits(got.sig_xx, failure_pair(criterion, theta, Load::uniaxial_x(), kReference),
                       "SIGxx");
      expect_same_bits(got.sig_yy, failure_pair(criterion, theta, Load::uniaxial_y(), kReference),
                       "SIGyy");
      expect_same_bits(got.tau_xy, failure_pair(criterion, theta, Load::shear(), kReference),
                       "TAUxy");
    }
  }
}

// At 0 degrees the loads are the fibre-axis stresses themselves; for maximum
// stress the magnitudes are the strengths: 1500/1200 along, 40/200 across,
// 70 in shear (the reference ply).
TEST(SingleAngle, MaximumStressAtZeroDegreesIsTheStrengths) {
  const SingleAngleFailure got = single_angle(Criterion::kMaxStress, 0.0f, kReference);
  EXPECT_FLOAT_EQ(got.sig_xx.positive, kReference.sig11_plus);
  EXPECT_FLOAT_EQ(got.sig_xx.negative, kReference.sig11_minus);
  EXPECT_FLOAT_EQ(got.sig_yy.positive, kReference.sig22_plus);
  EXPECT_FLOAT_EQ(got.sig_yy.negative, kReference.sig22_minus);
  EXPECT_FLOAT_EQ(got.tau_xy.positive, kReference.tau12);
  EXPECT_FLOAT_EQ(got.tau_xy.negative, kReference.tau12);
}

// The six results of the reference ply against hand-worked values, to five
// significant digits.
TEST(SingleAngle, EveryCriterionAgainstHandWorkedValues) {
  const struct {
    Criterion criterion;
    float degrees;
    double results[6];  // SIGxx(+), SIGxx(-), SIGyy(+), SIGyy(-), TAUxy(+), TAUxy(-)
  } kCases[] = {
      {Criterion::kMaxStress, 0.0f, {1500, 1200, 40, 200, 70, 70}},
      {Criterion::kTsaiHill, 0.0f, {1500, 1200, 40, 200, 70, 70}},
      {Criterion::kTsaiWu, 0.0f, {1500, 1200, 40, 200, 70, 70}},
      // Maximum stress at 30 degrees, SIGyy and TAUxy by hand:
      // SIGyy gives 40 / 0.75 and 70 / 0.4330; TAUxy 70 / 0.5 and 40 / 0.8660.
      {Criterion::kMaxStress, 30.0f, {160.0, 161.66, 53.333, 161.66, 140.00, 46.188}},
      {Criterion::kTsaiHill, 30.0f, {113.60, 157.94, 50.652, 138.35, 119.15, 43.819}},
      {Criterion::kTsaiWu, 30.0f, {104.57, 213.32, 49.393, 189.13, 157.31, 41.978}},
      {Criterion::kTsaiHill, 45.0f, {0, 0, 0, 0, 196.54, 39.956}},
      {Criterion::kTsaiWu, 45.0f, {0, 0, 0, 0, 189.94, 39.322}},
      {Criterion::kTsaiWu, -30.0f, {0, 0, 0, 0, 41.978, 157.31}},
      {Criterion::kMaxStress, 90.0f, {40.0, 200.0, 1500, 1200, 70, 70}},
      {Criterion::kTsaiWu, 90.0f, {40, 200, 1500, 1200, 70, 70}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(::testing::Message()
                 << test::criterion_name(c.criterion) << " at " << c.degrees << " degrees");
    const SingleAngleFailure got = single_angle(c.criterion, radians(c.degrees), kReference);
    const float results[6] = {got.sig_xx.positive, got.sig_xx.negative, got.sig_yy.positive,
                              got.sig_yy.negative, got.tau_xy.positive, got.tau_xy.negative};
    for (std::size_t i = 0; i < 6; ++i) {
      if (c.results[i] == 0) continue;  // no worked value
      EXPECT_NEAR(results[i], c.results[i], 1e-4 * c.results[i]) << "result " << i + 1;
    }
  }
}

}  // namespace
}  // namespace plyrupt
