// Every way the command line can be wrong: exit status 2, exactly one line on
// standard error that names the option and says what is wrong, nothing on
// standard output. The folder has no maxstrs.txt, so a run that got past the
// command line would fail differently.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "calc_run.h"
#include "temp_folder.h"

namespace plyrupt::test {
namespace {

// Sets an environment variable for the life of the object, then puts back
// what was there.
class ScopedEnvironment {
 public:
  // The name is kept as a pointer and read again in the destructor, so it must outlive the object;
  // a string literal does. The old value has to be read before setenv, which overwrites it.
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    // getenv returns null for a variable that is not set, which leaves old_ without a value. The
    // text is copied into a string because the pointer from getenv may not survive the setenv that
    // follows.
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value, 1);
  }
  // Restores one of two states: a variable that was set gets its old text back, even if that text
  // was empty, and one that was not set is removed again. Setting it to an empty string instead
  // would not do, since a program can tell an empty variable from none. Being a destructor, it
  // also runs when a test returns early.
  ~ScopedEnvironment() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  // A copy would restore the variable a second time, perhaps after someone else had changed it.
  // Declaring these two also keeps the compiler from supplying move operations.
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  const char* name_;
  // No value means the variable was not set at all, which differs from holding an empty string.
  std::optional<std::string> old_;
};

// One wrong command line and its complaint. Both tables below use this type, but their rows are
// not whole command lines: the tests add what is missing, before the row for kCases and after it
// for kStrengthCases.
struct UsageCase {
  // Only a label for the failure trace; nothing is compared with it.
  const char* what;
  std::vector<std::string> arguments;  // the reference strengths come first
  std::string message;                 // after "plyrupt-calc: "
};

