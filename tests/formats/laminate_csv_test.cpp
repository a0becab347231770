// plyrupt-calc's laminate CSVs read back for plyrupt-plot: the envelope's
// curves grouped by criterion and kind with the points that never fail kept,
// the faces through the thickness in order, and every malformed file refused
// with its line.
#include "formats/laminate_csv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace plyrupt::test {
namespace {

const std::string kEnvelopeHeader =
    "criterion,kind,x_name,y_name,direction,x,y,ratio,ply,face,mode\n";
const std::string kThicknessHeader = "ply,angle,face,z,sx,sy,sxy,s1,s2,s12\n";

// Four rows make three curves, because a change of either the criterion or the kind starts another
// one. One row ends in CR LF among line feeds and an empty line closes the text, and neither may
// disturb the result.
TEST(LaminateEnvelopeCsv, CurvesByCriterionAndKind) {
  const std::string text = kEnvelopeHeader +
                           "tsai-wu,first-ply,nx,nxy,0,100,0,100,1,bottom,matrix-tension\n"
                           "tsai-wu,first-ply,nx,nxy,180,-300,0,300,2,top,fibre-compression\r\n"
                           "tsai-wu,last-ply,nx,nxy,0,inf,0,inf,,,\n"
                           "max-stress,first-ply,nx,nxy,0,90,0,90,1,bottom,matrix-tension\n\n";
  // The two header checks tell the formats apart by the start of the text, so one must accept it
  // and the other decline.
  EXPECT_TRUE(starts_as_laminate_envelope_csv(text));
  EXPECT_FALSE(starts_as_through_thickness_csv(text));
  const Result<LaminateEnvelopeTable> table = parse_laminate_envelope_csv(text, "e.csv");
  ASSERT_TRUE(table) << table.error();
  EXPECT_EQ(table->x_name, "nx");
  EXPECT_EQ(table->y_name, "nxy");
  ASSERT_EQ(table->curves.size(), 3u);
  EXPECT_EQ(table->curves[0].criterion, Criterion::kTsaiWu);
  EXPECT_FALSE(table->curves[0].last_ply);
  ASSERT_EQ(table->curves[0].points.size(), 2u);
  // A point holds x and then y, so index 0 is the -300 of the row at direction 180.
  EXPECT_EQ(table->curves[0].points[1][0], -300.0);
  EXPECT_TRUE(table->curves[1].last_ply);
  // A direction that does not fail has inf for its load and ratio and leaves ply, face and mode
  // empty. The point is kept with its infinite value, not dropped.
  EXPECT_TRUE(std::isinf(table->curves[1].points[0][0]));
  EXPECT_EQ(table->curves[2].criterion, Criterion::kMaxStress);
}

TEST(LaminateEnvelopeCsv, MalformedFilesNameTheLine) {
  const std::string row = "tsai-wu,first-ply,nx,ny,0,1,0,1,1,bottom,shear\n";
  const struct {
    std::string text;
    std::string message;
  } kCases[] = {
      {"criterion,kind\n", "e.csv:1: not the header line of a laminate envelope CSV"},
      {kEnvelopeHeader, "e.csv:2: no envelope rows after the header line"},
      {kEnvelopeHeader + "tsai-wu,first-ply,nx,ny,0,1,0,1,1,bottom\n",
       "e.csv:2: 10 fields, not 11"},
      {kEnvelopeHeader + "hashin,first-ply,nx,ny,0,1,0,1,1,bottom,shear\n",
       "e.csv:2: unknown criterion \"hashin\""},
      {kEnvelopeHeader + "tsai-wu,middle-ply,nx,ny,0,1,0,1,1,bottom,shear\n",
       "e.csv:2: unknown kind \"middle-ply\" (first-ply, last-ply)"},
      {kEnvelopeHeader + "tsai-wu,first-ply,nx,nz,0,1,0,1,1,bottom,shear\n",
       "e.csv:2: unknown load component \"nz\""},
      {kEnvelopeHeader + row + "tsai-wu,first-ply,nx,mx,0,1,0,1,1,bottom,shear\n",
       "e.csv:3: the plane nx-mx differs from the first row's nx-ny"},
      {kEnvelopeHeader + row + "tsai-wu,first-ply,nx,ny,0,1e,0,1,1,bottom,shear\n",
       "e.csv:3: a malformed number in direction, x, y or ratio"},
  };
  for (const auto& c : kCases) {
    const Result<LaminateEnvelopeTable> table = parse_laminate_envelope_csv(c.text, "e.csv");
    ASSERT_FALSE(table) << c.message;
    EXPECT_EQ(table.error(), c.message);
  }
}

// Two plies with a bottom, middle and top each give six rows. The top of ply 1 and the bottom of
// ply 2 share z = 0, so an equal z must pass, and "-0" must read as a number.
TEST(ThroughThicknessCsv, FacesOfEachPlyInOrder) {
  const std::string text = kThicknessHeader +
                           "1,0,bottom,-1,10,1,0,10,1,0\n1,0,middle,-0.5,20,2,0,20,2,0\n"
                           "1,0,top,0,30,3,0,30,3,0\n2,90,bottom,0,4,40,0,40,4,-0\n"
                           "2,90,middle,0.5,5,50,0,50,5,0\n2,90,top,1,6,60,0,60,6,0\n";
  EXPECT_TRUE(starts_as_through_thickness_csv(text));
  const Result<ThroughThicknessTable> table = parse_through_thickness_csv(text, "t.csv");
  ASSERT_TRUE(table) << table.error();
  ASSERT_EQ(table->rows.size(), 6u);
  // Row 3 is the first face of the second ply.
  EXPECT_EQ(table->rows[3].ply, 2u);
  EXPECT_EQ(table->rows[3].angle, 90.0);
  EXPECT_EQ(table->rows[3].z, 0.0);
  // The stresses are stored in column order, so index 1 of stress_xy is sy and index 0 of
  // stress_12 is s1. Both are 40 in this row.
  EXPECT_EQ(table->rows[3].stress_xy[1], 40.0);
  EXPECT_EQ(table->rows[3].stress_12[0], 40.0);
}

// The reader expects one particular face at each line, beginning with the bottom of ply 1.
// Starting with a middle or with ply 2 therefore gives the same message.
TEST(ThroughThicknessCsv, MalformedFilesNameTheLine) {
  const std::string bottom = "1,0,bottom,-1,10,1,0,10,1,0\n";
  const struct {
    std::string text;
    std::string message;
  } kCases[] = {
      {kThicknessHeader, "t.csv:2: no ply faces after the header line"},
      {kThicknessHeader + "1,0,middle,-1,10,1,0,10,1,0\n", "t.csv:2: expected the bottom of ply 1"},
      {kThicknessHeader + "2,0,bottom,-1,10,1,0,10,1,0\n", "t.csv:2: expected the bottom of ply 1"},
      {kThicknessHeader + bottom + "1,0,middle,-2,10,1,0,10,1,0\n",
       "t.csv:3: z falls; the faces go from the bottom up"},
      {kThicknessHeader + bottom + "1,0,middle,0,nan,1,0,10,1,0\n",
       "t.csv:3: malformed sx \"nan\""},
      {kThicknessHeader + bottom + "1,0,middle,0,10,1,0,10,1\n", "t.csv:3: 9 fields, not 10"},
      {kThicknessHeader + bottom, "t.csv:3: ply 1 lacks its middle or top"},
  };
  for (const auto& c : kCases) {
    const Result<ThroughThicknessTable> table = parse_through_thickness_csv(c.text, "t.csv");
    ASSERT_FALSE(table) << c.message;
    EXPECT_EQ(table.error(), c.message);
  }
}

}  // namespace
}  // namespace plyrupt::test
