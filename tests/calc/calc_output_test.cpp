// plyrupt-calc's results in its three forms, with values worked out by hand:
// at 0 degrees the fibre axes are the loading axes, so maximum stress gives
// the strengths themselves under SIGxx, SIGyy and TAUxy alone, and the
// strength ratio of a state is the least strength-to-stress ratio.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <streambuf>
#include <string>
#include <vector>

#include "calc_run.h"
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

TEST(CalcStress, StrengthRatiosByHand) {
  // At 0 degrees (100, 20, 5): 1500/100 = 15, 40/20 = 2, 70/5 = 14, so R+ = 2;
  // reversed, 1200/100 = 12, 200/20 = 10, 70/5 = 14, so R- = 10. A state of
  // zeros never fails: inf, and null in JSON.
  const struct {
    const char* stress;
    const char* format;
    std::string out;
  } kCases[] = {
      {"100,20,5", "csv", "criterion,angle,ratio_pos,ratio_neg\nmax-stress,0,2,10\n"},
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

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find('\n', at);
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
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
  for (const char* option : {"--strengths", "--criterion", "--format", "--angle", "--envelope",
                             "--k K", "--k1", "--k2", "--stress", "--help", "--version"}) {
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
