// plyrupt-calc's results in its three forms, with values worked out by hand:
// at 0 degrees the fibre axes are the loading axes, so maximum stress gives
// the strengths themselves under SIGxx, SIGyy and TAUxy alone, and the
// strength ratio of a state is the least strength-to-stress ratio.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include "calc_run.h"
#include "json_reader.h"
#include "output_lines.h"
#include "temp_folder.h"

namespace plyrupt::test {
namespace {

const std::vector<std::string> kAtZeroMaxStress =
    kReferenceStrengthsOption +
    std::vector<std::string>{"--angle", "0", "--criterion", "max-stress"};

TEST(CalcSingleAngle, MaximumStressAtZeroGivesTheStrengthsInEachForm) {
  const struct {
    const char* format;
    std::string out;
  } kForms[] = {
      {"csv",
       "criterion,angle,sigxx_pos,sigxx_neg,sigyy_pos,sigyy_neg,tauxy_pos,tauxy_neg\n"
       "max-stress,0,1500,1200,40,200,70,70\n"},
      {"json",
       "[\n"
       "  {\"criterion\": \"max-stress\", \"angle\": 0, \"sigxx_pos\": 1500, \"sigxx_neg\": 1200, "
       "\"sigyy_pos\": 40, \"sigyy_neg\": 200, \"tauxy_pos\": 70, \"tauxy_neg\": 70}\n"
       "]\n"},
      {"text",
       "Strengths: SIG11(+) 1500  SIG11(-) 1200  SIG22(+) 40  SIG22(-) 200  TAU12 70\n"
       "Load:      SIGxx, SIGyy and TAUxy, each alone, at 0 degrees\n"
       "\n"
       "criterion   sigxx_pos  sigxx_neg  sigyy_pos  sigyy_neg  tauxy_pos  tauxy_neg\n"
       "max-stress       1500       1200         40        200         70         70\n"},
  };
  for (const auto& form : kForms) {
    SCOPED_TRACE(form.format);
    const CalcRun run =
        run_calc(kAtZeroMaxStress + std::vector<std::string>{"--format", form.format});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, form.out);
  }
}

TEST(CalcSingleAngle, TextIsTheDefaultAndAllCriteriaInMenuOrder) {
  const CalcRun run =
      run_calc(kReferenceStrengthsOption + std::vector<std::string>{"--angle", "0"});
  ASSERT_EQ(run.status, 0);
  // Tsai-Wu at 0 degrees: only the transverse strengths come out a hair off
  // (the roots of its quadratic), so the rows are checked by their criterion.
  const std::string table = run.out.substr(run.out.find("\n\n") + 2);
  EXPECT_TRUE(table.starts_with("criterion   sigxx_pos"));
  const std::size_t max_stress = table.find("\nmax-stress ");
  const std::size_t tsai_hill = table.find("\ntsai-hill ");
  const std::size_t tsai_wu = table.find("\ntsai-wu ");
  EXPECT_LT(max_stress, tsai_hill);
  EXPECT_LT(tsai_hill, tsai_wu);
  EXPECT_NE(tsai_wu, std::string::npos);
}

// At 90 degrees the fibres lie along y: SIGxx acts across them and SIGyy
// along them, so maximum stress gives SIGxx the transverse strengths and
// SIGyy the fibre-direction ones. In single precision sin(90) is 1 and
// cos(90) is -4.4E-8, whose products with the load fall below half an ulp of
// the other terms; TAU12 = (cos^2 - sin^2) TAUxy = -TAUxy, so either sign of
// shear meets TAU12 = 70.
TEST(CalcSingleAngle, AListOfAnglesGivesARowForEachInEachForm) {
  const struct {
    const char* format;
    std::string out;
  } kForms[] = {
      {"csv",
       "criterion,angle,sigxx_pos,sigxx_neg,sigyy_pos,sigyy_neg,tauxy_pos,tauxy_neg\n"
       "max-stress,0,1500,1200,40,200,70,70\n"
       "max-stress,90,40,200,1500,1200,70,70\n"},
      {"json",
       "[\n"
       "  {\"criterion\": \"max-stress\", \"angle\": 0, \"sigxx_pos\": 1500, \"sigxx_neg\": 1200, "
       "\"sigyy_pos\": 40, \"sigyy_neg\": 200, \"tauxy_pos\": 70, \"tauxy_neg\": 70},\n"
       "  {\"criterion\": \"max-stress\", \"angle\": 90, \"sigxx_pos\": 40, \"sigxx_neg\": 200, "
       "\"sigyy_pos\": 1500, \"sigyy_neg\": 1200, \"tauxy_pos\": 70, \"tauxy_neg\": 70}\n"
       "]\n"},
      // Several angles: the heading names them all and the angle has a column.
      {"text",
       "Strengths: SIG11(+) 1500  SIG11(-) 1200  SIG22(+) 40  SIG22(-) 200  TAU12 70\n"
       "Load:      SIGxx, SIGyy and TAUxy, each alone, at 0 and 90 degrees\n"
       "\n"
       "criterion   angle  sigxx_pos  sigxx_neg  sigyy_pos  sigyy_neg  tauxy_pos  tauxy_neg\n"
       "max-stress      0       1500       1200         40        200         70         70\n"
       "max-stress     90         40        200       1500       1200         70         70\n"},
  };
  for (const auto& form : kForms) {
    SCOPED_TRACE(form.format);
    const CalcRun run = run_calc(kReferenceStrengthsOption +
                                 std::vector<std::string>{"--angle", "0,90", "--criterion",
                                                          "max-stress", "--format", form.format});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, form.out);
  }
}

