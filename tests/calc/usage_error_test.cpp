// Every way the command line can be wrong: exit status 2, exactly one line on
// standard error that names the option and says what is wrong, nothing on
// standard output. The folder has no maxstrs.txt, so a run that got past the
// command line would fail differently.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calc_run.h"
#include "temp_folder.h"

namespace plyrupt::test {
namespace {

struct UsageCase {
  const char* what;
  std::vector<std::string> arguments;  // the reference strengths come first
  std::string message;                 // after "plyrupt-calc: "; its start when `part`
  bool part = false;
};

const std::vector<UsageCase> kCases = {
    {"unknown option", {"--angle", "30", "--bogus"}, "--bogus: unknown option"},
    {"unknown short option", {"-x", "--angle", "30"}, "-x: unknown option"},
    {"a word that is no option",
     {"--angle", "30", "extra"},
     "'extra': not an option; every value follows its option"},
    {"an option where a value belongs", {"--angle", "--k", "3"}, "--angle: no value before --k"},
    // CLI11's own complaints; only the option they name is ours to check.
    {"an option without its value", {"--angle"}, "--angle: ", true},
    {"an option twice", {"--angle", "30", "--angle", "40"}, "--angle: ", true},

    {"unknown criterion",
     {"--angle", "30", "--criterion", "hill"},
     "--criterion: unknown criterion 'hill' (max-stress, tsai-hill, tsai-wu, all)"},
    {"unknown format",
     {"--angle", "30", "--format", "xml"},
     "--format: unknown format 'xml' (text, csv, json)"},
    {"unknown envelope",
     {"--envelope", "diagonal"},
     "--envelope: unknown envelope 'diagonal' (uniaxial-x, uniaxial-y, shear, biaxial, plane)"},
    {"no mode",
     {"--criterion", "tsai-wu"},
     "no mode: give --angle DEG, --envelope TYPE, or --stress SX,SY,TXY with --angle DEG"},
    {"--angle with --envelope",
     {"--envelope", "shear", "--angle", "30"},
     "--angle: not with --envelope, which covers every angle"},
    {"--stress with --envelope",
     {"--envelope", "shear", "--stress", "1,0,0"},
     "--stress: not with --envelope; give one mode"},
    {"--stress without its angle", {"--stress", "1,0,0"}, "--stress: needs --angle DEG"},
    {"biaxial without --k", {"--envelope", "biaxial"}, "--envelope biaxial: needs --k K"},
    {"plane without --k2",
     {"--envelope", "plane", "--k1", "0.5"},
     "--envelope plane: needs --k1 K1 and --k2 K2"},
    {"plane without --k1",
     {"--envelope", "plane", "--k2", "0.5"},
     "--envelope plane: needs --k1 K1 and --k2 K2"},
    {"a ratio of no use to a uniaxial load",
     {"--envelope", "uniaxial-y", "--k", "0.5"},
     "--k: the uniaxial-y envelope takes no ratio"},
    {"k1 for the biaxial load",
     {"--envelope", "biaxial", "--k", "0.5", "--k1", "0.5"},
     "--k1: the biaxial envelope takes --k only"},
    {"k for the plane load",
     {"--envelope", "plane", "--k", "0.5", "--k1", "0.5", "--k2", "0"},
     "--k: the plane envelope takes --k1 and --k2 only"},
    {"a ratio without an envelope",
     {"--angle", "30", "--k2", "0.5"},
     "--k2: a ratio of --envelope, which is not given"},
    {"an angle that is not a number", {"--angle", "thirty"}, "--angle: 'thirty' is not a number"},
    {"an angle beyond the float range",
     {"--angle", "1E40"},
     "--angle: '1E40' is not a finite number"},
    {"two angles", {"--angle", "30 60"}, "--angle: needs one value, not more"},
    {"a ratio that is not a number",
     {"--envelope", "biaxial", "--k", "1..5"},
     "--k: '1..5' is not a number"},
    {"a stress component that is not a number",
     {"--stress", "100,x,0", "--angle", "30"},
     "--stress: 'x' is not a number"},
    {"two stress components",
     {"--stress", "100,0", "--angle", "30"},
     "--stress: needs 3 values, not 2"},
};

const std::vector<UsageCase> kStrengthCases = {
    {"a strength of zero",
     {"--strengths", "1500,1200,0,200,70"},
     "--strengths: SIG22(+) must be a positive number, not 0"},
    {"a negative strength",
     {"--strengths", "1500,1200,40,200,-70"},
     "--strengths: TAU12 must be a positive number, not -70"},
    {"a strength beyond the float range",
     {"--strengths", "1500,1200,40,3e38,4e38"},
     "--strengths: '1500,1200,40,3e38,4e38' is not a finite number"},
    {"four strengths", {"--strengths", "1500,1200,40,200"}, "--strengths: needs 5 values, not 4"},
    {"six strengths",
     {"--strengths", "1500,1200,40,200,70,70"},
     "--strengths: needs 5 values, not more"},
    {"a strength that is not a number",
     {"--strengths", "1500,1200,forty,200,70"},
     "--strengths: 'forty' is not a number"},
};

void expect_usage_error(const UsageCase& c, const std::vector<std::string>& arguments) {
  SCOPED_TRACE(c.what);
  const CalcRun run = run_calc(arguments);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  ASSERT_TRUE(run.err.starts_with("plyrupt-calc: ")) << run.err;
  if (c.part) {
    EXPECT_TRUE(run.err.starts_with("plyrupt-calc: " + c.message)) << run.err;
  } else {
    EXPECT_EQ(run.err, "plyrupt-calc: " + c.message + "\n");
  }
}

TEST(CalcUsageError, OneLineNamingTheOption) {
  InTempFolder folder;
  for (const UsageCase& c : kCases) expect_usage_error(c, kReferenceStrengthsOption + c.arguments);
}

TEST(CalcUsageError, StrengthsThatAreNotFivePositiveNumbers) {
  InTempFolder folder;
  for (const UsageCase& c : kStrengthCases) {
    expect_usage_error(c, c.arguments + std::vector<std::string>{"--angle", "30"});
  }
}

}  // namespace
}  // namespace plyrupt::test
