// The strength file "maxstrs.txt" as the dialogue keeps it: reading whatever
// free-form layout the file holds, and saving in place. The record itself is
// tested with the formats (tests/formats/strength_record_test.cpp).
#include "input/strength_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "expected_text.h"
#include "temp_folder.h"

namespace plyrupt::test {
namespace {

namespace fs = std::filesystem;

constexpr StrengthSet kMarked{-9.0f, -9.0f, -9.0f, -9.0f, -9.0f};

struct ReadCase {
  const char* name;
  std::optional<std::string> content;  // none: no file
  bool read;
  StrengthSet strengths;  // after a successful read
};

TEST(StrengthFileRead, WhatTheFileHolds) {
  const ReadCase kCases[] = {
      {"the record", kReferenceRecord + "\r\n", true, {1500, 1200, 40, 200, 70}},
      {"six values on one line", "1500 1200 40 200 70 99\r\n", true, {1500, 1200, 40, 200, 70}},
      {"five lines", "1500\r\n1200\r\n40\r\n200\r\n70\r\n", true, {1500, 1200, 40, 200, 70}},
      {"commas", "1500,1200,40,200,70", true, {1500, 1200, 40, 200, 70}},
      {"zero and negative values", "0 -1200 40 -200 70\n", true, {0, -1200, 40, -200, 70}},
      {"a slash after three values", "1500 1200 40 /\n", true, {1500, 1200, 40, -9, -9}},
      {"no file", std::nullopt, false, {}},
      {"an empty file", "", false, {}},
      {"four values", "1500 1200 40 200\r\n", false, {}},
      {"abc as the third value", "1500 1200 abc 200 70\r\n", false, {}},
  };
  for (const ReadCase& c : kCases) {
    SCOPED_TRACE(c.name);
    InTempFolder here;
    if (c.content) write_file("maxstrs.txt", *c.content);
    StrengthSet s = kMarked;
    ASSERT_EQ(read_strengths_from_file(s), c.read);
    if (c.read) {
      EXPECT_EQ(s.sig11_plus, c.strengths.sig11_plus);
      EXPECT_EQ(s.sig11_minus, c.strengths.sig11_minus);
      EXPECT_EQ(s.sig22_plus, c.strengths.sig22_plus);
      EXPECT_EQ(s.sig22_minus, c.strengths.sig22_minus);
      EXPECT_EQ(s.tau12, c.strengths.tau12);
    }
    // Reading never changes the file; a missing one is left behind empty.
    EXPECT_EQ(read_file("maxstrs.txt"), c.content.value_or(""));
  }
}

TEST(StrengthFileSave, WritesTheRecordAndCutsWhatFollowed) {
  const std::optional<std::string> kBefore[] = {
      std::nullopt,
      "1500 1200 40 200 70 99\r\n",
      "1\r\n2\r\n3\r\n4\r\n5\r\nan old line much longer than the record that follows it here\r\n",
      // Well beyond the record's 77 bytes: what follows the record is cut.
      kReferenceRecord + "\r\n" + std::string(300, 'x') + "\r\n",
  };
  for (const auto& before : kBefore) {
    SCOPED_TRACE(before.value_or("no file"));
    InTempFolder here;
    if (before) write_file("maxstrs.txt", *before);
    save_strengths_to_file({1500.0f, 1200.0f, 40.0f, 200.0f, 70.0f});
    EXPECT_EQ(read_file("maxstrs.txt"), kReferenceRecord + "\r\n");
    EXPECT_EQ(fs::file_size("maxstrs.txt"), 77U);
  }
}

// Seven significant digits survive the fixed form and eight the exponent
// form.
TEST(StrengthFileSave, ReadBackGivesTheDigitsTheFieldsHold) {
  InTempFolder here;
  save_strengths_to_file({1234.5677f, 12345678.0f, 0.05f, 200.0f, 70.0f});
  StrengthSet s = kMarked;
  ASSERT_TRUE(read_strengths_from_file(s));
  EXPECT_EQ(s.sig11_plus, 1234.568f);
  EXPECT_EQ(s.sig11_minus, 12345678.0f);
  EXPECT_EQ(s.sig22_plus, 0.05f);
}

}  // namespace
}  // namespace plyrupt::test
