// The request's words: each reader takes what a user types (on a command
// line, in a page field, as a keyword) to the same value, refuses the rest
// with one line and a fault word, and each writer gives words that read
// back to the same value.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "request/criterion_words.h"
#include "request/envelope_load.h"
#include "request/state_words.h"
#include "request/strength_words.h"

namespace plyrupt::test {
namespace {

// Runs the readers and writers of strengths, criteria, envelope loads, angles and stresses over
// fixed texts, each test standing alone with no shared state. Accepted text is compared as values
// and, for most kinds, handed on to the writer, which puts commas between the values whatever
// parted them on input. Refused text is compared with its whole message, so rewording a reason or
// changing a list of known words means changing the rows here. Many refusals are also held to a
// fault word, which stays the same across messages that differ in detail.
TEST(StrengthWords, ReadCheckedAndWrittenBack) {
  const Result<StrengthSet> read = strengths_from_text("1500 1200, 40 2.5E2 68");
  ASSERT_TRUE(read) << read.error();
  EXPECT_EQ(read->sig11_plus, 1500.0F);
  EXPECT_EQ(read->sig11_minus, 1200.0F);
  EXPECT_EQ(read->sig22_plus, 40.0F);
  EXPECT_EQ(read->sig22_minus, 250.0F);
  EXPECT_EQ(read->tau12, 68.0F);
  EXPECT_EQ(strengths_text(*read), "1500,1200,40,250,68");

  // The third row's 4O ends in the letter O, and the refusal quotes that item alone. 1e40 is well
  // formed but above the largest float, about 3.4e38, and there the whole text is quoted. Four
  // values and none both miss the count of 5, yet the empty text has its own fault, missing.
  const struct {
    const char* text;
    const char* reason;
    const char* fault;
  } kRefused[] = {
      {"1500,1200,0,200,70", "SIG22(+) must be a positive number, not 0", "not-positive"},
      {"1500,1200,40,-5,70", "SIG22(-) must be a positive number, not -5", "not-positive"},
      {"1500,1200,4O,200,70", "'4O' is not a number", "not-a-number"},
      {"1e40,1200,40,200,70", "'1e40,1200,40,200,70' is not a finite number", "too-large"},
      {"1500,1200,40,200", "needs 5 values, not 4", "count"},
      {"", "needs 5 values, not 0", "missing"},
  };
  for (const auto& c : kRefused) {
    SCOPED_TRACE(c.text);
    const Result<StrengthSet> refused = strengths_from_text(c.text);
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.error(), c.reason);
    EXPECT_EQ(refused.refusal().fault, c.fault);
  }
}

TEST(StrengthWords, EachStrengthCheckedOnItsOwnAndMaterialsByName) {
  const float infinity = std::numeric_limits<float>::infinity();
  // The index picks the name in the message: 0 to 4 stand for SIG11(+), SIG11(-), SIG22(+),
  // SIG22(-) and TAU12. An empty reason marks a value that must pass, and 1e-30 shows that no
  // lower limit but zero applies. Negative zero equals zero and is refused with its sign kept. NaN
  // compares false with everything, so a check written as "refuse if <= 0" would let it through.
  const struct {
    std::size_t index;
    float value;
    const char* reason;
  } kCases[] = {
      {0, 1500.0F, ""},
      {4, 1e-30F, ""},
      {1, 0.0F, "SIG11(-) must be a positive number, not 0"},
      {2, -0.0F, "SIG22(+) must be a positive number, not -0"},
      {3, infinity, "SIG22(-) must be a positive number, not inf"},
      {4, -infinity, "TAU12 must be a positive number, not -inf"},
      {0, std::numeric_limits<float>::quiet_NaN(), "SIG11(+) must be a positive number, not nan"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.reason);
    const Result<float> checked = checked_strength(c.index, c.value);
    EXPECT_EQ(checked.error(), c.reason);
    // The fault follows from the reason: both are empty for an accepted value, which also pins
    // what error() and refusal() give on success.
    EXPECT_EQ(checked.refusal().fault, *c.reason == '\0' ? "" : "not-positive");
    if (checked) {
      EXPECT_EQ(*checked, c.value);
    }
  }

  const Result<StrengthSet> t300 = material_strengths("t300-5208");
  ASSERT_TRUE(t300);
  EXPECT_EQ(strengths_text(*t300), "1500,1500,40,246,68");
  // Only the case of the first letter differs from the name found above, so names must match in
  // case.
  const Result<StrengthSet> unknown = material_strengths("T300-5208");
  EXPECT_EQ(unknown.error(),
            "unknown material 'T300-5208' (t300-5208, b4-5505, scotchply-1002, t300-bsl914c, "
            "as4-3501-6, e-glass-ly556, e-glass-my750)");
  EXPECT_EQ(unknown.refusal().fault, "unknown-word");
}

TEST(CriterionWords, ListsInTheirOrderAndRefusals) {
  using C = Criterion;
  // "all" expands in this fixed order, while a typed list keeps the order typed, as the next check
  // shows with tsai-wu ahead of max-stress.
  EXPECT_EQ(*criteria_from_text("all"), (std::vector<C>{C::kMaxStress, C::kTsaiHill, C::kTsaiWu}));
  EXPECT_EQ(*criteria_from_text("tsai-wu,max-stress"), (std::vector<C>{C::kTsaiWu, C::kMaxStress}));
  const std::vector<C> two = {C::kTsaiHill, C::kTsaiWu};
  EXPECT_EQ(criteria_text(two), "tsai-hill,tsai-wu");
  EXPECT_EQ(*criterion_from_text("tsai-hill"), C::kTsaiHill);

  EXPECT_EQ(criteria_from_text("tsai-wu,tsai-wu").error(), "tsai-wu given twice");
  EXPECT_EQ(criteria_from_text("all,tsai-wu").error(), "all stands alone, not in a list");
  EXPECT_EQ(criteria_from_text("hill").error(),
            "unknown criterion 'hill' (max-stress, tsai-hill, tsai-wu, all)");
  EXPECT_EQ(criteria_from_text("").refusal().fault, "missing");
  // The reader of a single criterion does not know "all", so its list of choices ends at tsai-wu,
  // unlike the list reader's.
  EXPECT_EQ(criterion_from_text("all").error(),
            "unknown criterion 'all' (max-stress, tsai-hill, tsai-wu)");
}

TEST(EnvelopeLoadWords, EachTypeTakesExactlyItsOwnRatios) {
  using Texts = LoadRatios<std::string_view>;
  // The ratios stand in the order k, k1, k2, and {} leaves one out. The last argument is put
  // before option names in messages: "--" gives "--k1", an empty one gives "k1".
  const Result<EnvelopeLoad> plane =
      envelope_load_from_text("plane", Texts{{}, "0.5", "-0.25"}, "--");
  ASSERT_TRUE(plane) << plane.error();
  EXPECT_EQ(plane->type, EnvelopeType::kPlane);
  EXPECT_EQ(plane->k1, 0.5F);
  EXPECT_EQ(plane->k2, -0.25F);
  const auto words = envelope_load_words(*plane);
  // The type comes first and its ratios follow. The size is asserted, not just expected, because
  // the indexing below would run past the end of a shorter result.
  ASSERT_EQ(words.size(), 3U);
  EXPECT_EQ(words[0].second, "plane");
  EXPECT_EQ(words[1].first, "k1");
  EXPECT_EQ(words[1].second, "0.5");
  EXPECT_EQ(words[2].second, "-0.25");

  const Result<EnvelopeLoad> shear = envelope_load_from_text("shear", Texts{}, "");
  ASSERT_TRUE(shear);
  EXPECT_EQ(envelope_load_words(*shear).size(), 1U);

  // The first row is wrong twice, with k1 given and k absent, and the ratio that does not belong
  // is reported before the missing one. In the fifth row both ratios are there, so the reading
  // gets as far as the text of k2.
  const struct {
    const char* type;
    Texts ratios;
    const char* prefix;
    const char* reason;
  } kRefused[] = {
      {"biaxial", Texts{{}, "1", {}}, "--", "--k1: the biaxial envelope takes --k only"},
      {"shear", Texts{"1", {}, {}}, "", "k: the shear envelope takes no ratio"},
      {"biaxial", Texts{}, "--", "--envelope biaxial: needs --k K"},
      {"plane", Texts{{}, "1", {}}, "", "envelope plane: needs k1 K1 and k2 K2"},
      {"plane", Texts{{}, "1", "x"}, "--", "--k2: 'x' is not a number"},
      {"twisted", Texts{}, "--",
       "--envelope: unknown envelope 'twisted' (uniaxial-x, uniaxial-y, shear, biaxial, plane)"},
  };
  for (const auto& c : kRefused) {
    SCOPED_TRACE(c.reason);
    EXPECT_EQ(envelope_load_from_text(c.type, c.ratios, c.prefix).error(), c.reason);
  }
  // The ratios each type takes, by their words.
  const struct {
    EnvelopeType type;
    std::vector<std::string_view> words;
  } kTaken[] = {
      {EnvelopeType::kUniaxialX, {}},       {EnvelopeType::kUniaxialY, {}},
      {EnvelopeType::kShear, {}},           {EnvelopeType::kBiaxial, {"k"}},
      {EnvelopeType::kPlane, {"k1", "k2"}},
  };
  for (const auto& c : kTaken) {
    const std::span<const std::string_view> words = ratio_words_of(c.type);
    // A span has no equality operator, so its words are copied into a vector to compare them.
    EXPECT_EQ(std::vector<std::string_view>(words.begin(), words.end()), c.words);
  }
  // Numbers given directly (the Python keywords) meet the same check.
  const float infinity = std::numeric_limits<float>::infinity();
  EXPECT_EQ(
      envelope_load_from(EnvelopeType::kBiaxial, LoadRatios<float>{infinity, {}, {}}, "").error(),
      "k: must be a finite number, not inf");
}

TEST(StateWords, AnglesAndStressReadAndWrittenBack) {
  const Result<std::vector<float>> angles = angles_from_text("0,30,-45.5");
  ASSERT_TRUE(angles);
  EXPECT_EQ(*angles, (std::vector<float>{0.0F, 30.0F, -45.5F}));
  EXPECT_EQ(angles_text(*angles), "0,30,-45.5");
  // Two commas in a row enclose a missing value and are refused, not taken as one separator.
  EXPECT_EQ(angles_from_text("0,,30").error(), "a missing value in '0,,30'");

  // Blanks around the number are ignored, and -1.25E1 is -12.5, which a float holds exactly, so
  // plain equality will do.
  EXPECT_EQ(*number_from_text(" -1.25E1 "), -12.5F);
  EXPECT_EQ(*number_from_text("30."), 30.0F);
  // A second value is refused as a count fault whether a blank or a comma parts it from the first.
  // 1e39 is a number but above the float range, hence too-large and not not-a-number.
  const struct {
    const char* text;
    const char* reason;
    const char* fault;
  } kNotOne[] = {
      {"", "needs one value, not 0", "missing"},
      {"1 2", "needs one value, not more", "count"},
      {"1,2", "needs one value, not more", "count"},
      {"thirty", "'thirty' is not a number", "not-a-number"},
      {"1e39", "'1e39' is not a finite number", "too-large"},
  };
  for (const auto& c : kNotOne) {
    SCOPED_TRACE(c.text);
    const Result<float> refused = number_from_text(c.text);
    EXPECT_EQ(refused.error(), c.reason);
    EXPECT_EQ(refused.refusal().fault, c.fault);
  }

  const Result<StressState> stress = stress_from_text("100 -20 1.5");
  ASSERT_TRUE(stress);
  EXPECT_EQ(stress_text(*stress), "100,-20,1.5");
  EXPECT_EQ(stress_from_text("1,2").error(), "needs 3 values, not 2");
}

}  // namespace
}  // namespace plyrupt::test