// Rows completed by the reference strengths in front, so a row must be wrong with good strengths
// already given; the --material row conflicts only because of them. Rows with two faults pin which
// one is reported: --bogus before --foo, and --bogus before the missing value of --angle. 1E40 is
// a sound number in double precision but lies above the largest float, about 3.4e38, hence "not a
// finite number" and not "not a number".
const std::vector<UsageCase> kCases = {
    {"unknown option", {"--angle", "30", "--bogus"}, "--bogus: unknown option"},
    {"unknown short option", {"-x", "--angle", "30"}, "-x: unknown option"},
    {"a word that is no option",
     {"--angle", "30", "extra"},
     "'extra': not an option; every value follows its option"},
    {"an option where a value belongs", {"--angle", "--k", "3"}, "--angle: no value before --k"},
    {"an option without its value", {"--angle"}, "--angle: needs a value"},
    {"an option twice", {"--angle", "30", "--angle", "40"}, "--angle: given more than once"},
    {"an option twice, once with '='",
     {"--criterion=tsai-wu", "--angle", "30", "--criterion", "tsai-wu"},
     "--criterion: given more than once"},
    {"an empty value after '='", {"--angle="}, "--angle: needs a value"},
    {"an empty value", {"--angle", ""}, "--angle: needs a value"},
    {"the last option without its value", {"--angle", "30", "--format"}, "--format: needs a value"},
    {"an abbreviation", {"--ang", "30"}, "--ang: unknown option"},
    {"an abbreviation with '='", {"--ang=30"}, "--ang: unknown option"},
    {"an abbreviation of a flag", {"--angle", "30", "--hel"}, "--hel: unknown option"},
    {"an abbreviation of two options", {"--s", "1,0,0", "--angle", "30"}, "--s: unknown option"},
    {"the first of two unknown options",
     {"--angle", "30", "--bogus", "--foo"},
     "--bogus: unknown option"},
    {"an unknown option before a missing value", {"--bogus", "--angle"}, "--bogus: unknown option"},
    {"an unknown option with '='", {"--bogus=3", "--angle", "30"}, "--bogus: unknown option"},
    {"an unknown option after -h", {"-hx"}, "-hx: unknown option"},
    {"a flag with a value", {"--angle", "30", "--version=2"}, "--version: takes no value"},
    {"the options end at --",
     {"--angle", "30", "--", "--criterion", "tsai-wu"},
     "'--criterion': not an option; every value follows its option"},
    {"-- where a value belongs", {"--angle", "--", "-30"}, "--angle: no value before --"},
    {"a short option where a value belongs", {"--angle", "-h"}, "--angle: no value before -h"},
    {"a line end in what is quoted", {"--angle", "30", "--bo\ngus\r"}, "--bo?gus?: unknown option"},
    {"a lone minus sign",
     {"--angle", "30", "-"},
     "'-': not an option; every value follows its option"},
    {"a negative number without its option", {"--angle", "30", "-45"}, "-45: unknown option"},

    {"unknown criterion",
     {"--angle", "30", "--criterion", "hill"},
     "--criterion: unknown criterion 'hill' (max-stress, tsai-hill, tsai-wu, all)"},
    {"an unknown criterion in a list",
     {"--angle", "30", "--criterion", "tsai-wu,hill"},
     "--criterion: unknown criterion 'hill' (max-stress, tsai-hill, tsai-wu, all)"},
    {"a criterion list that ends in a comma",
     {"--angle", "30", "--criterion", "tsai-wu,"},
     "--criterion: unknown criterion '' (max-stress, tsai-hill, tsai-wu, all)"},
    {"a criterion twice in a list",
     {"--angle", "30", "--criterion", "tsai-wu,max-stress,tsai-wu"},
     "--criterion: tsai-wu given twice"},
    {"all in a list",
     {"--angle", "30", "--criterion", "max-stress,all"},
     "--criterion: all stands alone, not in a list"},
    {"a criterion word in capitals",
     {"--angle", "30", "--criterion", "TSAI-WU"},
     "--criterion: unknown criterion 'TSAI-WU' (max-stress, tsai-hill, tsai-wu, all)"},
    {"a material besides the strengths",
     {"--material", "t300-5208", "--angle", "30"},
     "--material and --strengths: give one of them"},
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
    {"two angles between commas", {"--angle", "0,30 60"}, "--angle: needs one value, not more"},
    {"an empty place in the angles", {"--angle", "0,,30"}, "--angle: a missing value in '0,,30'"},
    {"an angle list that ends in a comma", {"--angle", "0,"}, "--angle: a missing value in '0,'"},
    {"an angle list that starts with a comma",
     {"--angle", ", 30"},
     "--angle: a missing value in ', 30'"},
    {"an angle in a list that is not a number",
     {"--angle", "0,thirty,60"},
     "--angle: 'thirty' is not a number"},
    {"an angle in a list beyond the float range",
     {"--angle", "0,-1E40"},
     "--angle: '-1E40' is not a finite number"},
    {"a list of angles with a stress, one not a number",
     {"--stress", "100,0,0", "--angle", "0,x"},
     "--angle: 'x' is not a number"},
    {"a ratio that is not a number",
     {"--envelope", "biaxial", "--k", "1..5"},
     "--k: '1..5' is not a number"},
    {"a stress component that is not a number",
     {"--stress", "100,x,0", "--angle", "30"},
     "--stress: 'x' is not a number"},
    {"two stress components",
     {"--stress", "100,0", "--angle", "30"},
     "--stress: needs 3 values, not 2"},
    {"a table of stresses with one stress",
     {"--stress-file", "-", "--stress", "1,0,0"},
     "--stress-file: not with --stress; give one mode"},
    {"a table of stresses with an envelope",
     {"--envelope", "shear", "--stress-file", "-"},
     "--stress-file: not with --envelope; give one mode"},
    {"a table of stresses with a ratio",
     {"--stress-file", "-", "--k", "1"},
     "--k: a ratio of --envelope, which is not given"},
    {"a table of stresses as text",
     {"--stress-file", "-", "--format", "text"},
     "--stress-file: writes CSV; not with another --format"},
    {"a table of stresses at two angles",
     {"--stress-file", "-", "--angle", "0,90"},
     "--angle: with --stress-file, one angle for the rows without one"},
    {"a table of stresses for a laminate",
     {"--layup", "[0/90]s", "--ply-thickness", "1", "--stress-file", "-"},
     "--stress-file: a single-ply option, not with --layup or --plies"},
};

