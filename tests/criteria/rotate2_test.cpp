#include "criteria/rotate2.h"

#include <gtest/gtest.h>

#include "criteria_test_support.h"

namespace plyrupt {
namespace {

using test::kPi;
using test::radians;

TEST(Rotate2, ZeroAngleLeavesTheStateUnchanged) {
  const StressState states[] = {{1.0f, 0.0f, 0.0f},
                                {0.0f, 1.0f, 0.0f},
                                {0.0f, 0.0f, 1.0f},
                                {1.0f, -0.5f, 0.25f},
                                {-37.5f, 12.125f, -3.0f}};
  for (const StressState& xy : states) {
    StressState fibre{};
    ROTATE2(xy, fibre, 0.0f);
    EXPECT_EQ(fibre.normal1, xy.normal1);
    EXPECT_EQ(fibre.normal2, xy.normal2);
    EXPECT_EQ(fibre.shear, xy.shear);
  }
}

// The criteria take F- from the reversed state, so its fibre-axis stresses
// must be the exact negatives of those of the state, at every angle.
TEST(Rotate2, ReversedStateGivesExactlyNegatedStresses) {
  const StressState states[] = {{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f},   {0.0f, 0.0f, 1.0f},
                                {1.0f, 0.5f, 0.0f}, {1.0f, -0.5f, 0.25f}, {1.0f, 2.0f, -0.5f},
                                {0.3f, -7.0f, 1.1f}};
  for (const StressState& xy : states) {
    const StressState reversed{-xy.normal1, -xy.normal2, -xy.shear};
    for (int step = 0; step <= 360; ++step) {
      const float theta = radians(-90.0f + 0.5f * static_cast<float>(step));
      StressState fibre{};
      StressState fibre_reversed{};
      ROTATE2(xy, fibre, theta);
      ROTATE2(reversed, fibre_reversed, theta);
      ASSERT_EQ(fibre_reversed.normal1, -fibre.normal1) << "step " << step;
      ASSERT_EQ(fibre_reversed.normal2, -fibre.normal2) << "step " << step;
      ASSERT_EQ(fibre_reversed.shear, -fibre.shear) << "step " << step;
    }
  }
}

// pi/2 in single precision is 1.5707964, just past the right angle: its cosine
// is -4.371139e-8. Uniaxial SIGxx then leaves a tiny fibre stress c² of the
// sign of the load, and a tiny shear -c·s.
TEST(Rotate2, SinglePrecisionRightAngleLeavesTinyFibreAndShearStress) {
  const float right_angle = kPi / 2.0f;
  StressState fibre{};
  ROTATE2(StressState{1.0f, 0.0f, 0.0f}, fibre, right_angle);
  EXPECT_NEAR(static_cast<double>(fibre.normal1), 1.9106856e-15, 2e-21);
  EXPECT_GT(fibre.normal1, 0.0f);
  EXPECT_EQ(fibre.normal2, 1.0f);
  EXPECT_NEAR(static_cast<double>(fibre.shear), 4.3711388e-8, 1e-14);

  ROTATE2(StressState{-1.0f, 0.0f, 0.0f}, fibre, right_angle);
  EXPECT_LT(fibre.normal1, 0.0f);
  EXPECT_NEAR(static_cast<double>(fibre.normal1), -1.9106856e-15, 2e-21);
  EXPECT_EQ(fibre.normal2, -1.0f);
}

// Pure shear at 45 degrees is a fibre tension and an equal transverse
// compression, with no shear left along the fibres.
TEST(Rotate2, PureShearAtFortyFiveDegreesIsTensionAndCompression) {
  StressState fibre{};
  ROTATE2(StressState{0.0f, 0.0f, 1.0f}, fibre, kPi / 4.0f);
  EXPECT_NEAR(static_cast<double>(fibre.normal1), 1.0, 1e-6);
  EXPECT_NEAR(static_cast<double>(fibre.normal2), -1.0, 1e-6);
  EXPECT_NEAR(static_cast<double>(fibre.shear), 0.0, 1e-6);
}

// A general state against the rotation written out in double precision.
TEST(Rotate2, MatchesThePlaneStressTransformation) {
  const StressState xy{1.0f, -0.5f, 0.25f};
  for (float degrees : {-75.0f, -30.0f, 10.0f, 30.0f, 60.0f}) {
    const float theta = radians(degrees);
    const double c = std::cos(static_cast<double>(theta));
    const double s = std::sin(static_cast<double>(theta));
    StressState fibre{};
    ROTATE2(xy, fibre, theta);
    EXPECT_NEAR(static_cast<double>(fibre.normal1), c * c * 1.0 + s * s * -0.5 + 2 * s * c * 0.25,
                1e-6);
    EXPECT_NEAR(static_cast<double>(fibre.normal2), s * s * 1.0 + c * c * -0.5 - 2 * s * c * 0.25,
                1e-6);
    EXPECT_NEAR(static_cast<double>(fibre.shear), c * s * (-0.5 - 1.0) + (c * c - s * s) * 0.25,
                1e-6);
  }
}

TEST(Rotate2, MayWriteOverItsInput) {
  StressState state{1.0f, 0.5f, 0.0f};
  StressState expected{};
  ROTATE2(state, expected, radians(30.0f));
  ROTATE2(state, state, radians(30.0f));
  EXPECT_EQ(state.normal1, expected.normal1);
  EXPECT_EQ(state.normal2, expected.normal2);
  EXPECT_EQ(state.shear, expected.shear);
}

}  // namespace
}  // namespace plyrupt
