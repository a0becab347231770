// The envelope CSV's own pieces, which plyrupt-calc writes with and
// plyrupt-plot reads with: the shortest number text and its reading back,
// and RFC 4180 fields.
#include "formats/envelope_csv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace plyrupt {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
// NaN is unequal to itself, so a row holding it can't be checked with EXPECT_EQ on the value read
// back.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Each row is checked both ways, value to text and text to value. The text needs only enough
// digits to pick out one float: the smallest denormal is about 1.4e-45, yet "1e-45" suffices
// because no other float lies nearer.
TEST(CsvNumber, ShortestTextThatReadsBack) {
  const struct {
    float value;
    const char* text;
  } kCases[] = {
      {1500.0F, "1500"},
      {0.1F, "0.1"},  // not 0.100000001, the float's exact value
      {1.0F / 3.0F, "0.33333334"},
      {-47.3F, "-47.3"},
      {1e30F, "1e+30"},
      {std::numeric_limits<float>::max(), "3.4028235e+38"},
      {std::numeric_limits<float>::denorm_min(), "1e-45"},
      {-0.0F, "-0"},
      {kInfinity, "inf"},
      {-kInfinity, "-inf"},
      {kNaN, "nan"},
      {-kNaN, "nan"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(number_text(c.value), c.text);
    const std::optional<float> back = parse_number_text(c.text);
    // Stops the test here, since dereferencing an empty optional below would be undefined.
    ASSERT_TRUE(back.has_value()) << c.text;
    // The sign of a NaN is left unchecked: both NaN rows expect plain "nan", so the text cannot
    // carry it.
    if (std::isnan(c.value)) {
      EXPECT_TRUE(std::isnan(*back));
    } else {
      // -0.0F == 0.0F holds, so the value comparison alone would miss a lost minus sign.
      EXPECT_EQ(std::signbit(*back), std::signbit(c.value)) << c.text;
      EXPECT_EQ(*back, c.value) << c.text;
    }
  }
}

TEST(CsvNumber, ReadsWhatASpreadsheetWritesBackAndNothingElse) {
  EXPECT_EQ(parse_number_text("1.5E+03"), 1500.0F);
  EXPECT_EQ(parse_number_text("-2.5e-1"), -0.25F);
  // The whole text must be one number: "1 " and "12a" begin with a valid one and still fail. 1e39
  // is well formed but above the largest float, about 3.4e38, and gives no value rather than
  // infinity.
  for (const char* text : {"", " 1", "1 ", "1,5", "12a", "1e39", "0x10", "--1"}) {
    EXPECT_FALSE(parse_number_text(text).has_value()) << text;
  }
}

TEST(CsvFields, QuotedOnlyWhenTheyMustBe) {
  EXPECT_EQ(csv_field("max-stress"), "max-stress");
  EXPECT_EQ(csv_field("a,b"), "\"a,b\"");
  // A quote inside a field is doubled, and the field is then wrapped in quotes of its own.
  EXPECT_EQ(csv_field("say \"hi\""), "\"say \"\"hi\"\"\"");
  EXPECT_EQ(csv_field("two\nlines"), "\"two\nlines\"");
}

TEST(CsvFields, SplitAsRfc4180ReadsThem) {
  using Fields = std::vector<std::string>;
  EXPECT_EQ(split_csv_record("a,b,,c"), (Fields{"a", "b", "", "c"}));
  EXPECT_EQ(split_csv_record("a,"), (Fields{"a", ""}));
  // An empty record is one empty field, not zero fields.
  EXPECT_EQ(split_csv_record(""), (Fields{""}));
  EXPECT_EQ(split_csv_record("\"a,b\",c"), (Fields{"a,b", "c"}));
  EXPECT_EQ(split_csv_record("\"say \"\"hi\"\"\",\"\""), (Fields{"say \"hi\"", ""}));
  // In turn: a quote never closed, a quote inside an unquoted field, text after a closing quote,
  // and an unclosed quote in a later field.
  for (const char* broken : {"\"open", "a\"b", "\"a\"b,c", "x,\"y"}) {
    EXPECT_FALSE(split_csv_record(broken).has_value()) << broken;
  }
}

TEST(CsvWords, EveryCriterionAndLoadHasOneWord) {
  EXPECT_EQ(envelope_csv_header(), "criterion,load,k1,k2,angle,positive,negative");
  const struct {
    Criterion criterion;
    const char* word;
  } kCriteria[] = {{Criterion::kMaxStress, "max-stress"},
                   {Criterion::kTsaiHill, "tsai-hill"},
                   {Criterion::kTsaiWu, "tsai-wu"}};
  for (const auto& c : kCriteria) {
    EXPECT_EQ(criterion_word(c.criterion), c.word);
    EXPECT_EQ(criterion_from_word(c.word), c.criterion);
  }
  const struct {
    EnvelopeType type;
    const char* word;
  } kLoads[] = {{EnvelopeType::kUniaxialX, "uniaxial-x"},
                {EnvelopeType::kUniaxialY, "uniaxial-y"},
                {EnvelopeType::kShear, "shear"},
                {EnvelopeType::kBiaxial, "biaxial"},
                {EnvelopeType::kPlane, "plane"}};
  for (const auto& c : kLoads) {
    EXPECT_EQ(load_word(c.type), c.word);
    EXPECT_EQ(load_from_word(c.word), c.type);
  }
  EXPECT_FALSE(criterion_from_word("all").has_value());
  // Differs from the accepted "shear" only in its capital, so matching is case-sensitive.
  EXPECT_FALSE(load_from_word("Shear").has_value());
}

}  // namespace
}  // namespace plyrupt
