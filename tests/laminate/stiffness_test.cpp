// A, B and D against published worked examples, the zeros that symmetry and
// balance promise (exact, and +0), the engineering constants of a single ply,
// and a stiffness that cannot be inverted.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "laminate_test_materials.h"
#include "plyrupt/laminate.h"

namespace plyrupt {
namespace {

using test::kT300;
using test::kT300Pa;
using test::kTextbookCarbon;

Laminate layup(std::string_view text, double thickness, const PlyMaterial& material) {
  Result<Laminate> laminate = laminate_from_layup(text, thickness, material);
  EXPECT_TRUE(laminate.has_value()) << text << ": " << laminate.error();
  return std::move(*laminate);
}

// A value printed to a given number of digits: the computed value must lie
// within half a unit of the last printed digit.
void expect_printed(double value, double printed, double last_digit, const std::string& what) {
  EXPECT_NEAR(value, printed, 0.5 * last_digit) << what;
}

// [0_10/45_10] of 0.1 mm plies, the 0 degree plies at the bottom, in MPa and
// mm: A in N/mm (1 MN/m = 1000 N/mm), B in N, D in N·mm. Published: A =
// [[194.52, 39.46, 34.79], [39.46, 55.36, 34.79], [34.79, 34.79, 42.74]] MN/m,
// B11 = -51.61 kN, B22 = 17.97 kN, D11 = 64.84 N·m, D22 = 18.45 N·m,
// D66 = 14.25 N·m.
TEST(LaminateStiffness, TextbookExampleOfTwoBlocks) {
  const LaminateStiffness s = laminate_stiffness(layup("[0_10/45_10]", 0.1, kTextbookCarbon));
  const double kA[3][3] = {{194.52, 39.46, 34.79}, {39.46, 55.36, 34.79}, {34.79, 34.79, 42.74}};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      expect_printed(s.a[i][j], kA[i][j] * 1000.0, 10.0,
                     "A" + std::to_string(i + 1) + std::to_string(j + 1));
    }
  }
  expect_printed(s.b[0][0], -51610.0, 10.0, "B11");
  expect_printed(s.b[1][1], 17970.0, 10.0, "B22");
  expect_printed(s.d[0][0], 64840.0, 10.0, "D11");
  expect_printed(s.d[1][1], 18450.0, 10.0, "D22");
  expect_printed(s.d[2][2], 14250.0, 10.0, "D66");
}

// [0/30/-45] T300/5208 of 5 mm plies in Pa and m. Published: A11 = 1.739e9,
// A16 = 5.663e7 Pa·m, B11 = -3.129e6 Pa·m², D11 = 3.343e4, D16 = -5.240e3
// Pa·m³.
TEST(LaminateStiffness, TextbookExampleOfThreeAngles) {
  const LaminateStiffness s = laminate_stiffness(layup("[0/30/-45]", 5e-3, kT300Pa));
  expect_printed(s.a[0][0], 1.739e9, 1e6, "A11");
  expect_printed(s.a[0][2], 5.663e7, 1e4, "A16");
  expect_printed(s.b[0][0], -3.129e6, 1e3, "B11");
  expect_printed(s.d[0][0], 3.343e4, 10.0, "D11");
  expect_printed(s.d[0][2], -5.240e3, 1.0, "D16");
}

void expect_zero(double value, const std::string& what) {
  EXPECT_EQ(value, 0.0) << what;
  EXPECT_FALSE(std::signbit(value)) << what << " is -0";
}

void expect_zero_entries(const Matrix3& m, const std::string& name, bool all) {
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      if (all || (i == 2) != (j == 2)) {
        expect_zero(m[i][j], name + std::to_string(i + 1) + std::to_string(j + 1));
      }
    }
  }
}

