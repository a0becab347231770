// The one check of a ply material, and a laminate's checks of its plies: each
// bad value named in the message, with the ply's number from 1.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "plyrupt/laminate.h"

namespace plyrupt {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// NaN makes every ordered comparison false, so a check written as "refuse if value <= 0" would let
// it through; the rows with NaN catch that.
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// E1/E2 = 10, so nu12 must stay below sqrt(10) = 3.1623 in magnitude.
const PlyMaterial kSound{10.0, 1.0, 0.5, 0.3, {1500, 1200, 40, 200, 70}, -1e-6, 30e-6, 0.0, 0.6};

TEST(PlyMaterial, EachBadValueIsNamed) {
  // Each row changes the sound material just enough to break one rule, or none. The last row sets
  // both moduli to 10, so E1/E2 is 1 and nu12 = 1 squares to exactly that: the bound itself is
  // refused.
  const struct {
    std::function<void(PlyMaterial&)> change;
    std::string problem;  // empty: the material is sound
  } kCases[] = {
      {[](PlyMaterial&) {}, ""},
      {[](PlyMaterial& m) { m.nu12 = 0.0; }, ""},
      {[](PlyMaterial& m) { m.nu12 = -0.5; }, ""},
      {[](PlyMaterial& m) { m.nu12 = 3.16; }, ""},  // 9.9856 < 10
      {[](PlyMaterial& m) { m.alpha1 = -2e-6; }, ""},
      {[](PlyMaterial& m) { m.e1 = 0.0; }, "E1 must be a positive finite number, not 0"},
      {[](PlyMaterial& m) { m.e2 = -1.0; }, "E2 must be a positive finite number, not -1"},
      {[](PlyMaterial& m) { m.g12 = kInfinity; }, "G12 must be a positive finite number, not inf"},
      {[](PlyMaterial& m) { m.strengths.sig11_plus = -0.0; },
       "SIG11(+) must be a positive finite number, not -0"},
      {[](PlyMaterial& m) { m.strengths.sig11_minus = 0.0; },
       "SIG11(-) must be a positive finite number, not 0"},
      {[](PlyMaterial& m) { m.strengths.sig22_plus = -40.0; },
       "SIG22(+) must be a positive finite number, not -40"},
      {[](PlyMaterial& m) { m.strengths.sig22_minus = kNan; },
       "SIG22(-) must be a positive finite number, not nan"},
      {[](PlyMaterial& m) { m.strengths.tau12 = 0.0; },
       "TAU12 must be a positive finite number, not 0"},
      {[](PlyMaterial& m) { m.nu12 = kNan; }, "nu12 must be a finite number, not nan"},
      {[](PlyMaterial& m) { m.alpha1 = kInfinity; }, "alpha1 must be a finite number, not inf"},
      {[](PlyMaterial& m) { m.alpha2 = kNan; }, "alpha2 must be a finite number, not nan"},
      {[](PlyMaterial& m) { m.beta1 = -kInfinity; }, "beta1 must be a finite number, not -inf"},
      {[](PlyMaterial& m) { m.beta2 = kInfinity; }, "beta2 must be a finite number, not inf"},
      {[](PlyMaterial& m) { m.nu12 = 3.17; },  // 10.0489 > 10
       "nu12 squared must be below E1/E2 (10), not nu12 = 3.17"},
      {[](PlyMaterial& m) { m.nu12 = -4.0; },
       "nu12 squared must be below E1/E2 (10), not nu12 = -4"},
      {[](PlyMaterial& m) { m.e2 = 10.0, m.nu12 = 1.0; },
       "nu12 squared must be below E1/E2 (1), not nu12 = 1"},
  };
  for (const auto& c : kCases) {
    // A fresh copy for each row keeps one row's bad value from reaching the next.
    PlyMaterial material = kSound;
    c.change(material);
    const Result<PlyMaterial> checked = checked_material(material);
    if (c.problem.empty()) {
      EXPECT_TRUE(checked.has_value()) << checked.error();
    } else {
      ASSERT_FALSE(checked.has_value()) << c.problem;
      // The whole text is compared, so the way the value is printed counts too: -0 keeps its sign,
      // and an infinity reads inf or -inf.
      EXPECT_EQ(checked.error(), c.problem);
    }
  }
}

TEST(MakeLaminate, EachBadPlyIsNamedByItsNumber) {
  // Sound except for E2, so the ply that uses it can be refused for its material alone, its angle
  // and thickness being good.
  PlyMaterial soft = kSound;
  soft.e2 = 0.0;
  // Placed ahead of a bad ply, it moves that ply to number 2 or 3, which shows that the number is
  // the ply's position and not a fixed 1.
  const Ply good{0.0, 0.125, kSound};
  // A fault in a ply's material carries the same text as checked_material() gives, with "ply 2: "
  // in front. Two messages name no ply: the one for an empty list, and the one for the total,
  // where each thickness of 1e308 is finite but their sum of 2e308 is past the largest double,
  // about 1.8e308.
  const struct {
    std::vector<Ply> plies;
    std::string error;
  } kCases[] = {
      {{}, "a laminate needs at least one ply"},
      {{good, {45.0, 0.0, kSound}}, "ply 2: the thickness must be a positive finite number, not 0"},
      {{good, good, {45.0, -0.1, kSound}},
       "ply 3: the thickness must be a positive finite number, not -0.1"},
      {{{0.0, kInfinity, kSound}},
       "ply 1: the thickness must be a positive finite number, not inf"},
      {{{kNan, 0.125, kSound}}, "ply 1: the angle must be a finite number of degrees, not nan"},
      {{good, {-kInfinity, 0.125, kSound}},
       "ply 2: the angle must be a finite number of degrees, not -inf"},
      {{good, {90.0, 0.125, soft}}, "ply 2: E2 must be a positive finite number, not 0"},
      {{{0.0, 1e308, kSound}, {0.0, 1e308, kSound}},
       "the total thickness of the plies is beyond the range of a double"},
  };
  for (const auto& c : kCases) {
    // The plies are checked on the way in, so a bad one yields an error here and no laminate to
    // analyse.
    const Result<Laminate> laminate = make_laminate(c.plies);
    EXPECT_FALSE(laminate.has_value()) << c.error;
    EXPECT_EQ(laminate.error(), c.error);
  }
}

}  // namespace
}  // namespace plyrupt
