// First-ply failure: ratios, plies, faces and modes of a cross-ply worked by
// hand under each criterion, with and without a temperature change that
// stresses it, down to the temperature change that fails it alone; and the
// bridge to the single ply: a laminate of one ply gives today's single-ply
// strength ratio to single precision.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "laminate_test_materials.h"
#include "plyrupt/criteria.h"
#include "plyrupt/laminate.h"

namespace plyrupt {
namespace {

using test::analysis_of;
using test::kSimple;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

std::string criterion_name(Criterion c) {
  return c == Criterion::kMaxStress ? "max-stress"
                                    : (c == Criterion::kTsaiHill ? "tsai-hill" : "tsai-wu");
}

struct Expected {
  Criterion criterion;
  LaminateLoad load;
  double ratio;
  std::size_t ply;
  PlyFace face;
  FailureMode mode;
};

void expect_failure(const LaminateAnalysis& analysis, const Expected& e) {
  const FirstPlyFailure f = first_ply_failure(e.criterion, analysis, e.load);
  const std::string what = criterion_name(e.criterion);
  EXPECT_NEAR(f.ratio, e.ratio, 1e-12 * e.ratio) << what;
  EXPECT_EQ(f.ply, e.ply) << what;
  EXPECT_EQ(f.face, e.face) << what;
  EXPECT_EQ(f.mode, e.mode) << what;
  EXPECT_NEAR(f.load.nx, f.ratio * e.load.nx, 0.0) << what;
  EXPECT_EQ(f.load.delta_t, e.load.delta_t) << what;
}

// [0/90/0], plies 1 thick, h = 3. A11 = 2·100 + 10 = 210, A22 = 120,
// A66 = 15, A12 = 0, B = 0.
//   Nx = 1: eps_x = 1/210; the 0 plies carry sigma1 = 10/21, the 90 ply
//     sigma2 = 1/21. The 90 ply fails first, across its fibres, at
//     R = 20·21 = 420 by every criterion (Tsai-Wu's uniaxial roots are the
//     strengths themselves), both faces alike: its bottom.
//   Nx = -1: the 0 plies at 800·21/10 = 1680, before the 90 ply's
//     100·21 = 2100; plies 1 and 3 tie, so ply 1, bottom, fibre compression.
//   Nxy = 1: tau12 = ±5/15 = ±1/3 in every ply, R = 40·3 = 120, ply 1.
//   Mx = 1: D11 = 2·100·(1.5³ - 0.5³)/3 + 10·(0.5³ + 0.5³)/3 = 217.5, so
//     kappa_x = 1/217.5. The 90 ply's top (z = 0.5) has sigma2 = 5/217.5 in
//     tension: R = 20·217.5/5 = 870, before its compressed bottom (4350),
//     ply 1's compressed bottom (800·217.5/150 = 1160) and ply 3's top in
//     tension (1450): ply 2, top, matrix tension.
TEST(FirstPlyFailure, CrossPlyWorkedByHand) {
  const LaminateAnalysis analysis = analysis_of("[0/90/0]", 1.0, kSimple);
  for (const Criterion c : {Criterion::kMaxStress, Criterion::kTsaiHill, Criterion::kTsaiWu}) {
    expect_failure(analysis,
                   {c, {.nx = 1.0}, 420.0, 2, PlyFace::kBottom, FailureMode::kMatrixTension});
    expect_failure(analysis,
                   {c, {.nx = -1.0}, 1680.0, 1, PlyFace::kBottom, FailureMode::kFibreCompression});
    expect_failure(analysis, {c, {.nxy = 1.0}, 120.0, 1, PlyFace::kBottom, FailureMode::kShear});
    expect_failure(analysis,
                   {c, {.mx = 1.0}, 870.0, 2, PlyFace::kTop, FailureMode::kMatrixTension});
  }
}

// The same cross-ply cooled by 21 degrees, alpha1 = 0 and alpha2 = 1e-3
// (a = alpha2·dT = -0.021). Held flat, eps_x = 10·a/210 and eps_y = 20·a/120,
// so the residual stresses are: 90 ply sigma2 = 10·(a/21 - a) = 0.2 and
// sigma1 = 100·a/6 = -0.35; 0 plies sigma1 = 100·a/21 = -0.1 and
// sigma2 = 10·(a/6 - a) = 0.175. Under Nx = 1 the 90 ply's sigma2 grows by
// R/21 and reaches 20 sooner:
//   maximum stress R = (20 - 0.2)·21 = 415.8;
//   Tsai-Hill (X = 800, Y = 20) and Tsai-Wu solved for sigma2 with
//   sigma1 = -0.35 held (50 digits, by hand's formula): 415.797662935966...
//   and 415.708081458252...
// The 0 plies' sigma1 changes sign at R = 0.21, where Tsai-Hill's X
// changes: they fail only near 2100.
TEST(FirstPlyFailure, CoolingLowersTheRatio) {
  const LaminateAnalysis analysis = analysis_of("[0/90/0]", 1.0, kSimple);
  const LaminateLoad load{.nx = 1.0, .delta_t = -21.0};
  expect_failure(analysis, {Criterion::kMaxStress, load, 415.8, 2, PlyFace::kBottom,
                            FailureMode::kMatrixTension});
  expect_failure(analysis, {Criterion::kTsaiHill, load, 415.79766293596609, 2, PlyFace::kBottom,
                            FailureMode::kMatrixTension});
  expect_failure(analysis, {Criterion::kTsaiWu, load, 415.70808145825229, 2, PlyFace::kBottom,
                            FailureMode::kMatrixTension});
  // Every face's ratio, the middle too, is the same through a ply here.
  const std::vector<PlyRatios> plies = ply_ratios(Criterion::kTsaiHill, analysis, load);
  ASSERT_EQ(plies.size(), 3u);
  EXPECT_NEAR(plies[0].faces[1].ratio, 2100.3133658755845, 1e-9);
  EXPECT_EQ(plies[0].faces[1].mode, FailureMode::kFibreTension);
}

// Cooled by 3000 degrees (a = -3) the 0 plies' residual sigma2 is 25, above
// the transverse tension strength 20 (and the 90 ply's 200·3/21 too): every
// criterion says the plies have failed before any load, R = 0, ply 1, by the
// residual stress's mode. The failure load is the temperature change alone.
TEST(FirstPlyFailure, FixedLoadAloneFails) {
  const LaminateAnalysis analysis = analysis_of("[0/90/0]", 1.0, kSimple);
  for (const Criterion c : {Criterion::kMaxStress, Criterion::kTsaiHill, Criterion::kTsaiWu}) {
    const FirstPlyFailure f = first_ply_failure(c, analysis, {.nx = 5.0, .delta_t = -3000.0});
    EXPECT_EQ(f.ratio, 0.0) << criterion_name(c);
    EXPECT_EQ(f.ply, 1u) << criterion_name(c);
    EXPECT_EQ(f.face, PlyFace::kBottom) << criterion_name(c);
    EXPECT_EQ(f.mode, FailureMode::kMatrixTension) << criterion_name(c);
    EXPECT_TRUE(f.load.nx == 0.0 && !std::signbit(f.load.nx)) << criterion_name(c);
  }
}

// A face that the load never stresses never fails: +Infinity, with no ply,
// face or mode.
TEST(FirstPlyFailure, NoLoadNeverFails) {
  const LaminateAnalysis analysis = analysis_of("[0/90/0]", 1.0, kSimple);
  const FirstPlyFailure f = first_ply_failure(Criterion::kTsaiWu, analysis, {});
  EXPECT_EQ(f.ratio, kInfinity);
  EXPECT_EQ(f.ply, 0u);
  EXPECT_FALSE(f.face.has_value());
  EXPECT_FALSE(f.mode.has_value());
  EXPECT_EQ(f.load.nx, 0.0);
}

// A load that is not a number has no ratio: NaN, never +Infinity.
TEST(FirstPlyFailure, NonFiniteLoadGivesNan) {
  const LaminateAnalysis analysis = analysis_of("[0/90/0]", 1.0, kSimple);
  for (const LaminateLoad& load : {LaminateLoad{.nx = std::nan("")}, LaminateLoad{.mxy = kInfinity},
                                   LaminateLoad{.delta_t = -kInfinity}}) {
    const FirstPlyFailure f = first_ply_failure(Criterion::kMaxStress, analysis, load);
    EXPECT_TRUE(std::isnan(f.ratio));
    EXPECT_EQ(f.ply, 0u);
    EXPECT_FALSE(f.mode.has_value());
  }
}

// Tsai-Hill where the transverse strengths exceed twice the fibre strengths
// (X = 10, Y = 30): along sigma2 = 2·sigma1 its left-hand side is
// sigma1²·(1/100 - 2/100 + 4/900) < 0, so the path never reaches the
// surface. From the fixed stress (25, 25) (left-hand side 625/900 < 1) the
// quadratic in R is a = -1/180, b = 50·(1/100 + 2/900 - 3/200) = -25/180,
// c = 625/900 - 1: b² > 4ac, both roots negative, still never.
TEST(FirstPlyFailure, TsaiHillPathThatNeverFails) {
  const PlyMaterial wide{100.0, 10.0, 5.0, 0.0, {10, 10, 30, 30, 10}};
  for (const Vector3& fixed : {Vector3{0, 0, 0}, Vector3{25, 25, 0}}) {
    const FaceRatio f = face_ratio(Criterion::kTsaiHill, wide, fixed, {1, 2, 0});
    EXPECT_EQ(f.ratio, kInfinity) << fixed[0];
    EXPECT_FALSE(f.mode.has_value()) << fixed[0];
  }
}

TEST(FirstPlyFailure, ModeWordsAndMargin) {
  EXPECT_EQ(failure_mode_word(FailureMode::kFibreTension), "fibre-tension");
  EXPECT_EQ(failure_mode_word(FailureMode::kFibreCompression), "fibre-compression");
  EXPECT_EQ(failure_mode_word(FailureMode::kMatrixTension), "matrix-tension");
  EXPECT_EQ(failure_mode_word(FailureMode::kMatrixCompression), "matrix-compression");
  EXPECT_EQ(failure_mode_word(FailureMode::kShear), "shear");
  EXPECT_EQ(margin_of_safety(3.0, 1.5), 1.0);
  EXPECT_EQ(margin_of_safety(1.0, 2.0), -0.5);
}

// One ply of T300/5208 (MPa), 1 thick, under a membrane load: its stress is
// the load itself, and its ratio that of the single-ply strength_ratio in
// float, to single precision (the single ply turns degrees into float
// radians, so not to the bit).
TEST(FirstPlyFailure, OnePlyAgreesWithTheSinglePly) {
  const PlyMaterial t300{181000.0, 10300.0, 7170.0, 0.28, {1500, 1500, 40, 246, 68}};
  const StrengthSet strengths{1500, 1500, 40, 246, 68};
  struct Case {
    double degrees;
    double nx, ny, nxy;
  };
  const Case kCases[] = {{0, 1, 0, 0},     {30, 1, 0.5, 0}, {-45, -1, 0.3, 0.2}, {60, 0.2, -1, 1},
                         {90, -0.5, 1, 0}, {15, 0, 0, -1},  {-75, 2, 2, 0.5},    {45, 0, 0, 1}};
  for (const Case& k : kCases) {
    Result<Laminate> laminate = make_laminate({{k.degrees, 1.0, t300}});
    ASSERT_TRUE(laminate.has_value());
    Result<LaminateAnalysis> analysis = analyse_laminate(*laminate);
    ASSERT_TRUE(analysis.has_value());
    for (const Criterion c : {Criterion::kMaxStress, Criterion::kTsaiHill, Criterion::kTsaiWu}) {
      const double got = first_ply_failure(c, *analysis, {k.nx, k.ny, k.nxy}).ratio;
      const double want = strength_ratio(c, radians_from_degrees(static_cast<float>(k.degrees)),
                                         {static_cast<float>(k.nx), static_cast<float>(k.ny),
                                          static_cast<float>(k.nxy)},
                                         strengths)
                              .positive;
      EXPECT_NEAR(got, want, 4e-6 * want) << criterion_name(c) << " at " << k.degrees;
    }
  }
}

}  // namespace
}  // namespace plyrupt