// Symmetric laminates have B = 0 and no bending from a temperature change;
// balanced ones have A16 = A26 = 0 and no in-plane shear from it. These are
// exact zeros, whatever the ply thickness, even where the balancing plies lie
// far apart in the stack; a laminate of 0 and 90 degree plies has no 16 or 26
// term anywhere.
TEST(LaminateStiffness, SymmetryAndBalanceGiveExactZeros) {
  const struct {
    const char* layup;
    bool symmetric;
    bool balanced;
    bool cross_ply;
  } kCases[] = {
      {"[0/±45/90]s", true, true, false},
      {"[30/45/-30/-45]s", true, true, false},
      {"[±30]s", true, true, false},
      {"[0/90]2s", true, true, true},
      {"[0/90]", false, true, true},
      {"[30/0/45/-30/90/-45]", false, true, false},
      {"[15/-40/75/40/-15/-75]", false, true, false},
      {"[10/20/30]s", true, false, false},
  };
  for (const auto& c : kCases) {
    const Laminate laminate = layup(c.layup, 0.13, kT300);
    const LaminateStiffness s = laminate_stiffness(laminate);
    const std::string name = std::string(c.layup) + " ";
    if (c.symmetric) {
      expect_zero_entries(s.b, name + "B", true);
      for (int i = 0; i < 3; ++i) {
        expect_zero(s.thermal_moments[i], name + "thermal M" + std::to_string(i));
        expect_zero(s.moisture_moments[i], name + "moisture M" + std::to_string(i));
      }
    } else {
      EXPECT_NE(s.b[0][0], 0.0) << name;
    }
    if (c.balanced) {
      expect_zero(s.a[0][2], name + "A16");
      expect_zero(s.a[1][2], name + "A26");
      expect_zero(s.thermal_forces[2], name + "thermal Nxy");
      expect_zero(s.moisture_forces[2], name + "moisture Nxy");
    } else {
      EXPECT_NE(s.a[0][2], 0.0) << name;
    }
    if (c.cross_ply) {
      expect_zero_entries(s.a, name + "A", false);
      expect_zero_entries(s.b, name + "B", false);
      expect_zero_entries(s.d, name + "D", false);
      for (const Matrix3& q : s.ply_stiffness) expect_zero_entries(q, name + "Q-bar", false);
    }
    // The compliance keeps the zeros: under in-plane loads and a temperature
    // change a symmetric laminate does not bend, and a symmetric balanced one
    // does not shear either.
    const Result<LaminateAnalysis> analysis = analyse_laminate(laminate);
    ASSERT_TRUE(analysis.has_value()) << analysis.error();
    const Matrix6& compliance = analysis->compliance;
    const MidplaneResponse r =
        midplane_response(*analysis, {.nx = 100.0, .ny = -30.0, .delta_t = -150.0});
    if (c.symmetric) {
      for (int i = 0; i < 3; ++i) {
        for (int j = 3; j < 6; ++j) expect_zero(compliance[i][j], name + "compliance b");
        expect_zero(r.curvature[i], name + "curvature");
      }
      if (c.balanced) {
        expect_zero(compliance[0][2], name + "compliance a16");
        expect_zero(compliance[1][2], name + "compliance a26");
        expect_zero(r.strain[2], name + "shear strain");
      }
    }
  }
}

// Turning a stack of equal plies upside down puts each ply at -z to the bit;
// since every entry is a correctly rounded sum, whose value does not depend
// on the order of its terms, B and M^T change sign and A, D and N^T stay as
// they were, to the bit.
TEST(LaminateStiffness, ReversingTheStackNegatesBOnly) {
  const LaminateStiffness up = laminate_stiffness(layup("[0/30/-45/60/17.5]", 0.13, kT300));
  const LaminateStiffness down = laminate_stiffness(layup("[17.5/60/-45/30/0]", 0.13, kT300));
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      EXPECT_EQ(up.a[i][j], down.a[i][j]);
      EXPECT_EQ(up.b[i][j], -down.b[i][j]);
      EXPECT_EQ(up.d[i][j], down.d[i][j]);
    }
    EXPECT_EQ(up.thermal_forces[i], down.thermal_forces[i]);
    EXPECT_EQ(up.thermal_moments[i], -down.thermal_moments[i]);
  }
}

