// Numbers on the command line: read as the dialogue reads a typed answer,
// exactly as many as the option takes, each a finite number.
#include "textio/reading/typed_numbers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plyrupt {
namespace {

TEST(CommandNumbers, ReadAsTheDialogueReadsThem) {
  const struct {
    std::string text;
    std::size_t count;
    std::vector<float> values;
  } kCases[] = {
      {"30", 1, {30.0F}},
      {"  -47.3 ", 1, {-47.3F}},
      {"0.3", 1, {0.3F}},  // rounded straight to the nearest float
      {"+.5E1", 1, {5.0F}},
      {"2.5D-1", 1, {0.25F}},  // a D exponent, as the dialogue takes it
      {"1500,1200,40,200,70", 5, {1500.0F, 1200.0F, 40.0F, 200.0F, 70.0F}},
      {"1500 1200 , 40 200 70", 5, {1500.0F, 1200.0F, 40.0F, 200.0F, 70.0F}},
      {"5*70", 5, {70.0F, 70.0F, 70.0F, 70.0F, 70.0F}},  // a repeat count
      {"100,0,-5", 3, {100.0F, 0.0F, -5.0F}},
      {"30/", 1, {30.0F}},  // a slash ends the values
  };
  for (const auto& c : kCases) {
    const Result<std::vector<float>> numbers = read_command_numbers(c.text, c.count);
    ASSERT_TRUE(numbers) << c.text << ": " << numbers.error();
    EXPECT_EQ(*numbers, c.values) << c.text;
  }
}

TEST(CommandNumbers, RefusesWhatIsNotExactlyTheValues) {
  const struct {
    std::string text;
    std::size_t count;
    std::string error;
  } kCases[] = {
      {"abc", 1, "'abc' is not a number"},
      {"1500,1200,4O,200,70", 5, "'4O' is not a number"},
      {"1e39", 1, "'1e39' is not a finite number"},  // beyond the float range
      {"", 1, "needs one value, not 0"},
      {"30 40", 1, "needs one value, not more"},
      {"1500,1200,40,200", 5, "needs 5 values, not 4"},
      {"1500,1200,40,200,70,80", 5, "needs 5 values, not more"},
      {"1,,3", 3, "needs 3 values, not 2"},   // a null value leaves a gap
      {"'30'", 1, "''30'' is not a number"},  // a quoted text
      // Words that the dialogue would read as truth values, -1 and 0.
      {"thirty", 1, "'thirty' is not a number"},
      {"1500,1200,forty,200,70", 5, "'forty' is not a number"},
      {".t.", 1, "'.t.' is not a number"},
      {"2*F", 1, "'2*F' is not a number"},
  };
  for (const auto& c : kCases) {
    const Result<std::vector<float>> numbers = read_command_numbers(c.text, c.count);
    EXPECT_EQ(numbers.error(), c.error) << c.text;
    EXPECT_FALSE(numbers) << c.text;
  }
}

// A comma list of any length: one value in each place, read as above.
TEST(CommandNumberList, OneValueBetweenEachTwoCommas) {
  const struct {
    std::string text;
    std::vector<float> values;
  } kCases[] = {
      {"30", {30.0F}},
      {"0,90", {0.0F, 90.0F}},
      {" -45 , 0.3 ,+.5E1", {-45.0F, 0.3F, 5.0F}},
      {"30,30", {30.0F, 30.0F}},  // a repeated angle gives its row twice
      {"0,15,30,45,60,75,90", {0.0F, 15.0F, 30.0F, 45.0F, 60.0F, 75.0F, 90.0F}},  // past five
  };
  for (const auto& c : kCases) {
    const Result<std::vector<float>> numbers = read_command_number_list(c.text);
    ASSERT_TRUE(numbers) << c.text << ": " << numbers.error();
    EXPECT_EQ(*numbers, c.values) << c.text;
  }
}

TEST(CommandNumberList, RefusesAnEmptyPlaceAndAPlaceOfTwo) {
  const struct {
    std::string text;
    std::string error;
  } kCases[] = {
      {"0,,90", "a missing value in '0,,90'"}, {"0,", "a missing value in '0,'"},
      {",0", "a missing value in ',0'"},       {"0, ,90", "a missing value in '0, ,90'"},
      {",", "a missing value in ','"},         {"0,30 60", "needs one value, not more"},
      {"0,2*30", "needs one value, not more"},  // a repeat count fills two
      {"0,abc", "'abc' is not a number"},      {"0,1e39", "'1e39' is not a finite number"},
      {"", "needs one value, not 0"},
  };
  for (const auto& c : kCases) {
    const Result<std::vector<float>> numbers = read_command_number_list(c.text);
    EXPECT_EQ(numbers.error(), c.error) << c.text;
    EXPECT_FALSE(numbers) << c.text;
  }
}

}  // namespace
}  // namespace plyrupt
