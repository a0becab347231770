// The rows of the criteria and envelope types: each value has one row, its
// menu line carries the number the dialogue reads for it, and a number with
// no row is refused.
#include <gtest/gtest.h>

#include <string>

#include "formats/criterion_names.h"
#include "formats/envelope_types.h"
#include "textio/layout/layout.h"

namespace plyrupt {
namespace {

// The text of a menu line's first line: "   2 = TSAI-HILL".
std::string first_text(Layout layout) { return std::string(layout.front().text); }

TEST(NamesTable, EachCriterionIsNumberedAsItsMenuLineSays) {
  const char* const kMenu[] = {"   1 = TENSION MAXIMA", "   2 = TSAI-HILL", "   3 = TSAI-WU"};
  ASSERT_EQ(all_criterion_names().size(), 3U);
  for (int number = 1; number <= 3; ++number) {
    const std::optional<Criterion> criterion = criterion_numbered(number);
    ASSERT_TRUE(criterion.has_value()) << number;
    EXPECT_EQ(first_text(criterion_names(*criterion).menu_line), kMenu[number - 1]);
  }
  for (int number : {0, 4, -1}) EXPECT_FALSE(criterion_numbered(number).has_value()) << number;
}

TEST(NamesTable, EachEnvelopeTypeIsNumberedAsItsMenuLineSays) {
  ASSERT_EQ(all_envelope_types().size(), 5U);
  for (int number = 1; number <= 5; ++number) {
    const std::optional<EnvelopeType> type = envelope_type_numbered(number);
    ASSERT_TRUE(type.has_value()) << number;
    EXPECT_EQ(first_text(envelope_type_format(*type).menu_line).substr(0, 7),
              "   " + std::to_string(number) + " = ");
  }
  for (int number : {0, 6, -1}) EXPECT_FALSE(envelope_type_numbered(number).has_value()) << number;
}

// Each envelope type's load is the library's load of that pattern: its
// direction is the stress state the envelope header names.
TEST(NamesTable, EachEnvelopeTypeDrawsAlongItsOwnLoad) {
  const struct {
    EnvelopeType type;
    StressState direction;  // with k = 0.5 and k2 = -0.25
  } kCases[] = {{EnvelopeType::kUniaxialX, {1, 0, 0}},
                {EnvelopeType::kUniaxialY, {0, 1, 0}},
                {EnvelopeType::kShear, {0, 0, 1}},
                {EnvelopeType::kBiaxial, {1, 0.5F, 0}},
                {EnvelopeType::kPlane, {1, 0.5F, -0.25F}}};
  for (const auto& c : kCases) {
    const StressState got = envelope_type_format(c.type).load(0.5F, -0.25F).direction();
    EXPECT_EQ(got.sig_xx, c.direction.sig_xx) << envelope_type_word(c.type);
    EXPECT_EQ(got.sig_yy, c.direction.sig_yy) << envelope_type_word(c.type);
    EXPECT_EQ(got.tau_xy, c.direction.tau_xy) << envelope_type_word(c.type);
  }
}

}  // namespace
}  // namespace plyrupt