// A single ply is a laminate whose engineering constants are the ply's own
// (at 0 degrees) or the ply's turned by 90 degrees.
TEST(EngineeringConstants, OfASinglePly) {
  const PlyMaterial m = kT300;
  const double nu21 = m.nu12 * m.e2 / m.e1;
  const struct {
    const char* layup;
    EngineeringConstants expected;
  } kCases[] = {{"[0]", {m.e1, m.e2, m.g12, m.nu12, nu21}},
                {"[90]", {m.e2, m.e1, m.g12, nu21, m.nu12}},
                {"[0_4]", {m.e1, m.e2, m.g12, m.nu12, nu21}}};
  for (const auto& c : kCases) {
    const Result<LaminateAnalysis> analysis = analyse_laminate(layup(c.layup, 0.13, m));
    ASSERT_TRUE(analysis.has_value()) << analysis.error();
    const EngineeringConstants& got = analysis->constants;
    constexpr double kRelative = 1e-14;
    EXPECT_NEAR(got.ex, c.expected.ex, kRelative * c.expected.ex) << c.layup;
    EXPECT_NEAR(got.ey, c.expected.ey, kRelative * c.expected.ey) << c.layup;
    EXPECT_NEAR(got.gxy, c.expected.gxy, kRelative * c.expected.gxy) << c.layup;
    EXPECT_NEAR(got.nuxy, c.expected.nuxy, kRelative * c.expected.nuxy) << c.layup;
    EXPECT_NEAR(got.nuyx, c.expected.nuyx, kRelative * c.expected.nuyx) << c.layup;
  }
}

// The compliance times the stiffness is the identity, and the compliance is
// exactly symmetric.
TEST(InvertStiffness, GivesASymmetricInverse) {
  const Matrix6 abd = laminate_stiffness(layup("[0/30/-45]", 5e-3, kT300Pa)).abd();
  const Result<Matrix6> compliance = invert_stiffness(abd);
  ASSERT_TRUE(compliance.has_value()) << compliance.error();
  const Matrix6& c = *compliance;
  for (int i = 0; i < 6; ++i) {
    for (int j = 0; j < 6; ++j) {
      EXPECT_EQ(c[i][j], c[j][i]);
      long double product = 0.0L;
      long double scale = 0.0L;
      for (int k = 0; k < 6; ++k) {
        product += static_cast<long double>(abd[i][k]) * c[k][j];
        scale += std::abs(static_cast<long double>(abd[i][k]) * c[k][j]);
      }
      EXPECT_NEAR(static_cast<double>(product), i == j ? 1.0 : 0.0,
                  static_cast<double>(1e-13L * scale))
          << i << ", " << j;
    }
  }
}

// A stiffness that cannot be inverted is refused, never a matrix of NaN.
TEST(InvertStiffness, RefusesASingularStiffness) {
  Matrix6 identity{};
  for (int i = 0; i < 6; ++i) identity[i][i] = 1.0;

  Matrix6 zero_row = identity;
  zero_row[2][2] = 0.0;
  EXPECT_EQ(invert_stiffness(zero_row).error(),
            "the stiffness matrix cannot be inverted: pivot 3 of the elimination is 0");

  // Rows 4 and 5 equal: the fifth pivot becomes 2 - 2 = 0 exactly.
  Matrix6 equal_rows = identity;
  equal_rows[3] = {0, 0, 0, 2, 2, 0};
  equal_rows[4] = {0, 0, 0, 2, 2, 0};
  EXPECT_EQ(invert_stiffness(equal_rows).error(),
            "the stiffness matrix cannot be inverted: pivot 5 of the elimination is 0");

  Matrix6 not_a_number = identity;
  not_a_number[0][0] = std::nan("");
  EXPECT_EQ(invert_stiffness(not_a_number).error(),
            "the stiffness matrix cannot be inverted: pivot 1 of the elimination is nan");

  // A laminate whose A11 is beyond the range of a double.
  PlyMaterial stiff = kT300;
  stiff.e1 = 1e308;
  const Result<LaminateAnalysis> analysis = analyse_laminate(layup("[0]", 10.0, stiff));
  EXPECT_FALSE(analysis.has_value());
  EXPECT_EQ(analysis.error(),
            "the stiffness matrix cannot be inverted: pivot 1 of the elimination is inf");
}

}  // namespace
}  // namespace plyrupt
