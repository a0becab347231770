// The z of a laminate's interfaces: the first ply's bottom at exactly -h/2,
// the last ply's top at exactly h/2, and a mirrored stack of thicknesses
// mirrored to the bit, so that a symmetric laminate has B exactly zero even
// with plies of decimal thicknesses that sums from one face do not mirror.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "laminate_test_materials.h"
#include "plyrupt/laminate.h"

namespace plyrupt {
namespace {

using test::kT300;

Laminate stack(const std::vector<double>& thicknesses, const std::vector<double>& angles) {
  std::vector<Ply> plies;
  for (std::size_t k = 0; k < thicknesses.size(); ++k) {
    plies.push_back({angles[k % angles.size()], thicknesses[k], kT300});
  }
  Result<Laminate> laminate = make_laminate(plies);
  EXPECT_TRUE(laminate.has_value()) << laminate.error();
  return std::move(*laminate);
}

TEST(LaminateInterfaces, QuarterPliesLieWhereArithmeticPutsThem) {
  const Laminate laminate = stack({0.125, 0.125, 0.125, 0.125}, {0.0});
  const std::vector<double> expected = {-0.25, -0.125, 0.0, 0.125, 0.25};
  EXPECT_EQ(std::vector<double>(laminate.interfaces().begin(), laminate.interfaces().end()),
            expected);
  EXPECT_EQ(laminate.thickness(), 0.5);
  EXPECT_EQ(laminate.z(1, PlyFace::kBottom), -0.125);
  EXPECT_EQ(laminate.z(1, PlyFace::kMiddle), -0.0625);
  EXPECT_EQ(laminate.z(1, PlyFace::kTop), 0.0);
  EXPECT_FALSE(std::signbit(laminate.z(2, PlyFace::kBottom)));
}

// Stacks whose z, summed ply by ply from the bottom face, come out a few
// ulps off their mirror images.
TEST(LaminateInterfaces, MirroredStacksAreMirroredToTheBit) {
  const std::vector<std::vector<double>> kStacks = {
      {0.1, 0.2, 0.3, 0.2, 0.1},
      std::vector<double>(10, 0.1),
      std::vector<double>(16, 0.13),
      {0.2, 0.15, 0.1, 0.1, 0.15, 0.2},
  };
  for (const std::vector<double>& thicknesses : kStacks) {
    const std::size_t n = thicknesses.size();
    // Angles mirrored as the thicknesses are: a symmetric laminate.
    std::vector<double> angles(n);
    for (std::size_t k = 0; k < (n + 1) / 2; ++k) {
      angles[k] = angles[n - 1 - k] = 15.0 * static_cast<double>(k % 5) - 30.0;
    }
    const Laminate laminate = stack(thicknesses, angles);
    const std::span<const double> z = laminate.interfaces();
    ASSERT_EQ(z.size(), n + 1);
    EXPECT_EQ(z[0], -laminate.thickness() / 2) << n << " plies";
    EXPECT_EQ(z[n], laminate.thickness() / 2) << n << " plies";
    for (std::size_t k = 0; k <= n; ++k) {
      EXPECT_EQ(z[n - k], -z[k]) << n << " plies, interface " << k;
      if (k > 0) {
        EXPECT_LT(z[k - 1], z[k]) << n << " plies, interface " << k;
      }
    }
    const LaminateStiffness s = laminate_stiffness(laminate);
    for (const Vector3& row : s.b) {
      for (double b : row) EXPECT_EQ(b, 0.0) << n << " plies";
    }
  }
}

}  // namespace
}  // namespace plyrupt
