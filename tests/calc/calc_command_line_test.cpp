// plyrupt-calc's command line taken apart: each option's text exactly as
// given, in whichever of its forms, negative numbers included; and the parse
// starting afresh on every call, whatever the one before left in
// getopt_long's globals.
#include "request/option_scanner.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace plyrupt::test {
namespace {

struct TextCase {
  std::vector<std::string> arguments;
  std::optional<std::string> CommandLineTexts::*text;
  std::string expected;
};

TEST(CalcCommandLine, EachValueAsGivenInEitherForm) {
  const TextCase kCases[] = {
      {{"--angle", "-30"}, &CommandLineTexts::angle, "-30"},
      {{"--angle=-30"}, &CommandLineTexts::angle, "-30"},
      {{"--angle", "-.5E1"}, &CommandLineTexts::angle, "-.5E1"},
      {{"--angle", "0,-45,90"}, &CommandLineTexts::angle, "0,-45,90"},
      {{"--stress", "-50,20,30"}, &CommandLineTexts::stress, "-50,20,30"},
      {{"--stress=-50,-20,-30"}, &CommandLineTexts::stress, "-50,-20,-30"},
      {{"--k", "-0.5"}, &CommandLineTexts::k, "-0.5"},
      {{"--k1=-1e-3", "--k2", "2"}, &CommandLineTexts::k1, "-1e-3"},
      {{"--k1=-1e-3", "--k2", "2"}, &CommandLineTexts::k2, "2"},
      {{"--strengths", "1500 1200 40 200 70"}, &CommandLineTexts::strengths, "1500 1200 40 200 70"},
      {{"--criterion=tsai-hill,tsai-wu"}, &CommandLineTexts::criterion, "tsai-hill,tsai-wu"},
      {{"--material", "t300-5208"}, &CommandLineTexts::material, "t300-5208"},
      {{"--format", "csv"}, &CommandLineTexts::format, "csv"},
      {{"--envelope=plane"}, &CommandLineTexts::envelope, "plane"},
      // Only the first '=' parts the option from its value.
      {{"--criterion=a=b"}, &CommandLineTexts::criterion, "a=b"},
      // "--" at the end ends the options and leaves nothing over.
      {{"--angle", "30", "--"}, &CommandLineTexts::angle, "30"},
  };
  for (const TextCase& c : kCases) {
    SCOPED_TRACE(c.arguments.front());
    const SplitCommandLine split = split_command_line(c.arguments);
    EXPECT_EQ(split.error, "");
    EXPECT_EQ(split.texts.*c.text, c.expected);
  }
}

TEST(CalcCommandLine, FlagsOnceOrMoreAndNothingElseSet) {
  SplitCommandLine split = split_command_line({"-h", "--help", "--version", "--list-materials"});
  EXPECT_EQ(split.error, "");
  EXPECT_TRUE(split.texts.help);
  EXPECT_TRUE(split.texts.version);
  EXPECT_TRUE(split.texts.list_materials);
  EXPECT_FALSE(split.texts.angle);
  EXPECT_FALSE(split.texts.criterion);

  split = split_command_line({});
  EXPECT_EQ(split.error, "");
  EXPECT_FALSE(split.texts.help || split.texts.version || split.texts.list_materials);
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
    split_command_line(first);
    const SplitCommandLine split = split_command_line(good);
    EXPECT_EQ(split.error, "");
    EXPECT_EQ(split.texts.angle, "30");
    EXPECT_EQ(split.texts.criterion, "tsai-wu");
    EXPECT_FALSE(split.texts.help);
  }
}

TEST(CalcCommandLine, TheArgumentsAreLeftAsTheyWere) {
  const std::vector<std::string> arguments = {"--angle", "30", "extra", "--criterion", "tsai-wu"};
  const std::vector<std::string> copy = arguments;
  EXPECT_EQ(split_command_line(arguments).error,
            "'extra': not an option; every value follows its option");
  EXPECT_EQ(arguments, copy);
}

}  // namespace
}  // namespace plyrupt::test
