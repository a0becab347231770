// Reading back the numeric field texts of an envelope file.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "textio/layout/fields.h"

namespace plyrupt {
namespace {

// The text must hold the whole field, padding included, because several cases below turn on one
// blank or digit.
struct FieldCase {
  std::string text;
  int decimals;
  float value;
};

TEST(PlotFieldText, ReadsFixedPointTexts) {
  const FieldCase cases[] = {
      {" 90.0", 1, 90.0f}, {"-90.0", 1, -90.0f},   {"  0.0", 1, 0.0f},  {"100.0", 1, 100.0f},
      {"  0.5", 1, 0.5f},  {" -0.5", 1, -0.5f},    {" 0.500", 3, 0.5f}, {"-0.500", 3, -0.5f},
      {"-.5", 1, -0.5f},   {"99.999", 3, 99.999f},
  };
  for (const FieldCase& c : cases) {
    std::optional<float> value = parse_fixed_field(c.text, c.decimals);
    // Stops the test at the first refused text, since the next line dereferences the optional.
    ASSERT_TRUE(value.has_value()) << '"' << c.text << '"';
    EXPECT_EQ(*value, c.value) << '"' << c.text << '"';
  }
}

// The digits are a fraction scaled by the exponent: "-.375000E+02" is -0.375 times 100, or -37.5.
// "0.140130E-44" must land on the smallest subnormal float rather than on zero.
TEST(PlotFieldText, ReadsExponentTexts) {
  const FieldCase cases[] = {
      {"0.150000E+04", 6, 1500.0f},  {"-.150000E+04", 6, -1500.0f},
      {"-.375000E+02", 6, -37.5f},   {"0.100000E+00", 6, 0.1f},
      {"0.100000E-09", 6, 1.0e-10f}, {"0.000000E+00", 6, 0.0f},
      {"0.340000E+39", 6, 3.4e38f},  {"0.140130E-44", 6, std::numeric_limits<float>::denorm_min()},
  };
  for (const FieldCase& c : cases) {
    std::optional<float> value = parse_exponent_field(c.text, c.decimals);
    ASSERT_TRUE(value.has_value()) << '"' << c.text << '"';
    EXPECT_EQ(*value, c.value) << '"' << c.text << '"';
  }
}

TEST(PlotFieldText, ReadsNonFiniteWordsInBothKinds) {
  for (auto parse : {parse_fixed_field, parse_exponent_field}) {
    // NaN never compares equal to itself, hence isnan instead of EXPECT_EQ.
    EXPECT_TRUE(std::isnan(*parse(" NaN        ", 6)));
    EXPECT_TRUE(std::isnan(*parse(" NaN  ", 3)));
    EXPECT_EQ(*parse(" Infinity   ", 6), std::numeric_limits<float>::infinity());
    EXPECT_EQ(*parse(" -Infinity  ", 6), -std::numeric_limits<float>::infinity());
  }
}

TEST(PlotFieldText, RefusesTextsNoFieldWrites) {
  // With one decimal asked for, "90.00" has a digit too many and "90." one too few. "NaN  " lacks
  // the leading blank and " nan " has the wrong case.
  const std::string fixed[] = {"*****", "9O.0", "90.00", "090.0",  "",      "     ", "+90.0",
                               "90.",   "90",   "- 9.0", " 90.0 ", "NaN  ", " nan "};
  for (const std::string& text : fixed) {
    EXPECT_FALSE(parse_fixed_field(text, 1).has_value()) << '"' << text << '"';
  }
  const std::string exponent[] = {"0.15000E+04",  "0.1500000E+04", "0.150000E+4",  "0.150000D+04",
                                  "1500.0      ", "0.150000E 04",  "************", "  .150000E+04x",
                                  " NaN      x ", "00.150000E+04"};
  for (const std::string& text : exponent) {
    EXPECT_FALSE(parse_exponent_field(text, 6).has_value()) << '"' << text << '"';
  }
}

TEST(PlotFieldText, AsterisksMarkAValueTooWide) {
  // Only a non-empty text made wholly of asterisks counts; a point among them or an empty text
  // gives false.
  EXPECT_TRUE(is_overflow_field("******"));
  EXPECT_FALSE(is_overflow_field("**.***"));
  EXPECT_FALSE(is_overflow_field(""));
}

}  // namespace
}  // namespace plyrupt
