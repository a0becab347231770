// A laminate's response to loads: the published mid-plane strains and
// curvatures of a worked example, a single ply worked by hand (loaded, and
// free under a temperature change), and equilibrium: the ply stresses,
// mechanical plus residual, integrate through the thickness to the applied
// forces and moments, and to zero for a free laminate heated or cooled.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "laminate_test_materials.h"
#include "plyrupt/laminate.h"

namespace plyrupt {
namespace {

using test::kT300;
using test::kT300Pa;

using test::analysis_of;

// [0/30/-45] T300/5208, 5 mm plies, under Nx = Ny = 1000 N/m. Published:
// strains (3.123e-7, 3.492e-6, -7.598e-7) and curvatures (2.971e-5,
// -3.285e-4, 4.101e-4) 1/m.
TEST(LaminateResponse, TextbookExampleMidplane) {
  const MidplaneResponse r =
      midplane_response(analysis_of("[0/30/-45]", 5e-3, kT300Pa), {.nx = 1000.0, .ny = 1000.0});
  const double kStrain[] = {3.123e-7, 3.492e-6, -7.598e-7};
  const double kCurvature[] = {2.971e-5, -3.285e-4, 4.101e-4};
  for (int i = 0; i < 3; ++i) {
    // within half a unit of the fourth significant digit printed
    const double strain_digit = std::pow(10.0, std::floor(std::log10(std::abs(kStrain[i]))) - 3);
    const double curvature_digit =
        std::pow(10.0, std::floor(std::log10(std::abs(kCurvature[i]))) - 3);
    EXPECT_NEAR(r.strain[i], kStrain[i], 0.5 * strain_digit) << i;
    EXPECT_NEAR(r.curvature[i], kCurvature[i], 0.5 * curvature_digit) << i;
  }
}

void expect_close(const Vector3& got, const Vector3& want, double scale, const std::string& what) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], 1e-13 * scale) << what << " " << i;
}

// One ply at 30 degrees, 2 thick, E1 = 100, E2 = 10, G12 = 5, nu12 = 0.25,
// under Nx = 10: sigma_x = 5. With c² = 3/4, s² = 1/4, cs = sqrt(3)/4:
//   sigma_1 = 3.75, sigma_2 = 1.25, tau_12 = -5·sqrt(3)/4;
//   eps_1 = (3.75 - 0.25·1.25)/100 = 0.034375,
//   eps_2 = 1.25/10 - 0.25·3.75/100 = 0.115625, gamma_12 = tau_12/5;
//   back in x, y: eps_x = 0.2421875, eps_y = -0.0921875,
//   gamma_xy = 2cs·(eps_1 - eps_2) + (c² - s²)·gamma_12 = -0.165625·sqrt(3).
// A single ply is symmetric: no curvature, the same state at every face.
TEST(LaminateResponse, OnePlyUnderTensionWorkedByHand) {
  const PlyMaterial material{100.0, 10.0, 5.0, 0.25, {1, 1, 1, 1, 1}};
  const LaminateResponse r = laminate_response(analysis_of("[30]", 2.0, material), {.nx = 10.0});
  const double root3 = std::sqrt(3.0);
  for (double kappa : r.midplane.curvature) EXPECT_EQ(kappa, 0.0);
  ASSERT_EQ(r.plies.size(), 1U);
  const double kZ[] = {-1.0, 0.0, 1.0};
  for (int f = 0; f < 3; ++f) {
    const FaceResponse& face = r.plies[0].faces[f];
    EXPECT_EQ(face.z, kZ[f]);
    expect_close(face.stress_xy, {5.0, 0.0, 0.0}, 5.0, "stress_xy");
    expect_close(face.stress_12, {3.75, 1.25, -5.0 * root3 / 4.0}, 5.0, "stress_12");
    expect_close(face.strain_12, {0.034375, 0.115625, -root3 / 4.0}, 0.25, "strain_12");
    expect_close(face.strain_xy, {0.2421875, -0.0921875, -0.165625 * root3}, 0.25, "strain_xy");
  }
  EXPECT_EQ(r.plies[0].faces[0].face, PlyFace::kBottom);
  EXPECT_EQ(r.plies[0].faces[1].face, PlyFace::kMiddle);
  EXPECT_EQ(r.plies[0].faces[2].face, PlyFace::kTop);
}

