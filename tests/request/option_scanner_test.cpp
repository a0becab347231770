// The command lines of plyrupt-calc and plyrupt-plot taken apart: each
// option's text exactly as given, in whichever of its forms, negative numbers
// included; operands where a program takes them; and the scan starting
// afresh on every call, whatever the one before left in getopt_long's
// globals.
#include "request/option_scanner.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace plyrupt::test {
namespace {

// Two option tables shaped as the programs' are: options with values (whose
// values may start with '-'), a flag with a short form, and plain flags. They
// are fixtures of the scanner, not the programs' own tables (those live with
// each program and grow with it; the programs' tests drive them).
constexpr OptionSpec kCalcOptions[] = {
    {"strengths", 0, true},
    {"material", 0, true},
    {"criterion", 0, true},
    {"format", 0, true},
    {"angle", 0, true},
    {"envelope", 0, true},
    {"stress", 0, true},
    {"k", 0, true},
    {"k1", 0, true},
    {"k2", 0, true},
    {"help", 'h', false},
    {"version", 0, false},
    {"list-materials", 0, false},
};
constexpr OptionSpec kPlotOptions[] = {
    {"output", 'o', true}, {"log", 0, false},    {"units", 0, true},
    {"lang", 0, true},     {"help", 'h', false}, {"version", 0, false},
};

Result<ScannedCommandLine> scan_calc(const std::vector<std::string>& arguments) {
  return scan_command_line(kCalcOptions, arguments, false);
}

struct TextCase {
  std::vector<std::string> arguments;
  std::string_view option;
  std::string expected;
};

TEST(CalcCommandLine, EachValueAsGivenInEitherForm) {
  const TextCase kCases[] = {
      {{"--angle", "-30"}, "angle", "-30"},
      {{"--angle=-30"}, "angle", "-30"},
      {{"--angle", "-.5E1"}, "angle", "-.5E1"},
      {{"--angle", "0,-45,90"}, "angle", "0,-45,90"},
      {{"--stress", "-50,20,30"}, "stress", "-50,20,30"},
      {{"--stress=-50,-20,-30"}, "stress", "-50,-20,-30"},
      {{"--k", "-0.5"}, "k", "-0.5"},
      {{"--k1=-1e-3", "--k2", "2"}, "k1", "-1e-3"},
      {{"--k1=-1e-3", "--k2", "2"}, "k2", "2"},
      {{"--strengths", "1500 1200 40 200 70"}, "strengths", "1500 1200 40 200 70"},
      {{"--criterion=tsai-hill,tsai-wu"}, "criterion", "tsai-hill,tsai-wu"},
      {{"--material", "t300-5208"}, "material", "t300-5208"},
      {{"--format", "csv"}, "format", "csv"},
      {{"--envelope=plane"}, "envelope", "plane"},
      // Only the first '=' parts the option from its value.
      {{"--criterion=a=b"}, "criterion", "a=b"},
      // "--" at the end ends the options and leaves nothing over.
      {{"--angle", "30", "--"}, "angle", "30"},
  };
  for (const TextCase& c : kCases) {
    SCOPED_TRACE(c.arguments.front());
    const Result<ScannedCommandLine> scanned = scan_calc(c.arguments);
    ASSERT_TRUE(scanned) << scanned.error();
    EXPECT_EQ(scanned->value(c.option), c.expected);
  }
}

TEST(CalcCommandLine, FlagsOnceOrMoreAndNothingElseSet) {
  Result<ScannedCommandLine> scanned = scan_calc({"-h", "--help", "--version", "--list-materials"});
  ASSERT_TRUE(scanned) << scanned.error();
  EXPECT_TRUE(scanned->has("help"));
  EXPECT_TRUE(scanned->has("version"));
  EXPECT_TRUE(scanned->has("list-materials"));
  EXPECT_FALSE(scanned->has("angle"));
  EXPECT_FALSE(scanned->has("criterion"));

  scanned = scan_calc({});
  ASSERT_TRUE(scanned) << scanned.error();
  EXPECT_TRUE(scanned->options.empty());
}

// Each call leaves getopt_long somewhere else: inside a cluster of short
// options, past a value, at the end. The call after it reads its own
// command line from the first argument.
TEST(CalcCommandLine, EveryCallStartsAfresh) {
  const std::vector<std::string> good = {"--angle", "30", "--criterion", "tsai-wu"};
  const std::vector<std::vector<std::string>> before = {
      {"-hx"},
      {"-hh"},
      {"--angle", "--k"},
      {"--bogus", "--angle", "1", "--format", "csv"},
      {"x"},
      {"--", "x"},
      good};
  for (const std::vector<std::string>& first : before) {
    SCOPED_TRACE(first.front());
    (void)scan_calc(first);
    const Result<ScannedCommandLine> scanned = scan_calc(good);
    ASSERT_TRUE(scanned) << scanned.error();
    EXPECT_EQ(scanned->value("angle"), "30");
    EXPECT_EQ(scanned->value("criterion"), "tsai-wu");
    EXPECT_FALSE(scanned->has("help"));
  }
}

TEST(CalcCommandLine, TheArgumentsAreLeftAsTheyWere) {
  const std::vector<std::string> arguments = {"--angle", "30", "extra", "--criterion", "tsai-wu"};
  const std::vector<std::string> copy = arguments;
  EXPECT_EQ(scan_calc(arguments).error(), "'extra': not an option; every value follows its option");
  EXPECT_EQ(arguments, copy);
}

// plyrupt-plot takes its files as operands, in order and wherever they
// stand, and its output in every form of -o; "-" is a file name (standard
// output or input), not an option.
TEST(PlotCommandLine, OperandsAndTheOutputInEachForm) {
  const struct {
    std::vector<std::string> arguments;
    std::string output;
    std::vector<std::string> operands;
  } kCases[] = {
      {{"a.txt", "-o", "x.svg", "b.csv"}, "x.svg", {"a.txt", "b.csv"}},
      {{"-ox.svg", "a.txt"}, "x.svg", {"a.txt"}},
      {{"--output=x.svg", "--log", "a.txt"}, "x.svg", {"a.txt"}},
      {{"--output", "-", "-"}, "-", {"-"}},
      {{"-o", "x.svg", "--", "--log"}, "x.svg", {"--log"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.arguments.front());
    const Result<ScannedCommandLine> scanned = scan_command_line(kPlotOptions, c.arguments, true);
    ASSERT_TRUE(scanned) << scanned.error();
    EXPECT_EQ(scanned->value("output"), c.output);
    EXPECT_EQ(scanned->operands, c.operands);
  }
}

// What is wrong, in command-line order, naming the option as typed.
TEST(CommandLine, TheFirstFaultNamesTheOption) {
  const struct {
    std::vector<std::string> arguments;
    bool plot;
    std::string reason;
  } kCases[] = {
      {{"--ang", "30"}, false, "--ang: unknown option"},
      {{"--angle"}, false, "--angle: needs a value"},
      {{"--angle="}, false, "--angle: needs a value"},
      {{"--angle", "--k", "3"}, false, "--angle: no value before --k"},
      {{"--angle", "1", "--angle", "2"}, false, "--angle: given more than once"},
      {{"--help=yes"}, false, "--help: takes no value"},
      {{"-o"}, true, "-o: needs a value"},
      {{"--units"}, true, "--units: needs a value"},
      {{"-x", "a.txt"}, true, "-x: unknown option"},
      {{"--bogus", "--units"}, true, "--bogus: unknown option"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.arguments.front());
    const Result<ScannedCommandLine> scanned =
        c.plot ? scan_command_line(kPlotOptions, c.arguments, true) : scan_calc(c.arguments);
    EXPECT_EQ(scanned.error(), c.reason);
  }
}

TEST(CommandLine, UsageMessageIsOneLineThenTheHelpHint) {
  EXPECT_EQ(
      usage_message("plyrupt-plot", Refusal{"'a\nb': not an option"}),
      "plyrupt-plot: 'a?b': not an option\nTry 'plyrupt-plot --help' for more information.\n");
}

}  // namespace
}  // namespace plyrupt::test
