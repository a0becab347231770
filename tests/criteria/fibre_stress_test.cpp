#include "criteria/fibre_stress.h"

#include <gtest/gtest.h>

#include "criteria_test_support.h"

namespace plyrupt {
namespace {

using test::kPi;
using test::radians;

TEST(FibreStress, ZeroAngleLeavesTheStateUnchanged) {
  const StressState states[] = {{1.0f, 0.0f, 0.0f},
                                {0.0f, 1.0f, 0.0f},
                                {0.0f, 0.0f, 1.0f},
                                {1.0f, -0.5f, 0.25f},
                                {-37.5f, 12.125f, -3.0f}};
  for (const StressState& xy : states) {
    const FibreStress fibre = fibre_stress(xy, 0.0f);
    EXPECT_EQ(fibre.sig11, xy.sig_xx);
    EXPECT_EQ(fibre.sig22, xy.sig_yy);
    EXPECT_EQ(fibre.tau12, xy.tau_xy);
  }
}

// The criteria take F- from the reversed state, so its fibre-axis stresses
// must be the exact negatives of those of the state, at every angle.
TEST(FibreStress, ReversedStateGivesExactlyNegatedStresses) {
  const StressState states[] = {{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f},   {0.0f, 0.0f, 1.0f},
                                {1.0f, 0.5f, 0.0f}, {1.0f, -0.5f, 0.25f}, {1.0f, 2.0f, -0.5f},
                                {0.3f, -7.0f, 1.1f}};
  for (const StressState& xy : states) {
    const StressState opposite = reversed(xy);
    for (int step = 0; step <= 360; ++step) {
      const float theta = radians(-90.0f + 0.5f * static_cast<float>(step));
      const FibreStress fibre = fibre_stress(xy, theta);
      const FibreStress fibre_reversed = fibre_stress(opposite, theta);
      ASSERT_EQ(fibre_reversed.sig11, -fibre.sig11) << "step " << step;
      ASSERT_EQ(fibre_reversed.sig22, -fibre.sig22) << "step " << step;
      ASSERT_EQ(fibre_reversed.tau12, -fibre.tau12) << "step " << step;
    }
  }
}

// pi/2 in single precision is 1.5707964, just past the right angle: its cosine
// is -4.371139e-8. Uniaxial SIGxx then leaves a tiny fibre stress c² of the
// sign of the load, and a tiny shear -c·s.
TEST(FibreStress, SinglePrecisionRightAngleLeavesTinyFibreAndShearStress) {
  const float right_angle = kPi / 2.0f;
  FibreStress fibre = fibre_stress(StressState{1.0f, 0.0f, 0.0f}, right_angle);
  EXPECT_NEAR(static_cast<double>(fibre.sig11), 1.9106856e-15, 2e-21);
  EXPECT_GT(fibre.sig11, 0.0f);
  EXPECT_EQ(fibre.sig22, 1.0f);
  EXPECT_NEAR(static_cast<double>(fibre.tau12), 4.3711388e-8, 1e-14);

  fibre = fibre_stress(StressState{-1.0f, 0.0f, 0.0f}, right_angle);
  EXPECT_LT(fibre.sig11, 0.0f);
  EXPECT_NEAR(static_cast<double>(fibre.sig11), -1.9106856e-15, 2e-21);
  EXPECT_EQ(fibre.sig22, -1.0f);
}

// Pure shear at 45 degrees is a fibre tension and an equal transverse
// compression, with no shear left along the fibres.
TEST(FibreStress, PureShearAtFortyFiveDegreesIsTensionAndCompression) {
  const FibreStress fibre = fibre_stress(StressState{0.0f, 0.0f, 1.0f}, kPi / 4.0f);
  EXPECT_NEAR(static_cast<double>(fibre.sig11), 1.0, 1e-6);
  EXPECT_NEAR(static_cast<double>(fibre.sig22), -1.0, 1e-6);
  EXPECT_NEAR(static_cast<double>(fibre.tau12), 0.0, 1e-6);
}

// A general state against the rotation written out in double precision.
TEST(FibreStress, MatchesThePlaneStressTransformation) {
  const StressState xy{1.0f, -0.5f, 0.25f};
  for (float degrees : {-75.0f, -30.0f, 10.0f, 30.0f, 60.0f}) {
    const float theta = radians(degrees);
    const double c = std::cos(static_cast<double>(theta));
    const double s = std::sin(static_cast<double>(theta));
    const FibreStress fibre = fibre_stress(xy, theta);
    EXPECT_NEAR(static_cast<double>(fibre.sig11), c * c * 1.0 + s * s * -0.5 + 2 * s * c * 0.25,
                1e-6);
    EXPECT_NEAR(static_cast<double>(fibre.sig22), s * s * 1.0 + c * c * -0.5 - 2 * s * c * 0.25,
                1e-6);
    EXPECT_NEAR(static_cast<double>(fibre.tau12), c * s * (-0.5 - 1.0) + (c * c - s * s) * 0.25,
                1e-6);
  }
}

}  // namespace
}  // namespace plyrupt
