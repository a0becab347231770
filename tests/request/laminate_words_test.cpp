// The laminate words as every front end reads them: numbers as the correctly
// rounded double of their text, the load's 3 or 6 values, and refusals that
// spell the word as the caller does (a keyword without "--").
#include "request/laminate_words.h"

#include <gtest/gtest.h>

#include <string>

namespace plyrupt {
namespace {

// Blanks around a number are part of the accepted form: " 1e23\t" reads like "1e23". The last row
// is the smallest normal double, so rounding must hold at the bottom of the normal range too.
TEST(LaminateWords, NumbersAreTheDoubleNearestTheirText) {
  struct Case {
    const char* text;
    double value;
  };
  // 0.1 and 1e23 lie between two doubles; 9007199254740993 = 2^53 + 1 is a
  // tie that goes to the even neighbour; the float of 0.1 would differ.
  const Case cases[] = {{"0.1", 0.1},
                        {" 1e23\t", 1e23},
                        {"9007199254740993", 9007199254740992.0},
                        {"-7.25", -7.25},
                        {"2.2250738585072014e-308", 2.2250738585072014e-308}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Result<double> value = double_from_text(c.text);
    ASSERT_TRUE(value) << value.error();
    // Compared exactly, with no tolerance, because a result one unit off in the last place is
    // already a failure here.
    EXPECT_EQ(*value, c.value);
  }
  struct Bad {
    const char* text;
    std::string_view fault;
  };
  // A leading minus is read, as -7.25 above shows, but a leading plus is refused, and so is a
  // blank inside the text. 1e400 is past the largest double, about 1.8e308, and the word "inf"
  // gets the same fault as that overflow.
  for (const Bad& bad :
       {Bad{"", "missing"}, Bad{"1.5x", "not-a-number"}, Bad{"+1", "not-a-number"},
        Bad{"1e400", "too-large"}, Bad{"inf", "too-large"}, Bad{"1 2", "not-a-number"}}) {
    SCOPED_TRACE(bad.text);
    EXPECT_EQ(double_from_text(bad.text).refusal().fault, bad.fault);
  }
}

TEST(LaminateWords, ALoadIsThreeOrSixValues) {
  const Result<LaminateLoad> forces =
      laminate_load_from_words({"1,2,3", std::nullopt, std::nullopt}, "");
  ASSERT_TRUE(forces) << forces.error();
  EXPECT_EQ(forces->nxy, 3.0);
  // With three values the moments are left at zero rather than reported as missing.
  EXPECT_EQ(forces->mx, 0.0);
  const Result<LaminateLoad> all = laminate_load_from_words({"1,2,3,4,5,6", "-150", "0.5"}, "");
  ASSERT_TRUE(all) << all.error();
  // Position decides the component: in "1,2,3,4,5,6" the third value is nxy, the fourth mx and the
  // sixth mxy. The temperature and moisture changes come from their own words, and -150 shows that
  // a change may be negative.
  EXPECT_EQ(all->mx, 4.0);
  EXPECT_EQ(all->mxy, 6.0);
  EXPECT_EQ(all->delta_t, -150.0);
  EXPECT_EQ(all->delta_c, 0.5);
  // Counts below, between and above the two allowed ones; four or five values are not padded to
  // six.
  for (const char* text : {"1,2,3,4", "1,2,3,4,5", "1,2", "1,2,3,4,5,6,7"}) {
    SCOPED_TRACE(text);
    const Result<LaminateLoad> load =
        laminate_load_from_words({text, std::nullopt, std::nullopt}, "");
    EXPECT_TRUE(load.error().starts_with("load: needs 3 values")) << load.error();
    EXPECT_EQ(load.refusal().fault, "count");
  }
}

TEST(LaminateWords, AMaterialIsANameOrItsValues) {
  const Result<PlyMaterial> named = ply_material_from_words({"t300-5208"}, "");
  ASSERT_TRUE(named) << named.error();
  EXPECT_EQ(named->e1, 181000.0);
  const Result<PlyMaterial> typed = ply_material_from_words(
      {std::nullopt, "181e9,10.3e9,7.17e9,0.28", "1,2,3,4,5", "0.1,0.2", std::nullopt}, "");
  ASSERT_TRUE(typed) << typed.error();
  // Typed values come back as typed, with no scaling: 10.3e9 stays 10.3e9.
  EXPECT_EQ(typed->e2, 10.3e9);
  EXPECT_EQ(typed->strengths.tau12, 5.0);
  EXPECT_EQ(typed->alpha2, 0.2);
  // The fifth word is absent, which gives zero and no refusal.
  EXPECT_EQ(typed->beta1, 0.0);
  struct Bad {
    MaterialWords words;
    const char* reason;
    std::string_view fault;
  };
  // The words in order are name, stiffness, strengths, expansion and a last one not given here;
  // those left out count as absent. In the last row the zero is the third strength, and the
  // refusal names that entry, SIG22(+).
  const Bad bads[] = {
      {{"t300-5208", "1,1,1,0"}, "material: not with typed values", "conflict"},
      {{std::nullopt, std::nullopt, "1,2,3,4,5"}, "stiffness: needed with strengths", "missing"},
      {{}, "no ply material", "missing"},
      {{std::nullopt, "1,1,1,0", "1,2,3,4,5", "0.1"}, "expansion: needs 2 values, not 1", "count"},
      {{std::nullopt, "1,1,1,0", "1,2,0,4,5"}, "strengths: SIG22(+) must be", "not-allowed"},
  };
  for (const Bad& bad : bads) {
    SCOPED_TRACE(bad.reason);
    const Result<PlyMaterial> material = ply_material_from_words(bad.words, "");
    EXPECT_TRUE(material.error().starts_with(bad.reason)) << material.error();
    EXPECT_EQ(material.refusal().fault, bad.fault);
  }
}

// The words of failure as a keyword front end (no prefix) reads them: the
// envelope's plane with blanks around its words, the directions and the
// last-ply options, and the fault word of each refusal.
TEST(LaminateWords, FailureWords) {
  const Result<EnvelopePlane> plane = envelope_plane_from_words(" mxy , sx ", "7", "");
  ASSERT_TRUE(plane) << plane.error();
  // The first word gives the x axis and the second the y axis. mxy and sx may share a plane,
  // unlike sxy and nxy in the refusals below.
  EXPECT_EQ(plane->x, LoadComponent::kMxy);
  EXPECT_EQ(plane->y, LoadComponent::kSx);
  EXPECT_EQ(plane->directions, 7U);
  EXPECT_EQ(envelope_plane_from_words("nx,ny", std::nullopt, "")->directions,
            kDefaultEnvelopeDirections);
  const Result<LastPlyOptions> options = last_ply_options_from_words({"0.25", "all"}, "");
  ASSERT_TRUE(options) << options.error();
  EXPECT_EQ(options->discount, 0.25);
  EXPECT_EQ(options->stop, StopRule::kAll);
  // Without any words the result is still a value, holding the default discount.
  EXPECT_EQ(last_ply_options_from_words({}, "")->discount, kDefaultDiscount);
  EXPECT_EQ(*factor_of_safety_from_words("1.5", ""), 1.5);

  // The refusal is held by value because the result it is taken from is a temporary, gone once the
  // table is built.
  struct Bad {
    Refusal refusal;
    std::string_view fault;
  };
  // Two different words can still conflict, as sxy and nxy do. Component words are case-sensitive,
  // so "Ny" is unknown. For the discount, 0 and 1.5 are both refused while 0.25 is accepted;
  // "too-large" here means above the allowed range, not past what a double holds.
  const Bad bad[] = {
      {envelope_plane_from_words("sxy,nxy", std::nullopt, "").refusal(), "conflict"},
      {envelope_plane_from_words("ny,ny", std::nullopt, "").refusal(), "conflict"},
      {envelope_plane_from_words("nx,ny,nxy", std::nullopt, "").refusal(), "count"},
      {envelope_plane_from_words("nx,Ny", std::nullopt, "").refusal(), "unknown-word"},
      {envelope_plane_from_words("nx,ny", "2.5", "").refusal(), "not-allowed"},
      {envelope_plane_from_words("nx,ny", "100001", "").refusal(), "not-allowed"},
      {last_ply_options_from_words({"1.5", std::nullopt}, "").refusal(), "too-large"},
      {last_ply_options_from_words({"0", std::nullopt}, "").refusal(), "not-positive"},
      {last_ply_options_from_words({std::nullopt, "First-fibre"}, "").refusal(), "unknown-word"},
      {factor_of_safety_from_words("-2", "").refusal(), "not-positive"},
  };
  for (const Bad& b : bad) {
    EXPECT_EQ(b.refusal.fault, b.fault) << b.refusal.reason;
    EXPECT_FALSE(b.refusal.reason.starts_with("--")) << b.refusal.reason;
  }
  // One reason is compared in full, to pin that it names both components in the order they were
  // typed.
  EXPECT_EQ(envelope_plane_from_words("sxy,nxy", std::nullopt, "").refusal().reason,
            "laminate-envelope: an envelope needs two different load components, not sxy and "
            "nxy");
}

}  // namespace
}  // namespace plyrupt
