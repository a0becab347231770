// Reading a line back against its layout: the data line of the envelope
// file's shape, a header with a fixed field between texts, and the lines of
// a layout split at its line breaks.
#include "textio/layout/layout_match.h"

#include <gtest/gtest.h>

namespace plyrupt {
namespace {

constexpr LayoutItem kRow[] = {blanks(1),       fixed(5, 1), blanks(2),
                               exponent(12, 6), blanks(5),   exponent(12, 6)};
constexpr LayoutItem kHeader[] = {text("K = "), fixed(6, 3), text("SIGxx")};

TEST(LayoutMatch, FieldsComeBackWithTheirColumns) {
  const auto fields = match_layout_line("  90.0  0.400000E+02     -.200000E+03", kRow);
  ASSERT_TRUE(fields.has_value());
  ASSERT_EQ(fields->size(), 3U);
  EXPECT_EQ((*fields)[0].text, " 90.0");
  EXPECT_EQ((*fields)[0].at, 1U);
  EXPECT_EQ((*fields)[1].text, "0.400000E+02");
  EXPECT_EQ((*fields)[1].at, 8U);
  EXPECT_EQ((*fields)[2].text, "-.200000E+03");
  EXPECT_EQ((*fields)[2].at, 25U);
  EXPECT_EQ(layout_width(kRow), 37U);

  const auto header = match_layout_line("K = -0.500SIGxx", kHeader);
  ASSERT_TRUE(header.has_value());
  EXPECT_EQ((*header)[0].text, "-0.500");
}

TEST(LayoutMatch, RefusesLinesOfAnotherShape) {
  const char* const kOthers[] = {
      "  90.0  0.400000E+02     -.200000E+0",    // one character short
      "  90.0  0.400000E+02     -.200000E+03 ",  // one too many
      "x 90.0  0.400000E+02     -.200000E+03",   // no blank where one belongs
      "  90.0\t 0.400000E+02     -.200000E+03",  // a tab is not a blank
  };
  for (const char* line : kOthers) {
    EXPECT_FALSE(match_layout_line(line, kRow).has_value()) << '"' << line << '"';
  }
  EXPECT_FALSE(match_layout_line("k = -0.500SIGxx", kHeader).has_value());
  EXPECT_FALSE(match_layout_line("K = -0.500SIGyy", kHeader).has_value());
}

TEST(LayoutMatch, LinesOfALayoutSplitAtItsBreaks) {
  constexpr LayoutItem kBlock[] = {kSlash, text("A"), kSlash, kSlash, text("B")};
  const std::vector<Layout> lines = layout_lines(kBlock);
  ASSERT_EQ(lines.size(), 4U);
  EXPECT_TRUE(lines[0].empty());
  ASSERT_EQ(lines[1].size(), 1U);
  EXPECT_EQ(lines[1][0].text, "A");
  EXPECT_TRUE(lines[2].empty());
  EXPECT_EQ(lines[3][0].text, "B");
}

}  // namespace
}  // namespace plyrupt