// These rows bring their own strengths or material, so they cannot go into kCases, where the
// strengths put in front would cause a different complaint. In the float range row 3e38 still fits
// and 4e38 does not, and the message quotes the whole list, whereas 'forty' is quoted alone. In
// the last row the strength 0 would be an error by itself; expecting the conflict message pins
// that the conflict is reported first.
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
    {"an unknown material",
     {"--material", "t300"},
     "--material: unknown material 't300' (t300-5208, b4-5505, scotchply-1002, t300-bsl914c, "
     "as4-3501-6, e-glass-ly556, e-glass-my750)"},
    {"a material besides good strengths",
     {"--strengths", "1500,1200,40,200,70", "--material", "t300-5208"},
     "--material and --strengths: give one of them"},
    {"a material besides bad strengths, which are not read",
     {"--material", "b4-5505", "--strengths", "0"},
     "--material and --strengths: give one of them"},
};

// The line under every usage error.
const std::string kHelpHint = "Try 'plyrupt-calc --help' for more information.\n";

// Takes the full arguments apart from the case because c.arguments is only a part of them; the
// caller does the joining. From the case itself only the label and the message are used.
void expect_usage_error(const UsageCase& c, const std::vector<std::string>& arguments) {
  // All rows fail at the same source lines, so without this trace a failure would not tell which
  // row it came from.
  SCOPED_TRACE(c.what);
  const CalcRun run = run_calc(arguments);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  // A failed ASSERT returns from this helper only, so the loop in the calling test still goes on
  // to its next row.
  ASSERT_TRUE(run.err.starts_with("plyrupt-calc: ")) << run.err;
  // Equality over the whole text is what proves the single line: for the lone --angle it must be
  // "plyrupt-calc: --angle: needs a value", a line end, and the hint. A second complaint, or a raw
  // line end from a quoted argument, would break it.
  EXPECT_EQ(run.err, "plyrupt-calc: " + c.message + "\n" + kHelpHint);
}

TEST(CalcUsageError, OneLineNamingTheOption) {
  // It needs a name: an unnamed temporary would be destroyed at the end of this statement, before
  // the first run.
  InTempFolder folder;
  // The strengths must come first. Put after the row, they would follow a lone --angle, which
  // would then no longer be the last argument, and they would also stand behind the -- that ends
  // the options.
  for (const UsageCase& c : kCases) expect_usage_error(c, kReferenceStrengthsOption + c.arguments);
}

TEST(CalcUsageError, StrengthsThatAreNotFivePositiveNumbers) {
  InTempFolder folder;
  for (const UsageCase& c : kStrengthCases) {
    // The angle supplies a valid mode, so the strengths or the material are the only fault in the
    // row. The vector type is spelled out because a bare braced list cannot be an operand of +.
    expect_usage_error(c, c.arguments + std::vector<std::string>{"--angle", "30"});
  }
}

// With POSIXLY_CORRECT set, getopt_long would stop at the first argument that
// is no option; every message stays the same, and so does a good run.
TEST(CalcUsageError, TheSameUnderPosixlyCorrect) {
  InTempFolder folder;
  // Must stand before the runs, and stays in force until the end of the test, when the earlier
  // state comes back for the tests that follow.
  ScopedEnvironment posix("POSIXLY_CORRECT", "1");
  for (const UsageCase& c : kCases) expect_usage_error(c, kReferenceStrengthsOption + c.arguments);
  // The rows above all end in an error, so this run is what shows that a correct command line is
  // still read to its last option.
  const CalcRun run = run_calc(
      kReferenceStrengthsOption +
      std::vector<std::string>{"--angle", "0", "--criterion", "max-stress", "--format", "csv"});
  EXPECT_EQ(run.status, 0) << run.err;
  // At 0 degrees the load axes are the fibre axes, so maximum stress gives back the strengths
  // themselves: 1500 and 1200 along the fibres, 40 and 200 across them, and the one shear strength
  // 70 for both signs.
  EXPECT_EQ(run.out,
            "criterion,angle,sigxx_pos,sigxx_neg,sigyy_pos,sigyy_neg,tauxy_pos,tauxy_neg\n"
            "max-stress,0,1500,1200,40,200,70,70\n");
}

}  // namespace
}  // namespace plyrupt::test