// The same ply, free, cooled by 100 degrees with alpha1 = -1e-6 and
// alpha2 = 30e-6, and dried by 0.01 with beta2 = 0.5: it takes its free
// strain and no stress. In the material axes (1e-4, -3e-3 - 5e-3, 0); in x,
// y: eps_x = 3/4·1e-4 + 1/4·(-8e-3) = -1.925e-3, eps_y = 1/4·1e-4 +
// 3/4·(-8e-3) = -5.975e-3, gamma_xy = 2cs·(1e-4 + 8e-3) = 8.1e-3·sqrt(3)/2.
TEST(LaminateResponse, FreePlyTakesItsFreeStrainWithoutStress) {
  const PlyMaterial material{100.0, 10.0, 5.0, 0.25, {1, 1, 1, 1, 1}, -1e-6, 30e-6, 0.0, 0.5};
  const LaminateResponse r =
      laminate_response(analysis_of("[30]", 2.0, material), {.delta_t = -100.0, .delta_c = -0.01});
  for (const FaceResponse& face : r.plies[0].faces) {
    expect_close(face.strain_12, {1e-4, -8e-3, 0.0}, 8e-3, "strain_12");
    expect_close(face.strain_xy, {-1.925e-3, -5.975e-3, 8.1e-3 * std::sqrt(3.0) / 2.0}, 8e-3,
                 "strain_xy");
    // Stress scale: E1·|free strain| = 100·8e-3.
    expect_close(face.stress_xy, {0.0, 0.0, 0.0}, 0.8, "stress_xy");
    expect_close(face.stress_12, {0.0, 0.0, 0.0}, 0.8, "stress_12");
  }
}

// The force and moment the ply stresses carry: stresses are linear in z
// within a ply, so its share of the force is t·sigma(middle) and of the
// moment t·(sigma(middle)·z_middle + (sigma(top) - sigma(bottom))·t/12).
struct Resultants {
  Vector3 forces{};
  Vector3 moments{};
  double stress_scale = 0.0;
};
Resultants carried(const LaminateAnalysis& analysis, const LaminateResponse& r) {
  Resultants sum;
  for (std::size_t k = 0; k < r.plies.size(); ++k) {
    const double t = analysis.laminate.plies()[k].thickness;
    const FaceResponse& bottom = r.plies[k].faces[0];
    const FaceResponse& middle = r.plies[k].faces[1];
    const FaceResponse& top = r.plies[k].faces[2];
    for (int i = 0; i < 3; ++i) {
      sum.forces[i] += t * middle.stress_xy[i];
      sum.moments[i] +=
          t * (middle.stress_xy[i] * middle.z + (top.stress_xy[i] - bottom.stress_xy[i]) * t / 12);
      for (const FaceResponse* face : {&bottom, &top}) {
        sum.stress_scale = std::max(sum.stress_scale, std::abs(face->stress_xy[i]));
      }
    }
  }
  return sum;
}

TEST(LaminateResponse, PlyStressesCarryTheLoadAndResidualStressesNothing) {
  const struct {
    const char* layup;
    LaminateLoad load;
  } kCases[] = {
      {"[0/90]", {.delta_t = -150.0}},
      {"[0/30/-45]", {.delta_t = -150.0, .delta_c = 0.005}},
      {"[0/±45/90]s", {.delta_t = 80.0, .delta_c = -0.01}},
      {"[15/-40/75_3/40]", {.delta_t = -150.0}},
      {"[0/30/-45]", {.nx = 100.0, .ny = -50.0, .nxy = 20.0, .mx = 3.0, .my = -1.0, .mxy = 0.5}},
      {"[15/-40/75_3/40]",
       {.nx = -80.0, .nxy = 35.0, .mx = -2.0, .mxy = 1.5, .delta_t = -150.0, .delta_c = 0.01}},
  };
  for (const auto& c : kCases) {
    const LaminateAnalysis analysis = analysis_of(c.layup, 0.13, kT300);
    const Resultants r = carried(analysis, laminate_response(analysis, c.load));
    const double h = analysis.laminate.thickness();
    const double force_tolerance = 1e-13 * r.stress_scale * h;
    const double moment_tolerance = 1e-13 * r.stress_scale * h * h;
    ASSERT_GT(r.stress_scale, 1.0) << c.layup;
    const Vector3 forces = {c.load.nx, c.load.ny, c.load.nxy};
    const Vector3 moments = {c.load.mx, c.load.my, c.load.mxy};
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(r.forces[i], forces[i], force_tolerance) << c.layup << " N" << i;
      EXPECT_NEAR(r.moments[i], moments[i], moment_tolerance) << c.layup << " M" << i;
    }
  }
}

}  // namespace
}  // namespace plyrupt
