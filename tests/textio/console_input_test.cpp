// The console input and the file lines: where lines end, the one-letter
// read, and when console input has ended for good.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "textio/reading/free_form_read.h"
#include "textio/reading/line_source.h"
#include "textio/reading/one_letter_read.h"
#include "textio/system/fatal.h"

namespace plyrupt {
namespace {

using Lines = std::vector<std::string>;

Lines all_lines(LineSource& source) {
  Lines lines;
  std::string line;
  while (source.next_line(line)) lines.push_back(line);
  return lines;
}

void expect_end_of_input_fatal(const Fatal& fatal) {
  const std::string what = fatal.what();
  EXPECT_NE(what.find("end-of-file during read"), std::string::npos) << what;
  EXPECT_NE(what.find("standard input"), std::string::npos) << what;
}

TEST(LineSources, SplitAtLineFeedAndDropOnlyTheCarriageReturnBeforeIt) {
  struct Case {
    std::string text;
    Lines lines;
  };
  const Case cases[] = {
      {"", {}},
      {"\n", {""}},
      {"a\nb\n", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"a\rb\r\r\n", {"a\rb\r"}},
      {"last\r", {"last\r"}},  // no LF, so the CR stays
      {std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
  };
  for (const Case& c : cases) {
    TextLines file(c.text);
    EXPECT_EQ(all_lines(file), c.lines) << "file";
    std::istringstream in(c.text);
    ConsoleInput console(in);
    Lines lines;
    std::string line;
    while (console.plain_line(line)) lines.push_back(line);
    EXPECT_EQ(lines, c.lines) << "console";
  }
}

TEST(OneLetterRead, FirstCharacterAsTyped) {
  struct Case {
    const char* line;
    char answer;
  };
  const Case cases[] = {
      {"si\n", 's'}, {"NO\n", 'N'},  {" S\n", ' '}, {"\n", ' '},
      {"\r\n", ' '}, {"S\r\n", 'S'}, {"n", 'n'},    {"\tS\n", '\t'},
  };
  for (const Case& c : cases) {
    std::istringstream in(c.line);
    ConsoleInput console(in);
    EXPECT_EQ(read_one_letter(console), c.answer) << c.line;
  }
}

TEST(OneLetterRead, TakesOneLineEach) {
  std::istringstream in("si\nNO\n");
  ConsoleInput console(in);
  EXPECT_EQ(read_one_letter(console), 's');
  EXPECT_EQ(read_one_letter(console), 'N');
}

TEST(OneLetterRead, EndOfInputEndsTheRun) {
  std::istringstream in("");
  ConsoleInput console(in);
  try {
    read_one_letter(console);
    ADD_FAILURE() << "no Fatal at end of input";
  } catch (const Fatal& fatal) {
    expect_end_of_input_fatal(fatal);
  }
}

TEST(ConsoleInput, SecondEndOfInputInARowEndsTheRun) {
  // A closed pipe: a read meets the end (outcome -1), the next one meets it
  // again with no line read in between and ends the run.
  struct Case {
    const char* text;
    std::vector<int> outcomes;  // before the read that ends the run
  };
  const Case cases[] = {
      {"", {kReadEnd}},
      {"\n  \n", {kReadEnd}},
      {"abc\n", {kReadSyntaxError, kReadEnd}},
      {"45 46\n", {kReadOk, kReadEnd}},
      {"100\n", {kReadEnd}},  // a two-value read that meets the end after one value
  };
  for (const Case& c : cases) {
    std::istringstream in(c.text);
    ConsoleInput console(in);
    float a = 0.0F;
    float b = 0.0F;
    std::vector<int> outcomes;
    try {
      for (int i = 0; i < 5; ++i) outcomes.push_back(free_form_read(console, {&a, &b}));
      ADD_FAILURE() << "no Fatal for \"" << c.text << "\"";
    } catch (const Fatal& fatal) {
      expect_end_of_input_fatal(fatal);
    }
    EXPECT_EQ(outcomes, c.outcomes) << c.text;
  }
}

TEST(ConsoleInput, ALineBetweenTwoEndsKeepsTheRunGoing) {
  // A terminal: one Ctrl-D, then the user goes on typing.
  std::stringstream terminal;
  ConsoleInput console(terminal);
  float value = 0.0F;
  EXPECT_EQ(free_form_read(console, {&value}), kReadEnd);
  terminal << "45\n";
  EXPECT_EQ(free_form_read(console, {&value}), kReadOk);
  EXPECT_EQ(value, 45.0F);
  EXPECT_EQ(free_form_read(console, {&value}), kReadEnd);
  terminal << "S\n";
  EXPECT_EQ(read_one_letter(console), 'S');  // a line read by the one-letter read counts too
  EXPECT_EQ(free_form_read(console, {&value}), kReadEnd);
  terminal << "abc";  // typed without Enter, then Ctrl-D
  EXPECT_EQ(free_form_read(console, {&value}), kReadSyntaxError);
  EXPECT_EQ(free_form_read(console, {&value}), kReadEnd);
  EXPECT_THROW(free_form_read(console, {&value}), Fatal);
}

TEST(ConsoleInput, ClosingPauseDoesNotApplyTheRule) {
  std::istringstream in("");
  ConsoleInput console(in);
  std::string line;
  float value = 0.0F;
  EXPECT_EQ(free_form_read(console, {&value}), kReadEnd);
  EXPECT_FALSE(console.plain_line(line));
  EXPECT_FALSE(console.plain_line(line));
}

TEST(TextLines, EndOfFileIsJustTheEnd) {
  TextLines file("");
  float value = 0.0F;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(free_form_read(file, {&value}), kReadEnd);
}

}  // namespace
}  // namespace plyrupt
