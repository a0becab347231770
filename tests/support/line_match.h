// Compares what the program wrote with the expected lines: every line must
// end with CR LF and match its expected line character for character, except
// where the expected line holds about(value): there the written text must be
// one E12.6 field (0.dddddd or -.dddddd, E, sign, two digits) whose value lies
// within the stated tolerance.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "expected_text.h"

namespace plyrupt::test {

// Splits CR LF lines; fails when a line end is anything else or the text
// does not end with one.
::testing::AssertionResult split_lines(std::string_view bytes, Lines& lines);

// One line against its expected form.
::testing::AssertionResult line_matches(const std::string& expected, const std::string& actual);

// The whole text against the expected lines, in number and in content.
::testing::AssertionResult lines_match(const Lines& expected, std::string_view bytes);

// The value of one E12.6 field, or false when the text is not in that form.
bool e12_6_value(std::string_view field, double& value);

}  // namespace plyrupt::test