TEST(CalcSingleAngle, ThreeAnglesInTheHeadingAndEachCriterionsRowsInTurn) {
  const CalcRun run =
      run_calc(kReferenceStrengthsOption +
               std::vector<std::string>{"--angle", "90,0,90", "--criterion", "tsai-wu,max-stress"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("\nLoad:      SIGxx, SIGyy and TAUxy, each alone, at 90, 0 and 90 "
                         "degrees\n"),
            std::string::npos)
      << run.out;
  // The criteria in the order given, each with the angles in the order given.
  const std::vector<std::string> lines = lines_of(run.out);
  ASSERT_EQ(lines.size(), 4u + 6u);
  const char* const kStarts[] = {"tsai-wu        90 ", "tsai-wu         0 ", "tsai-wu        90 ",
                                 "max-stress     90 ", "max-stress      0 ", "max-stress     90 "};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_TRUE(lines[4 + i].starts_with(kStarts[i])) << lines[4 + i];
  }
  EXPECT_EQ(lines[9], lines[7]);
}

// The criteria in the order of the list, not the menu's; at 0 degrees
// maximum stress gives the strengths.
TEST(CalcSingleAngle, ACriterionListInItsOwnOrder) {
  const CalcRun run = run_calc(kReferenceStrengthsOption +
                               std::vector<std::string>{"--angle", "0", "--criterion",
                                                        "tsai-wu,max-stress", "--format", "csv"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = lines_of(run.out);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_TRUE(lines[1].starts_with("tsai-wu,0,")) << lines[1];
  EXPECT_EQ(lines[2], "max-stress,0,1500,1200,40,200,70,70");
}

// Each published material by name, in any folder (there is no maxstrs.txt
// here). At 0 degrees a unit load gives one fibre-axis stress of 1, and
// maximum stress gives 1 / (1 / X) in single precision, X being the
// strength from the publication's table (Xt, Xc, Yt, Yc, S in MPa). The two
// roundings cancel except for 246, 61 and 1950 (worked out in single
// precision with Python's struct module: 1/246 rounds to 0.0040650405, whose
// reciprocal rounds to 246.00002; likewise 61.000004 and 1950.0001).
TEST(CalcMaterial, EachMaterialsStrengthsAtZeroDegrees) {
  InTempFolder folder;
  const struct {
    const char* name;
    const char* row;
  } kMaterials[] = {
      {"t300-5208", "1500,1500,40,246.00002,68,68"}, {"b4-5505", "1260,2500,61.000004,202,67,67"},
      {"scotchply-1002", "1062,610,31,118,72,72"},   {"t300-bsl914c", "1500,900,27,200,80,80"},
      {"as4-3501-6", "1950.0001,1480,48,200,79,79"}, {"e-glass-ly556", "1140,570,35,114,72,72"},
      {"e-glass-my750", "1280,800,40,145,73,73"},
  };
  for (const auto& material : kMaterials) {
    SCOPED_TRACE(material.name);
    const CalcRun run = run_calc({"--material", material.name, "--angle", "0", "--criterion",
                                  "max-stress", "--format", "csv"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(lines_of(run.out).at(1), std::string("max-stress,0,") + material.row);
  }
}

TEST(CalcMaterial, TheListOfMaterials) {
  const std::string expected =
      "Published lamina strengths in MPa, for --material NAME\n"
      "\n"
      "name            ply            SIG11(+)  SIG11(-)  SIG22(+)  SIG22(-)  TAU12  source\n"
      "t300-5208       carbon/epoxy       1500      1500        40       246     68  [1]\n"
      "b4-5505         boron/epoxy        1260      2500        61       202     67  [1]\n"
      "scotchply-1002  E-glass/epoxy      1062       610        31       118     72  [1]\n"
      "t300-bsl914c    carbon/epoxy       1500       900        27       200     80  [2]\n"
      "as4-3501-6      carbon/epoxy       1950      1480        48       200     79  [2]\n"
      "e-glass-ly556   E-glass/epoxy      1140       570        35       114     72  [2]\n"
      "e-glass-my750   E-glass/epoxy      1280       800        40       145     73  [2]\n"
      "\n"
      "[1] S. W. Tsai and H. T. Hahn, Introduction to Composite Materials, Technomic, 1980\n"
      "[2] P. D. Soden, M. J. Hinton and A. S. Kaddour, \"Lamina properties, lay-up "
      "configurations and loading conditions for a range of fibre-reinforced composite "
      "laminates\", Composites Science and Technology 58 (1998) 1011-1022\n";
  const CalcRun run = run_calc({"--list-materials"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, expected);
  // Like --version it looks at nothing else; help comes before it.
  EXPECT_EQ(run_calc({"--angle", "thirty", "--list-materials"}).out, expected);
  EXPECT_TRUE(run_calc({"--list-materials", "-h"}).out.starts_with("Usage: "));
}

// CSV and JSON carry each material's stiffness and expansion beside its
// strengths: MPa and per degree Celsius, from the publications' tables
// (as4-3501-6: E1 126 GPa, E2 11 GPa, G12 6.6 GPa, nu12 0.28, alpha1
// -1.0e-6, alpha2 26e-6, no moisture data; t300-5208: alpha1 0.02e-6 and
// beta2 0.6). The text table stays as it is (above).
TEST(CalcMaterial, TheListWithStiffnessAsCsvAndJson) {
  const CalcRun csv = run_calc({"--list-materials", "--format", "csv"});
  ASSERT_EQ(csv.status, 0) << csv.err;
  const std::vector<std::string> lines = lines_of(csv.out);
  ASSERT_EQ(lines.size(), 8u) << csv.out;
  EXPECT_EQ(lines[0],
            "name,kind,sig11_plus,sig11_minus,sig22_plus,sig22_minus,tau12,e1,e2,g12,nu12,"
            "alpha1,alpha2,beta1,beta2,source");
  EXPECT_EQ(lines[1],
            "t300-5208,carbon/epoxy,1500,1500,40,246,68,181000,10300,7170,0.28,2e-08,2.25e-05,0,"
            "0.6,\"S. W. Tsai and H. T. Hahn, Introduction to Composite Materials, Technomic, "
            "1980\"");
  // The source holds quotes and commas: one quoted field, its quotes doubled.
  EXPECT_TRUE(lines[5].starts_with(
      "as4-3501-6,carbon/epoxy,1950,1480,48,200,79,126000,11000,6600,0.28,-1e-06,2.6e-05,0,0,"
      "\"P. D. Soden, M. J. Hinton and A. S. Kaddour, \"\"Lamina properties,"))
      << lines[5];

  const CalcRun json = run_calc({"--list-materials", "--format", "json"});
  ASSERT_EQ(json.status, 0) << json.err;
  const std::optional<JsonValue> value = read_json(json.out);
  ASSERT_TRUE(value) << json.out;
  ASSERT_EQ(value->members.size(), 1u);
  const JsonValue& list = value->members[0].second;
  ASSERT_EQ(list.items.size(), 7u);
  const JsonValue& glass = list.items[6];
  const std::pair<std::string, std::string> expected[] = {{"name", "e-glass-my750"},
                                                          {"kind", "E-glass/epoxy"},
                                                          {"e1", "45600"},
                                                          {"e2", "16200"},
                                                          {"g12", "5830"},
                                                          {"nu12", "0.278"},
                                                          {"alpha1", "8.6e-06"},
                                                          {"alpha2", "2.64e-05"},
                                                          {"beta2", "0"},
                                                          {"tau12", "73"}};
  for (const auto& [key, text] : expected) {
    const auto member = std::find_if(glass.members.begin(), glass.members.end(),
                                     [&](const auto& m) { return m.first == key; });
    ASSERT_NE(member, glass.members.end()) << key;
    EXPECT_EQ(member->second.text, text) << key;
  }
}

TEST(CalcStress, StrengthRatiosByHand) {
  // At 0 degrees (100, 20, 5): 1500/100 = 15, 40/20 = 2, 70/5 = 14, so R+ = 2;
  // reversed, 1200/100 = 12, 200/20 = 10, 70/5 = 14, so R- = 10. (-50, 20,
  // 30): 1200/50 = 24, 40/20 = 2, 70/30 = 2.33, so R+ = 2; reversed, 1500/50
  // = 30, 200/20 = 10, 70/30 = 2.3333333 (the float nearest 7/3). A state of
  // zeros never fails: inf, and null in JSON.
  const struct {
    const char* stress;
    const char* format;
    std::string out;
  } kCases[] = {
      {"100,20,5", "csv", "criterion,angle,ratio_pos,ratio_neg\nmax-stress,0,2,10\n"},
      // A state that starts with a minus sign is a value, not an option.
      {"-50,20,30", "csv", "criterion,angle,ratio_pos,ratio_neg\nmax-stress,0,2,2.3333333\n"},
      {"0,0,0", "csv", "criterion,angle,ratio_pos,ratio_neg\nmax-stress,0,inf,inf\n"},
      {"0,0,0", "json",
       "[\n  {\"criterion\": \"max-stress\", \"angle\": 0, \"ratio_pos\": null, \"ratio_neg\": "
       "null}\n]\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.stress) + " " + c.format);
    const CalcRun run =
        run_calc(kReferenceStrengthsOption +
                 std::vector<std::string>{"--stress", c.stress, "--angle", "0", "--criterion",
                                          "max-stress", "--format", c.format});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, c.out);
  }
}

// --modes adds the mode of each ratio, by the same hand work as above: the
// governing component of (100, 20, 5) is SIG22, in tension, then reversed
// in compression; (-50, 20, 30) reversed is governed by the shear (70/30
// is the least); a state of zeros has no mode (an empty cell, null in
// JSON). Without --stress, --modes is a usage error.
TEST(CalcStress, ModesWithModes) {
  const struct {
    const char* stress;
    const char* format;
    std::string out;
  } kCases[] = {
      {"100,20,5", "csv",
       "criterion,angle,ratio_pos,ratio_neg,mode_pos,mode_neg\n"
       "max-stress,0,2,10,matrix-tension,matrix-compression\n"},
      {"-50,20,30", "csv",
       "criterion,angle,ratio_pos,ratio_neg,mode_pos,mode_neg\n"
       "max-stress,0,2,2.3333333,matrix-tension,shear\n"},
      {"0,0,0", "csv",
       "criterion,angle,ratio_pos,ratio_neg,mode_pos,mode_neg\nmax-stress,0,inf,inf,,\n"},
      {"0,0,0", "json",
       "[\n  {\"criterion\": \"max-stress\", \"angle\": 0, \"ratio_pos\": null, \"ratio_neg\": "
       "null, \"mode_pos\": null, \"mode_neg\": null}\n]\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.stress) + " " + c.format);
    const CalcRun run =
        run_calc(kReferenceStrengthsOption +
                 std::vector<std::string>{"--stress", c.stress, "--angle", "0", "--criterion",
                                          "max-stress", "--format", c.format, "--modes"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, c.out);
  }
  const CalcRun refused =
      run_calc(kReferenceStrengthsOption + std::vector<std::string>{"--angle", "0", "--modes"});
  EXPECT_EQ(refused.status, 2);
  EXPECT_TRUE(refused.err.starts_with("plyrupt-calc: --modes: only with --stress\n"))
      << refused.err;
}

// (100, 20, 5) at 0 degrees as above; at 90 the fibres lie along y, so
// SIG11 = 20, SIG22 = 100 and |TAU12| = 5 within a few millionths (cos(90) is
// -4.4E-8 in single precision): 1500/20 = 75, 40/100 = 0.4, 70/5 = 14, so R+
// = 0.4; reversed, 1200/20 = 60, 200/100 = 2, 14, so R- = 2.
TEST(CalcStress, ARowForEachAngleOfTheList) {
  const CalcRun csv =
      run_calc(kReferenceStrengthsOption +
               std::vector<std::string>{"--stress", "100,20,5", "--angle", "0,90", "--criterion",
                                        "max-stress", "--format", "csv"});
  EXPECT_EQ(csv.status, 0) << csv.err;
  EXPECT_EQ(csv.out,
            "criterion,angle,ratio_pos,ratio_neg\n"
            "max-stress,0,2,10\n"
            "max-stress,90,0.4,2\n");
  const CalcRun text = run_calc(kReferenceStrengthsOption +
                                std::vector<std::string>{"--stress", "100,20,5", "--angle", "0,90",
                                                         "--criterion", "max-stress"});
  EXPECT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(text.out,
            "Strengths: SIG11(+) 1500  SIG11(-) 1200  SIG22(+) 40  SIG22(-) 200  TAU12 70\n"
            "Load:      SIGxx = 100, SIGyy = 20, TAUxy = 5, at 0 and 90 degrees\n"
            "\n"
            "criterion   angle  ratio_pos  ratio_neg\n"
            "max-stress      0          2         10\n"
            "max-stress     90        0.4          2\n");
}

// The nominal angle of row n (1 to 361) as the shortest text: 90, 89.5, ...
std::string nominal_angle(int row) {
  const int half_degrees = 180 - (row - 1);  // twice the angle
  std::string text = std::to_string(half_degrees / 2);
  if (half_degrees < 0 && half_degrees / 2 == 0) text = "-0";
  if (half_degrees % 2 != 0) text += ".5";
  return text;
}

TEST(CalcEnvelope, EveryCriterionsRowsInTurnAtTheNominalAngles) {
  const CalcRun run =
      run_calc(kReferenceStrengthsOption +
               std::vector<std::string>{"--envelope", "uniaxial-x", "--format", "csv"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = lines_of(run.out);
  ASSERT_EQ(lines.size(), 1u + 3u * 361u);
  EXPECT_EQ(lines[0], "criterion,load,k1,k2,angle,positive,negative");
  const char* const kCriteria[] = {"max-stress", "tsai-hill", "tsai-wu"};
  for (std::size_t c = 0; c < 3; ++c) {
    for (int row = 1; row <= 361; ++row) {
      const std::string& line = lines[1 + c * 361 + static_cast<std::size_t>(row - 1)];
      const std::string start =
          std::string(kCriteria[c]) + ",uniaxial-x,,," + nominal_angle(row) + ",";
      ASSERT_TRUE(line.starts_with(start)) << line << " at row " << row;
    }
  }
  // At 90 degrees SIGxx lies across the fibres: SIG22 = sin^2 = 1 in single
  // precision, SIG11 and TAU12 next to nothing, so maximum stress gives
  // SIG22(+) and, negated, SIG22(-).
  EXPECT_EQ(lines[1], "max-stress,uniaxial-x,,,90,40,-200");
}

TEST(CalcEnvelope, TheRatiosStandInTheirColumnsAsTyped) {
  const struct {
    std::vector<std::string> arguments;
    std::string start;
  } kCases[] = {
      {{"--envelope", "shear"}, "tsai-wu,shear,,,90,"},
      {{"--envelope", "biaxial", "--k", "0.3"}, "tsai-wu,biaxial,0.3,,90,"},
      {{"--envelope", "plane", "--k1", "-.5", "--k2", "2.5E-1"}, "tsai-wu,plane,-0.5,0.25,90,"},
  };
  for (const auto& c : kCases) {
    const CalcRun run =
        run_calc(kReferenceStrengthsOption + c.arguments +
                 std::vector<std::string>{"--criterion", "tsai-wu", "--format", "csv"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(lines_of(run.out).at(1).substr(0, c.start.size()), c.start);
  }
}

TEST(CalcHelp, HelpAndVersionOnStandardOutput) {
  const CalcRun help = run_calc({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.err, "");
  EXPECT_TRUE(help.out.starts_with("Usage: plyrupt-calc [OPTION]... MODE\n")) << help.out;
  for (const char* option : {"--strengths",
                             "--criterion",
                             "--format",
                             "--angle",
                             "--envelope",
                             "--k K",
                             "--k1",
                             "--k2",
                             "--stress",
                             "--material",
                             "--list-materials",
                             "--help",
                             "--version",
                             "--layup",
                             "--ply-thickness",
                             "--stiffness",
                             "--expansion",
                             "--swelling",
                             "--abd",
                             "--load",
                             "--temperature-change",
                             "--moisture-change",
                             "--through-thickness",
                             "--factor-of-safety",
                             "--last-ply",
                             "--discount",
                             "--stop",
                             "--laminate-envelope",
                             "--directions",
                             "--loads",
                             "--stress-file",
                             "z = -h/2"}) {
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  }
  EXPECT_EQ(run_calc({"-h"}).out, help.out);
  // Help wins over everything else, as in GNU programs.
  EXPECT_EQ(run_calc({"--angle", "30", "--help"}).out, help.out);

  const CalcRun version = run_calc({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.err, "");
  EXPECT_EQ(version.out, "plyrupt-calc " PLYRUPT_VERSION "\n");
}

// A stream whose every write fails as a full disk does.
class FullBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type) override {
    errno = ENOSPC;
    return traits_type::eof();
  }
  std::streamsize xsputn(const char*, std::streamsize) override {
    errno = ENOSPC;
    return 0;
  }
};

TEST(CalcWriteFailure, StandardOutputThatCannotBeWritten) {
  FullBuffer full;
  std::ostream out(&full);
  std::ostringstream err;
  const int status = run_calc_command(kAtZeroMaxStress, out, err);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(err.str(),
            std::string("plyrupt-calc: standard output: ") + std::strerror(ENOSPC) + "\n");
}

}  // namespace
}  // namespace plyrupt::test
