// Last-ply failure by ply discount on a cross-ply worked by hand, under
// both stop rules, and its refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "laminate_test_materials.h"
#include "plyrupt/laminate.h"

namespace plyrupt {
namespace {

using test::analysis_of;
using test::kSimple;

// The cross-ply [0/90/0] of plies 1 thick.
LaminateAnalysis cross_ply() { return analysis_of("[0/90/0]", 1.0, kSimple); }

void expect_events(const LastPlyFailure& got, const std::vector<PlyFailureEvent>& want) {
  ASSERT_EQ(got.events.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(got.events[i].level, want[i].level, 1e-12 * want[i].level) << i;
    EXPECT_EQ(got.events[i].ply, want[i].ply) << i;
    EXPECT_EQ(got.events[i].face, want[i].face) << i;
    EXPECT_EQ(got.events[i].mode, want[i].mode) << i;
  }
  EXPECT_EQ(got.ultimate, got.events.back().level);
}

// [0/90/0], plies 1 thick, Nx = 1, maximum stress, d = 1e-6.
// 1. A11 = 210: the 90 ply's sigma2 = 10/210 reaches 20 at R = 420 (its
//    faces tie: the bottom), matrix tension; its E2 and G12 become 10d, 5d.
// 2. A11 = 200 + 10d: the 0 plies' sigma1 = 100/(200 + 10d) reaches 1000 at
//    R = 2000 + 100d, plies 1 and 3 alike: ply 1, bottom, fibre tension.
//    The 90 ply, checked for its fibres alone, has sigma1 = E1·eps_y = 0.
// first-fibre stops there. all goes on:
// 3. Ply 1 is discounted to 100d, so nearly all of Nx is carried by ply 3
//    at z from 0.5 to 1.5, off the mid-plane by 1: sigma1 = 1 + 12·(-1)·(z - 1)
//    per unit Nx, 7 at its bottom and -5 at its top. Its bottom fails in
//    fibre tension near 1000/7 (before the top's 800/5), below the level
//    already reached: the event is at level 2000 + 100d.
//    Then only the 90 ply is left, whose fibres never see a stress: stop.
TEST(LastPlyFailure, CrossPlyWorkedByHand) {
  const LaminateAnalysis analysis = cross_ply();
  const double d = kDefaultDiscount;
  const std::vector<PlyFailureEvent> kEvents = {
      {420.0, 2, PlyFace::kBottom, FailureMode::kMatrixTension},
      {2000.0 + 100.0 * d, 1, PlyFace::kBottom, FailureMode::kFibreTension},
      {2000.0 + 100.0 * d, 3, PlyFace::kBottom, FailureMode::kFibreTension}};

  const Result<LastPlyFailure> first = last_ply_failure(Criterion::kMaxStress, analysis, {.nx = 1});
  ASSERT_TRUE(first.has_value()) << first.error();
  expect_events(*first, {kEvents[0], kEvents[1]});
  EXPECT_EQ(first->end, LastPlyEnd::kFibreFailure);

  const Result<LastPlyFailure> all =
      last_ply_failure(Criterion::kMaxStress, analysis, {.nx = 1}, {.stop = StopRule::kAll});
  ASSERT_TRUE(all.has_value()) << all.error();
  expect_events(*all, kEvents);
  // The 90 ply's fibres are never stressed: it is never checked to the end.
  EXPECT_EQ(all->end, LastPlyEnd::kNoFurtherFailure);
}

// A larger discount shows in the levels: d = 0.01 gives 2000 + 100·0.01.
TEST(LastPlyFailure, DiscountShowsInTheLevels) {
  const Result<LastPlyFailure> f =
      last_ply_failure(Criterion::kTsaiWu, cross_ply(), {.nx = 1}, {.discount = 0.01});
  ASSERT_TRUE(f.has_value()) << f.error();
  expect_events(*f, {{420.0, 2, PlyFace::kBottom, FailureMode::kMatrixTension},
                     {2001.0, 1, PlyFace::kBottom, FailureMode::kFibreTension}});
}

// One ply of 0 degrees, 1 thick, under Nx: its fibres fail at 1000 and
// with that every ply has failed in a fibre mode.
TEST(LastPlyFailure, EveryPlyFibre) {
  Result<Laminate> laminate = laminate_from_layup("[0]", 1.0, kSimple);
  ASSERT_TRUE(laminate.has_value());
  Result<LaminateAnalysis> analysis = analyse_laminate(*laminate);
  ASSERT_TRUE(analysis.has_value());
  const Result<LastPlyFailure> f =
      last_ply_failure(Criterion::kTsaiHill, *analysis, {.nx = 1}, {.stop = StopRule::kAll});
  ASSERT_TRUE(f.has_value()) << f.error();
  expect_events(*f, {{1000.0, 1, PlyFace::kBottom, FailureMode::kFibreTension}});
  EXPECT_EQ(f->end, LastPlyEnd::kEveryPlyFibre);
  EXPECT_EQ(last_ply_end_word(f->end), "every-ply-fibre");
}

TEST(LastPlyFailure, Refusals) {
  const LaminateAnalysis analysis = cross_ply();
  const Result<LastPlyFailure> heated =
      last_ply_failure(Criterion::kTsaiWu, analysis, {.nx = 1, .delta_t = 10});
  ASSERT_FALSE(heated.has_value());
  EXPECT_EQ(heated.error(),
            "last-ply failure is for mechanical loads only: no temperature or moisture change");
  EXPECT_FALSE(last_ply_failure(Criterion::kTsaiWu, analysis, {.ny = std::nan("")}).has_value());
  for (const double d : {0.0, 1.0, -0.5, std::nan("")}) {
    const Result<LastPlyFailure> f =
        last_ply_failure(Criterion::kTsaiWu, analysis, {.nx = 1}, {.discount = d});
    EXPECT_FALSE(f.has_value()) << d;
  }
  const Result<LastPlyFailure> f = last_ply_failure(Criterion::kTsaiWu, analysis, {}, {});
  ASSERT_TRUE(f.has_value());
  EXPECT_TRUE(f->events.empty());
  EXPECT_EQ(f->ultimate, std::numeric_limits<double>::infinity());
  EXPECT_EQ(f->end, LastPlyEnd::kNoFurtherFailure);
  EXPECT_EQ(stop_rule_word(StopRule::kFirstFibre), "first-fibre");
  EXPECT_EQ(stop_rule_word(StopRule::kAll), "all");
}

}  // namespace
}  // namespace plyrupt
