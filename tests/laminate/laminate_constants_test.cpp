// The free laminate's expansion and its flexural constants, against values
// worked out by hand from the ply's moduli: a single ply gives back its own
// constants, a cross-ply the closed forms of two ply directions, and an
// unsymmetric cross-ply curls on heating with the expected signs.
#include <gtest/gtest.h>

#include <string_view>

#include "laminate_test_materials.h"
#include "plyrupt/laminate.h"

namespace plyrupt {
namespace {

using test::kT300;

LaminateAnalysis analysis_of(std::string_view layup) {
  return test::analysis_of(layup, 0.125, kT300);
}

// The ply's reduced stiffness from the textbook formulas, independently of
// the library: Q11 = E1/(1 - nu12·nu21), Q22 = E2/(1 - nu12·nu21),
// Q12 = nu12·Q22, with nu21 = nu12·E2/E1.
struct HandQ {
  double q11, q22, q12, q66;
};
HandQ hand_q(const PlyMaterial& m) {
  const double nu21 = m.nu12 * m.e2 / m.e1;
  const double denominator = 1.0 - m.nu12 * nu21;
  return {m.e1 / denominator, m.e2 / denominator, m.nu12 * m.e2 / denominator, m.g12};
}

void expect_relative(double got, double expected, const char* what) {
  EXPECT_NEAR(got, expected, 1e-13 * std::abs(expected) + 1e-300) << what;
}

// [0] and [90] bend as the ply itself: Efx = E1 (or E2), nufxy = nu12.
TEST(FlexuralConstants, OfASinglePlyAreThePlysOwn) {
  const PlyMaterial& m = kT300;
  const double nu21 = m.nu12 * m.e2 / m.e1;
  const struct {
    const char* layup;
    FlexuralConstants expected;
  } kCases[] = {{"[0]", {m.e1, m.e2, m.g12, m.nu12, nu21}},
                {"[90]", {m.e2, m.e1, m.g12, nu21, m.nu12}},
                {"[0_3]", {m.e1, m.e2, m.g12, m.nu12, nu21}}};
  for (const auto& c : kCases) {
    const LaminateAnalysis a = analysis_of(c.layup);
    const FlexuralConstants f = flexural_constants(a.compliance, a.laminate.thickness());
    expect_relative(f.efx, c.expected.efx, c.layup);
    expect_relative(f.efy, c.expected.efy, c.layup);
    expect_relative(f.gfxy, c.expected.gfxy, c.layup);
    expect_relative(f.nufxy, c.expected.nufxy, c.layup);
    expect_relative(f.nufyx, c.expected.nufyx, c.layup);
  }
}

// [0/90]s: the 0 degree plies lie at |z| from h/4 to h/2, so with
// I = h³/12, D11 = I·(7/8·Q11 + 1/8·Q22), D22 = I·(1/8·Q11 + 7/8·Q22),
// D12 = I·Q12, D66 = I·Q66 and B = 0. Then d11 = D22/det, d22 = D11/det,
// d12 = -D12/det with det = D11·D22 - D12². With D counted in units of I,
// Efx = 12/(h³·d11) = det/D22, Efy = det/D11, Gfxy = Q66, nufxy = D12/D22.
TEST(FlexuralConstants, OfACrossPlyFollowTheOuterPlies) {
  const LaminateAnalysis a = analysis_of("[0/90]s");
  const FlexuralConstants f = flexural_constants(a.compliance, a.laminate.thickness());
  const HandQ q = hand_q(kT300);
  const double d11 = 7.0 / 8.0 * q.q11 + 1.0 / 8.0 * q.q22;
  const double d22 = 1.0 / 8.0 * q.q11 + 7.0 / 8.0 * q.q22;
  const double det = d11 * d22 - q.q12 * q.q12;
  EXPECT_NEAR(f.efx, det / d22, 1e-12 * f.efx);
  EXPECT_NEAR(f.efy, det / d11, 1e-12 * f.efy);
  EXPECT_NEAR(f.gfxy, q.q66, 1e-12 * q.q66);
  EXPECT_NEAR(f.nufxy, q.q12 / d22, 1e-12);
  EXPECT_NEAR(f.nufyx, q.q12 / d11, 1e-12);
  // The in-plane constants of the same laminate see both directions alike.
  EXPECT_NEAR(a.constants.ex, a.constants.ey, 1e-12 * a.constants.ex);
  EXPECT_GT(f.efx, a.constants.ex);
}

// A single ply expands as the ply: (alpha1, alpha2, 0) at 0 degrees and
// (alpha2, alpha1, 0) at 90; T300/5208 swells by (0, 0.6, 0) per unit
// moisture. A symmetric laminate does not curl: its curvatures are 0.
TEST(LaminateExpansion, OfASinglePlyIsThePlysOwn) {
  const PlyMaterial& m = kT300;
  const struct {
    const char* layup;
    Vector3 alpha;
    Vector3 beta;
  } kCases[] = {{"[0]", {m.alpha1, m.alpha2, 0.0}, {m.beta1, m.beta2, 0.0}},
                {"[90]", {m.alpha2, m.alpha1, 0.0}, {m.beta2, m.beta1, 0.0}}};
  for (const auto& c : kCases) {
    const LaminateExpansion e = laminate_expansion(analysis_of(c.layup));
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(e.thermal.strain[i], c.alpha[i], 1e-13 * m.alpha2) << c.layup << i;
      EXPECT_NEAR(e.moisture.strain[i], c.beta[i], 1e-13 * m.beta2) << c.layup << i;
      EXPECT_EQ(e.thermal.curvature[i], 0.0) << c.layup << i;
      EXPECT_EQ(e.moisture.curvature[i], 0.0) << c.layup << i;
    }
  }
}

// [0/90]s heated: the free strain is the same along x and y, the ratio of
// the thermal force to the in-plane stiffness of one direction:
// ((Q11 + Q12)·alpha1 + (Q12 + Q22)·alpha2)/(Q11 + Q22 + 2·Q12).
TEST(LaminateExpansion, OfACrossPlyIsTheStiffnessWeightedMean) {
  const LaminateExpansion e = laminate_expansion(analysis_of("[0/90]s"));
  const HandQ q = hand_q(kT300);
  const double expected = ((q.q11 + q.q12) * kT300.alpha1 + (q.q12 + q.q22) * kT300.alpha2) /
                          (q.q11 + q.q22 + 2.0 * q.q12);
  EXPECT_NEAR(e.thermal.strain[0], expected, 1e-13 * expected);
  EXPECT_NEAR(e.thermal.strain[1], expected, 1e-13 * expected);
  EXPECT_EQ(e.thermal.strain[2], 0.0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(e.thermal.curvature[i], 0.0) << i;
}

// [0/90] heated: along x the top (90 degree) ply expands by alpha2, far
// more than the bottom one's alpha1, so the laminate curls with kappa_x > 0;
// along y the other way round, by the same amount.
TEST(LaminateExpansion, OfAnUnsymmetricCrossPlyCurls) {
  const LaminateExpansion e = laminate_expansion(analysis_of("[0/90]"));
  EXPECT_GT(e.thermal.curvature[0], 0.0);
  EXPECT_NEAR(e.thermal.curvature[1], -e.thermal.curvature[0], 1e-12 * e.thermal.curvature[0]);
  EXPECT_EQ(e.thermal.curvature[2], 0.0);
  EXPECT_NEAR(e.thermal.strain[0], e.thermal.strain[1], 1e-12 * e.thermal.strain[0]);
}

}  // namespace
}  // namespace plyrupt
