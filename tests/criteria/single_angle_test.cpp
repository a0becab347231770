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

}  // namespace
}  // namespace plyrupt
