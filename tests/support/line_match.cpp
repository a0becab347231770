/*
 * Checks written bytes in two stages: they are cut into lines that must end in CR LF, then each
 * line is walked beside its expected one. Two positions move in step over plain characters but
 * separately over a {~value~tolerance} placeholder, where the written field is compared as a
 * number. The first disagreement ends the check, and its message spells out CR and LF so that they
 * can be seen.
 */
#include "line_match.h"

#include <cmath>
#include <cstdlib>
#include <regex>

namespace plyrupt::test {
namespace {

constexpr std::size_t kE12Width = 12;

std::string shown(std::string_view line) {
  std::string text = "\"";
  for (char c : line) {
    if (c == '\r') {
      text += "\\r";
    } else if (c == '\n') {
      text += "\\n";
    } else {
      text += c;
    }
  }
  return text + "\"";
}

}  // namespace

// Both forms are 12 characters long, as kE12Width requires; a negative number gives its leading
// zero up to the sign, so -.125000E+02 is -12.5. When the form does not match, value keeps what it
// held.
bool e12_6_value(std::string_view field, double& value) {
  static const std::regex kForm(R"((0\.\d{6}|-\.\d{6})E[+-]\d{2})");
  const std::string text(field);
  if (!std::regex_match(text, kForm)) return false;
  value = std::strtod(text.c_str(), nullptr);
  return true;
}

::testing::AssertionResult split_lines(std::string_view bytes, Lines& lines) {
  lines.clear();
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t lf = bytes.find('\n', start);
    if (lf == std::string_view::npos) {
      return ::testing::AssertionFailure()
             << "the last line " << shown(bytes.substr(start)) << " has no line end";
    }
    // The lf == start test must come first: for an LF at the very start of the text, lf - 1 would
    // wrap around.
    if (lf == start || bytes[lf - 1] != '\r') {
      return ::testing::AssertionFailure() << "line " << lines.size() + 1 << " ends with LF alone";
    }
    // For "ab\r\n" with start 0, lf is 3 and the length 2, which leaves out both CR and LF.
    const std::string_view line = bytes.substr(start, lf - 1 - start);
    if (line.find('\r') != std::string_view::npos) {
      return ::testing::AssertionFailure()
             << "line " << lines.size() + 1 << " holds a stray CR: " << shown(line);
    }
    lines.emplace_back(line);
    start = lf + 1;
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult line_matches(const std::string& expected, const std::string& actual) {
  std::size_t e = 0;
  std::size_t a = 0;
  while (e < expected.size()) {
    if (expected.compare(e, 2, "{~") == 0) {
      // In {~200~0.001} middle is the second ~ and end the closing brace, giving a want of 200 and
      // a tolerance of 0.001.
      const std::size_t middle = expected.find('~', e + 2);
      const std::size_t end = expected.find('}', e + 2);
      const double want = std::strtod(expected.substr(e + 2, middle - e - 2).c_str(), nullptr);
      const double tolerance =
          std::strtod(expected.substr(middle + 1, end - middle - 1).c_str(), nullptr);
      if (a + kE12Width > actual.size()) {
        return ::testing::AssertionFailure()
               << "no room for an E12.6 field at column " << a + 1 << " of " << shown(actual);
      }
      const std::string field = actual.substr(a, kE12Width);
      double got = 0.0;
      if (!e12_6_value(field, got)) {
        return ::testing::AssertionFailure() << shown(field) << " at column " << a + 1
                                             << " is not an E12.6 field, in " << shown(actual);
      }
      // The margin scales with want: 200 at 0.001 accepts 200.1 but not 200.3, and a want of 0
      // accepts only zero. Negating <= makes a NaN fail too.
      if (!(std::fabs(got - want) <= tolerance * std::fabs(want))) {
        return ::testing::AssertionFailure()
               << shown(field) << " at column " << a + 1 << " is not " << want
               << " within a relative " << tolerance << ", in " << shown(actual);
      }
      // The placeholder's own length is unrelated to the 12 characters it matches, so each
      // position takes its own step.
      e = end + 1;
      a += kE12Width;
      continue;
    }
    if (a >= actual.size() || actual[a] != expected[e]) {
      return ::testing::AssertionFailure() << "differs at column " << a + 1 << ":\n  expected "
                                           << shown(expected) << "\n  actual   " << shown(actual);
    }
    ++e;
    ++a;
  }
  if (a != actual.size()) {
    return ::testing::AssertionFailure() << "runs on past column " << a << ":\n  expected "
                                         << shown(expected) << "\n  actual   " << shown(actual);
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult lines_match(const Lines& expected, std::string_view bytes) {
  Lines actual;
  if (auto split = split_lines(bytes, actual); !split) return split;
  const std::size_t common = std::min(expected.size(), actual.size());
  for (std::size_t i = 0; i < common; ++i) {
    // Contents are compared before the counts, so a line missing midway is reported where the
    // texts first part.
    if (auto match = line_matches(expected[i], actual[i]); !match) {
      return ::testing::AssertionFailure() << "line " << i + 1 << " " << match.message();
    }
  }
  if (expected.size() != actual.size()) {
    auto failure = ::testing::AssertionFailure()
                   << expected.size() << " lines expected, " << actual.size() << " written";
    if (actual.size() > common) failure << "; the first extra line is " << shown(actual[common]);
    if (expected.size() > common)
      failure << "; the first missing line is " << shown(expected[common]);
    return failure;
  }
  return ::testing::AssertionSuccess();
}

}  // namespace plyrupt::test
