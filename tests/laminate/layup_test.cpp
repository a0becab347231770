// The stacking shorthand as a user types it: every form the header promises,
// and the message for each kind of mistake, with the column it points at.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "plyrupt/laminate.h"

namespace plyrupt {
namespace {

// Parentheses choose the constructor that makes count copies, so repeated(10, 45) holds ten
// entries of 45; braces would ask for a list of the two numbers instead.
std::vector<double> repeated(int count, double angle) { return std::vector<double>(count, angle); }

// The first list is taken by value, so the append grows a local copy and the caller's vector stays
// as it was; the entries of b follow those of a in order.
std::vector<double> joined(std::vector<double> a, const std::vector<double>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Columns count from 1 and by character, not by byte: in "[∓]" the bracket after the sign is at
// column 3, though the sign takes three bytes in UTF-8. A repeat count is applied before the
// mirror, so [0/90]2s is 0, 90, 0, 90 and then the same four reversed.
TEST(LayupAngles, TheGrammar) {
  // 400 nines are close to 1e400, past the largest double of about 1.8e308; the number starts
  // right after the bracket, hence column 2 in the message.
  const std::string kTooLong = "[" + std::string(400, '9') + "]";
  // One bracket more than the 100 allowed, so the message points at the 101st opening bracket.
  const std::string kTooDeep = std::string(101, '[') + "0" + std::string(101, ']');
  // An empty error marks a row that must be read; in the other rows angles stays empty and is not
  // compared. The ply limit is tried on a single count, a repeated group, a mirror and a sum:
  // 50000 + 50000 plies just fit in 100000, and the s that doubles them is what goes over.
  const struct {
    std::string layup;
    std::vector<double> angles;  // when it is read
    std::string error;           // when it is refused
  } kCases[] = {
      {"[0/45/-45/90]s", {0, 45, -45, 90, 90, -45, 45, 0}, ""},
      {"[0/±45/90]2s", {0, 45, -45, 90, 0, 45, -45, 90, 90, -45, 45, 0, 90, -45, 45, 0}, ""},
      {"[±45]3", {45, -45, 45, -45, 45, -45}, ""},
      {"[0_10/45_10]", joined(repeated(10, 0), repeated(10, 45)), ""},
      {"[0_3/90_1]", {0, 0, 0, 90}, ""},
      {"+-45", {45, -45}, ""},
      {"±45", {45, -45}, ""},
      {"-+45", {-45, 45}, ""},
      {"∓45", {-45, 45}, ""},
      {"[30/45/-30/-45]s", {30, 45, -30, -45, -45, -30, 45, 30}, ""},
      {"[0/90]2s", {0, 90, 0, 90, 90, 0, 90, 0}, ""},
      {"[0/90]S", {0, 90, 90, 0}, ""},
      {"[45]1", {45}, ""},
      {"0/90/0", {0, 90, 0}, ""},
      {"  [ 0 /22.5/ -7.25 ]\t", {0, 22.5, -7.25}, ""},
      {"[.5/45./+30]", {0.5, 45, 30}, ""},
      {"[0/[±45]2/90]s", {0, 45, -45, 45, -45, 90, 90, -45, 45, -45, 45, 0}, ""},
      {"[[0/90]s/±30]", {0, 90, 90, 0, 30, -30}, ""},
      {"[0.1]", {0.1}, ""},  // the double nearest to 0.1

      {"", {}, "the layup is empty"},
      {" \t ", {}, "the layup is empty"},
      {"[]", {}, "expected an angle at column 2, found ']'"},
      {"[0/45", {}, "expected '/' or ']' at column 6, found the end"},
      {"[0/45]x", {}, "expected '/' or the end at column 7, found 'x'"},
      {"0/90]", {}, "expected '/' or the end at column 5, found ']'"},
      {"[0//90]", {}, "expected an angle at column 4, found '/'"},
      {"[0/90]s/", {}, "expected an angle at column 9, found the end"},
      {"[0,90]", {}, "expected '/' or ']' at column 3, found ','"},
      {"[0/9 0]", {}, "expected '/' or ']' at column 6, found '0'"},
      {"[0/90] s", {}, "expected '/' or the end at column 8, found 's'"},
      {"[0/90]2s3", {}, "expected '/' or the end at column 9, found '3'"},
      {"[- 45]", {}, "expected an angle at column 3, found ' '"},
      {"[--45]", {}, "expected an angle at column 3, found '-'"},
      {"[1e5]", {}, "expected '/' or ']' at column 3, found 'e'"},
      {"[∓]", {}, "expected an angle at column 3, found ']'"},
      {"[0/±x]", {}, "expected an angle at column 5, found 'x'"},
      {"é/0", {}, "expected an angle at column 1, found 'é'"},
      {"[±0/é]", {}, "expected an angle at column 5, found 'é'"},
      {"[0_0]", {}, "expected a count of at least 1 at column 4, found '0'"},
      {"[0_]", {}, "expected a count of at least 1 at column 4, found ']'"},
      {"[0_-2]", {}, "expected a count of at least 1 at column 4, found '-'"},
      {"[0/90]0s", {}, "expected a count of at least 1 at column 7, found '0'"},
      {"[±45_2]",
       {},
       "expected '/' or ']' at column 5, found '_': a count after a pair would be ambiguous "
       "(write [±45]2, or 45_2/-45_2)"},
      {"+-30_2",
       {},
       "expected '/' or the end at column 5, found '_': a count after a pair would be ambiguous "
       "(write [±30]2, or 30_2/-30_2)"},
      {"[0_100001]", {}, "the layup has more than 100000 plies (at column 4)"},
      {"[[0_1000]1000]", {}, "the layup has more than 100000 plies (at column 2)"},
      {"[0_50000/90_50000]s", {}, "the layup has more than 100000 plies (at column 1)"},
      {"[0_60000/90_60000]", {}, "the layup has more than 100000 plies (at column 10)"},
      {kTooLong, {}, "the angle at column 2 is beyond the range of a double"},
      {kTooDeep, {}, "brackets nested more than 100 deep at column 101"},
  };
  for (const auto& c : kCases) {
    const Result<std::vector<double>> got = layup_angles(c.layup);
    if (c.error.empty()) {
      // The check has to end the test on failure, because the next line dereferences the result.
      ASSERT_TRUE(got.has_value()) << c.layup << ": " << got.error();
      // The comparison is exact, so 0.1 must be read as the very double the compiler makes of the
      // literal. It can't tell -0 from +0, which compare equal; the next test looks at the sign.
      EXPECT_EQ(*got, c.angles) << c.layup;
    } else {
      EXPECT_FALSE(got.has_value()) << c.layup;
      EXPECT_EQ(got.error(), c.error) << c.layup;
    }
  }
}

// Zero angles, however signed, are +0: a printer writes them as 0.
TEST(LayupAngles, ZeroAnglesArePositive) {
  // Seven angles come out: two from ±0, one from -0, two from ∓0 and two from -0_2.
  const Result<std::vector<double>> angles = layup_angles("[±0/-0/∓0/-0_2]");
  ASSERT_TRUE(angles.has_value()) << angles.error();
  ASSERT_EQ(angles->size(), 7U);
  for (double angle : *angles) EXPECT_FALSE(std::signbit(angle));
  // Here the -0.0 goes straight into a ply without passing through the layup reader, so
  // make_laminate() must clear the sign by itself.
  const Result<Laminate> laminate =
      make_laminate({{-0.0, 1.0, {100.0, 10.0, 5.0, 0.25, {1, 1, 1, 1, 1}}}});
  ASSERT_TRUE(laminate.has_value()) << laminate.error();
  EXPECT_FALSE(std::signbit(laminate->plies()[0].angle_degrees));
}

TEST(LayupAngles, ALaminateFromALayupGetsTheThicknessAndMaterialOfEachPly) {
  const PlyMaterial material{100.0, 10.0, 5.0, 0.25, {1, 1, 1, 1, 1}};
  const Result<Laminate> laminate = laminate_from_layup("[±45]s", 0.25, material);
  ASSERT_TRUE(laminate.has_value()) << laminate.error();
  ASSERT_EQ(laminate->ply_count(), 4U);
  // The pair 45, -45 is mirrored by the s into -45, 45, which puts the two -45 plies next to each
  // other in the middle.
  const double kAngles[] = {45, -45, -45, 45};
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(laminate->plies()[k].angle_degrees, kAngles[k]);
    EXPECT_EQ(laminate->plies()[k].thickness, 0.25);
    // E2 differs from the other moduli (100 and 5), so a material with its fields swapped would
    // show here.
    EXPECT_EQ(laminate->plies()[k].material.e2, 10.0);
  }
  // A layup that can't be read gives the reader's own message, with no ply number in front.
  EXPECT_EQ(laminate_from_layup("[0/90", 0.25, material).error(),
            "expected '/' or ']' at column 6, found the end");
  // This layup is sound, so the refusal comes from the check of the plies, which names the first
  // one it finds bad.
  EXPECT_EQ(laminate_from_layup("[0/90]", 0.0, material).error(),
            "ply 1: the thickness must be a positive finite number, not 0");
}

}  // namespace
}  // namespace plyrupt
