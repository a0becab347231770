// Number text, which plyrupt-calc writes in every output form and
// plyrupt-plot reads back from the envelope CSV: the shortest text that reads
// back to the same float, and what else reads as a number.
#include "formats/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace plyrupt {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(NumberText, ShortestTextThatReadsBack) {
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
    ASSERT_TRUE(back.has_value()) << c.text;
    if (std::isnan(c.value)) {
      EXPECT_TRUE(std::isnan(*back));
    } else {
      EXPECT_EQ(std::signbit(*back), std::signbit(c.value)) << c.text;
      EXPECT_EQ(*back, c.value) << c.text;
    }
  }
}

TEST(NumberText, ReadsWhatASpreadsheetWritesBackAndNothingElse) {
  EXPECT_EQ(parse_number_text("1.5E+03"), 1500.0F);
  EXPECT_EQ(parse_number_text("-2.5e-1"), -0.25F);
  for (const char* text : {"", " 1", "1 ", "1,5", "12a", "1e39", "0x10", "--1"}) {
    EXPECT_FALSE(parse_number_text(text).has_value()) << text;
  }
}

}  // namespace
}  // namespace plyrupt
