// The first-ply failure of many load cases: each case's ratio (to the bit),
// ply, face and mode equal to first_ply_failure() of that case alone, over
// laminates symmetric, unsymmetric and of two materials, every criterion,
// loads with and without a temperature and moisture change, loads that are
// not finite, no load, and loads whose fixed part alone fails; for counts
// around the block size, on one thread and on several, and by each vector
// width this processor runs. And the least face ratio of ply_ratios() is the
// first-ply ratio to the bit.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "criteria/vector_width.h"
#include "laminate/first_ply_cases.h"
#include "laminate_test_materials.h"
#include "plyrupt/laminate.h"

namespace plyrupt {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr Criterion kCriteria[] = {Criterion::kMaxStress, Criterion::kTsaiHill, Criterion::kTsaiWu};

std::string criterion_name(Criterion c) {
  return c == Criterion::kMaxStress ? "max-stress"
                                    : (c == Criterion::kTsaiHill ? "tsai-hill" : "tsai-wu");
}

struct NamedAnalysis {
  std::string name;
  LaminateAnalysis analysis;
};

LaminateAnalysis analysed(Result<Laminate> laminate) {
  EXPECT_TRUE(laminate.has_value()) << laminate.error();
  Result<LaminateAnalysis> analysis = analyse_laminate(*laminate);
  EXPECT_TRUE(analysis.has_value()) << analysis.error();
  return std::move(*analysis);
}

// A symmetric quasi-isotropic laminate, an unsymmetric one (B not zero, so
// moments and forces both stress every face differently), and one of carbon
// and glass plies.
std::vector<NamedAnalysis> laminates() {
  std::vector<NamedAnalysis> all;
  all.push_back({"[0/±45/90]s", analysed(laminate_from_layup("[0/±45/90]s", 0.125, test::kT300))});
  all.push_back(
      {"[0/30/-60/90/15]", analysed(laminate_from_layup("[0/30/-60/90/15]", 0.2, test::kT300))});
  all.push_back({"carbon and glass", analysed(make_laminate({{0.0, 0.125, test::kT300},
                                                             {45.0, 0.25, test::kGlass},
                                                             {-45.0, 0.25, test::kGlass},
                                                             {90.0, 0.125, test::kT300},
                                                             {30.0, 0.3, test::kGlass}}))});
  return all;
}

// Random resultants of either sign over a few orders of magnitude, some
// cases with a temperature and moisture change; then the cases every table
// needs: not finite, no load, a fixed part that fails the laminate alone
// (R = 0), a single resultant, and a fixed part with no resultants.
std::vector<LaminateLoad> load_table(std::size_t random_count) {
  std::mt19937_64 random(20261215);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::uniform_int_distribution<int> scale(-2, 3);
  std::vector<LaminateLoad> loads;
  for (std::size_t i = 0; i < random_count; ++i) {
    LaminateLoad load{};
    double* values[] = {&load.nx, &load.ny, &load.nxy, &load.mx, &load.my, &load.mxy};
    for (double* v : values) *v = unit(random) * std::pow(10.0, scale(random));
    if (i % 3 == 1) load.delta_t = -150.0 * (unit(random) + 1.0);
    if (i % 5 == 2) load.delta_c = 0.005 * (unit(random) + 1.0);
    if (i % 7 == 3) load.mx = 0.0;  // some resultants exactly zero
    loads.push_back(load);
  }
  const double nan = std::numeric_limits<double>::quiet_NaN();
  loads.push_back({.nx = nan});
  loads.push_back({.nx = 10.0, .mxy = kInfinity});
  loads.push_back({.nx = 10.0, .delta_t = -kInfinity});
  loads.push_back({});
  loads.push_back({.nx = 100.0, .delta_t = -50000.0});
  loads.push_back({.ny = -200.0, .delta_c = 3.0});
  loads.push_back({.nxy = 50.0});
  loads.push_back({.delta_t = -100.0});
  return loads;
}

std::uint64_t bits(double v) { return std::bit_cast<std::uint64_t>(v); }

// out[i] is first_ply_failure() of loads[i] alone.
void expect_as_one_at_a_time(Criterion criterion, const LaminateAnalysis& analysis,
                             const std::vector<LaminateLoad>& loads,
                             const std::vector<LoadCaseFailure>& out, const std::string& what) {
  ASSERT_EQ(out.size(), loads.size());
  for (std::size_t i = 0; i < loads.size(); ++i) {
    const FirstPlyFailure one = first_ply_failure(criterion, analysis, loads[i]);
    const std::string where = what + " " + criterion_name(criterion) + " case " + std::to_string(i);
    ASSERT_EQ(bits(out[i].ratio), bits(one.ratio))
        << where << ": " << out[i].ratio << " and " << one.ratio;
    ASSERT_EQ(out[i].ply, one.ply) << where;
    ASSERT_EQ(out[i].face, one.face) << where;
    ASSERT_EQ(out[i].mode, one.mode) << where;
  }
}

std::vector<LoadCaseFailure> batch(Criterion criterion, const LaminateAnalysis& analysis,
                                   const std::vector<LaminateLoad>& loads, unsigned threads) {
  // Filled with what no case gives, so that a case left out shows.
  std::vector<LoadCaseFailure> out(loads.size(), {-1.0, 999, std::nullopt, std::nullopt});
  first_ply_failures(criterion, analysis, loads, out, {.threads = threads});
  return out;
}

TEST(LoadCases, EqualOneAtATimeToTheBit) {
  const std::vector<LaminateLoad> loads = load_table(600);
  for (const NamedAnalysis& l : laminates()) {
    for (const Criterion c : kCriteria) {
      const std::vector<LoadCaseFailure> out = batch(c, l.analysis, loads, 0);
      expect_as_one_at_a_time(c, l.analysis, loads, out, l.name);
      // The table reaches every kind of result: +Infinity for no load and
      // for a fixed part with no resultants.
      std::size_t zero = 0, infinite = 0, not_a_number = 0, finite = 0;
      for (const LoadCaseFailure& f : out) {
        zero += f.ratio == 0.0;
        infinite += f.ratio == kInfinity;
        not_a_number += std::isnan(f.ratio);
        finite += f.ratio > 0.0 && f.ratio < kInfinity;
      }
      EXPECT_GT(zero, 0u) << l.name << " " << criterion_name(c);
      EXPECT_EQ(infinite, 2u) << l.name << " " << criterion_name(c);
      EXPECT_EQ(not_a_number, 3u) << l.name << " " << criterion_name(c);
      EXPECT_GT(finite, 500u) << l.name << " " << criterion_name(c);
    }
  }
}

// The cases that end a table: no load never fails; a fixed part alone
// beyond the strengths fails at R = 0; a load that is not finite has no
// ratio.
TEST(LoadCases, SpecialCasesKeepTheirMeaning) {
  const LaminateAnalysis analysis =
      analysed(laminate_from_layup("[0/±45/90]s", 0.125, test::kT300));
  const std::vector<LaminateLoad> loads = {
      {}, {.nx = 100.0, .delta_t = -50000.0}, {.ny = std::numeric_limits<double>::quiet_NaN()}};
  for (const Criterion c : kCriteria) {
    const std::vector<LoadCaseFailure> out = batch(c, analysis, loads, 1);
    EXPECT_EQ(out[0].ratio, kInfinity) << criterion_name(c);
    EXPECT_EQ(out[0].ply, 0u) << criterion_name(c);
    EXPECT_FALSE(out[0].face.has_value() || out[0].mode.has_value()) << criterion_name(c);
    EXPECT_EQ(out[1].ratio, 0.0) << criterion_name(c);
    EXPECT_GE(out[1].ply, 1u) << criterion_name(c);
    EXPECT_TRUE(out[1].mode.has_value()) << criterion_name(c);
    EXPECT_TRUE(std::isnan(out[2].ratio)) << criterion_name(c);
    EXPECT_EQ(out[2].ply, 0u) << criterion_name(c);
    EXPECT_FALSE(out[2].face.has_value() || out[2].mode.has_value()) << criterion_name(c);
  }
}

// Counts around the block of 128 cases, with a fixed load in only some
// blocks: every case as on its own, nothing written past the count.
TEST(LoadCases, CountsAroundTheBlock) {
  const LaminateAnalysis analysis =
      analysed(laminate_from_layup("[0/30/-60/90/15]", 0.2, test::kT300));
  const std::vector<LaminateLoad> table = load_table(400);
  for (const std::size_t count : {0u, 1u, 127u, 128u, 129u, 255u, 257u}) {
    const std::vector<LaminateLoad> loads(table.begin(), table.begin() + count);
    for (const Criterion c : kCriteria) {
      std::vector<LoadCaseFailure> out(count + 1, {-1.0, 999, std::nullopt, std::nullopt});
      first_ply_failures(c, analysis, loads, std::span(out).first(count));
      EXPECT_EQ(out[count].ratio, -1.0) << count;
      EXPECT_EQ(out[count].ply, 999u) << count;
      out.pop_back();
      expect_as_one_at_a_time(c, analysis, loads, out, "count " + std::to_string(count));
    }
  }
}

// Enough cases for several threads: one thread, two, and the processors
// this process may run on give the same results.
TEST(LoadCases, ThreadsChangeNoBit) {
  const LaminateAnalysis analysis =
      analysed(laminate_from_layup("[0/±45/90]s", 0.125, test::kT300));
  const std::vector<LaminateLoad> loads = load_table(100000);
  for (const Criterion c : {Criterion::kMaxStress, Criterion::kTsaiWu}) {
    const std::vector<LoadCaseFailure> one = batch(c, analysis, loads, 1);
    for (const unsigned threads : {2u, 3u, 0u}) {
      const std::vector<LoadCaseFailure> many = batch(c, analysis, loads, threads);
      for (std::size_t i = 0; i < loads.size(); ++i) {
        ASSERT_EQ(bits(many[i].ratio), bits(one[i].ratio)) << threads << " threads, case " << i;
        ASSERT_EQ(many[i].ply, one[i].ply) << threads << " threads, case " << i;
        ASSERT_EQ(many[i].face, one[i].face) << threads << " threads, case " << i;
        ASSERT_EQ(many[i].mode, one[i].mode) << threads << " threads, case " << i;
      }
    }
  }
}

// Each vector width's block loop gives the bits of one case alone.
TEST(LoadCases, EveryVectorWidthAgrees) {
  const std::vector<LaminateLoad> loads = load_table(300);
  for (const NamedAnalysis& l : laminates()) {
    for (const Criterion c : kCriteria) {
      const FirstPlyFaces faces = first_ply_faces(c, l.analysis);
      for (const VectorWidth width : vector_widths_here()) {
        std::vector<LoadCaseFailure> out(loads.size());
        first_ply_cases(width, faces, loads, out);
        expect_as_one_at_a_time(c, l.analysis, loads, out,
                                l.name + (width == VectorWidth::kAvx2 ? " avx2" : " baseline"));
      }
    }
  }
}

// Two faces whose 1/R differ in the last bit but whose R is the same
// double: the tie goes to the first face, though the second has the larger
// 1/R. One ply, maximum stress, strengths 1 and sigma1 = the map's entry
// times nx = 1, so each face's 1/R is its entry.
TEST(LoadCases, TieOfRoundedRatiosGoesToTheFirstFace) {
  double smaller = 1.999;
  while (1.0 / smaller != 1.0 / std::nextafter(smaller, 2.0))
    smaller = std::nextafter(smaller, 2.0);
  const double larger = std::nextafter(smaller, 2.0);
  ASSERT_LT(smaller, larger);
  ASSERT_EQ(1.0 / smaller, 1.0 / larger);
  const PlyMaterial unit{100.0, 10.0, 5.0, 0.0, {1, 1, 1, 1, 1}};
  FirstPlyFaces faces{
      Criterion::kMaxStress, {FaceMap{}, FaceMap{}}, {face_strengths(unit), face_strengths(unit)}};
  faces.maps[0].mechanical[0][0] = smaller;
  faces.maps[1].mechanical[0][0] = larger;
  for (const VectorWidth width : vector_widths_here()) {
    for (const LaminateLoad load :
         {LaminateLoad{.nx = 1.0}, LaminateLoad{.nx = 1.0, .delta_t = 1.0}}) {
      LoadCaseFailure out{};
      first_ply_cases(width, faces, {&load, 1}, {&out, 1});
      EXPECT_EQ(out.ratio, 1.0 / larger);
      EXPECT_EQ(out.ply, 1u);
      EXPECT_EQ(out.face, PlyFace::kBottom) << load.delta_t;
      EXPECT_EQ(out.mode, FailureMode::kFibreTension);
    }
  }
}

// What plyrupt-calc prints per face and as the first-ply failure agree: the
// least ratio over the bottom and top faces of ply_ratios() is
// first_ply_failure()'s ratio to the bit, at the same ply and face.
TEST(LoadCases, LeastFaceRatioIsTheFirstPlyRatio) {
  const std::vector<LaminateLoad> loads = load_table(200);
  for (const NamedAnalysis& l : laminates()) {
    for (const Criterion c : kCriteria) {
      for (std::size_t i = 0; i < loads.size(); ++i) {
        if (!load_is_finite(loads[i])) continue;
        const std::vector<PlyRatios> plies = ply_ratios(c, l.analysis, loads[i]);
        double least = kInfinity;
        std::size_t ply = 0;
        std::optional<PlyFace> face;
        for (std::size_t k = 0; k < plies.size(); ++k) {
          for (const std::size_t f : {std::size_t{0}, std::size_t{2}}) {
            if (plies[k].faces[f].ratio < least) {
              least = plies[k].faces[f].ratio;
              ply = k + 1;
              face = f == 0 ? PlyFace::kBottom : PlyFace::kTop;
            }
          }
        }
        const FirstPlyFailure first = first_ply_failure(c, l.analysis, loads[i]);
        const std::string where = l.name + " " + criterion_name(c) + " case " + std::to_string(i);
        ASSERT_EQ(bits(least), bits(first.ratio)) << where;
        ASSERT_EQ(ply, first.ply) << where;
        ASSERT_EQ(face, first.face) << where;
      }
    }
  }
}

}  // namespace
}  // namespace plyrupt
