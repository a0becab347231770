// The envelope CSV's own pieces, which plyrupt-calc writes with and
// plyrupt-plot reads with: RFC 4180 fields, the header and the words of the
// criteria and loads.
#include "formats/envelope_csv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plyrupt {
namespace {

// A comma, a quote or a line feed in the text calls for quotes around the field, and a quote
// inside is doubled so that it cannot be taken for the closing one. Other text stays as it is.
TEST(CsvFields, QuotedOnlyWhenTheyMustBe) {
  EXPECT_EQ(csv_field("max-stress"), "max-stress");
  EXPECT_EQ(csv_field("a,b"), "\"a,b\"");
  EXPECT_EQ(csv_field("say \"hi\""), "\"say \"\"hi\"\"\"");
  EXPECT_EQ(csv_field("two\nlines"), "\"two\nlines\"");
}

// Undoes what csv_field does. The number of fields is one more than the number of separating
// commas, so "a," gives two fields and an empty record gives one empty field.
TEST(CsvFields, SplitAsRfc4180ReadsThem) {
  using Fields = std::vector<std::string>;
  EXPECT_EQ(split_csv_record("a,b,,c"), (Fields{"a", "b", "", "c"}));
  EXPECT_EQ(split_csv_record("a,"), (Fields{"a", ""}));
  EXPECT_EQ(split_csv_record(""), (Fields{""}));
  EXPECT_EQ(split_csv_record("\"a,b\",c"), (Fields{"a,b", "c"}));
  EXPECT_EQ(split_csv_record("\"say \"\"hi\"\"\",\"\""), (Fields{"say \"hi\"", ""}));
  // In turn: a quote left open, a quote inside an unquoted field, text after a closing quote, and
  // an open quote in a later field.
  for (const char* broken : {"\"open", "a\"b", "\"a\"b,c", "x,\"y"}) {
    EXPECT_FALSE(split_csv_record(broken).has_value()) << broken;
  }
}

TEST(CsvWords, EveryCriterionAndLoadHasOneWord) {
  // The header comes without a line end, which whoever writes or compares a whole line must add.
  EXPECT_EQ(envelope_csv_header(), "criterion,load,k1,k2,angle,positive,negative");
  const struct {
    Criterion criterion;
    const char* word;
  } kCriteria[] = {{Criterion::kMaxStress, "max-stress"},
                   {Criterion::kTsaiHill, "tsai-hill"},
                   {Criterion::kTsaiWu, "tsai-wu"}};
  // Both directions are checked, so a word that is written reads back as the same value.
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
    EXPECT_EQ(envelope_type_word(c.type), c.word);
    EXPECT_EQ(envelope_type_from_word(c.word), c.type);
  }
  EXPECT_FALSE(criterion_from_word("all").has_value());
  // Words match by exact case.
  EXPECT_FALSE(envelope_type_from_word("Shear").has_value());
}

}  // namespace
}  // namespace plyrupt
