// The free-form read, from the console and from a file: values over lines,
// commas and null values, slash, truth words, quoted text, repeat counts,
// refused and unconvertible tokens, end of input.
#include "textio/reading/free_form_read.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "textio/reading/line_source.h"

namespace plyrupt {
namespace {

using namespace std::string_literals;
using namespace std::string_view_literals;

// What every target holds before the read; a target left unchanged keeps it.
constexpr float kKept = -555.0F;
constexpr std::int32_t kKeptInt = -555;

constexpr float kMaxFloat = std::numeric_limits<float>::max();
constexpr float kSmallest = std::numeric_limits<float>::denorm_min();
constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMinInt = std::numeric_limits<std::int32_t>::min();

struct RealCase {
  std::string_view input;
  int outcome;
  std::vector<float> values;  // one per target, after the read
};

struct IntegerCase {
  std::string_view input;
  int outcome;
  std::int32_t value;
};

const RealCase kRealCases[] = {
    // One value, in every form a number takes.
    {"45\n", kReadOk, {45.0F}},
    {"45.\n", kReadOk, {45.0F}},
    {"45.0\n", kReadOk, {45.0F}},
    {"+45\n", kReadOk, {45.0F}},
    {"4.5E1\n", kReadOk, {45.0F}},
    {"4.5d1\n", kReadOk, {45.0F}},
    {"4.5D+1\n", kReadOk, {45.0F}},
    {"450q-1\n", kReadOk, {45.0F}},
    {"4.5e1\n", kReadOk, {45.0F}},
    {".5\n", kReadOk, {0.5F}},
    {"-.5\n", kReadOk, {-0.5F}},
    {" \t 45 \t\n", kReadOk, {45.0F}},
    {"45", kReadOk, {45.0F}},  // a last line without LF
    {"45\r\n", kReadOk, {45.0F}},
    // Blank and empty lines are skipped.
    {"\n   \n\t\n45\n", kReadOk, {45.0F}},
    // Only the first value is used; the rest of the line is not looked at.
    {"45 60\n", kReadOk, {45.0F}},
    {"45 abc 'x' ***\n", kReadOk, {45.0F}},
    {"1,5\n", kReadOk, {1.0F}},
    // Rounded straight from the decimal text to single precision: through
    // double this would stop at the halfway point and round to 1.0.
    {"1.0000000596046447753906251\n", kReadOk, {1.00000011920928955078125F}},
    {"0.1\n", kReadOk, {0.1F}},
    // The edges of single precision.
    {"3.4028235e38\n", kReadOk, {kMaxFloat}},
    {"1e39\n", kReadConversionError, {kKept}},
    {"-3.5e38\n", kReadConversionError, {kKept}},
    {"1e-40\n", kReadOk, {1e-40F}},
    {"1.4e-45\n", kReadOk, {kSmallest}},
    {"8e-46\n", kReadOk, {kSmallest}},
    {"7e-46\n", kReadOk, {0.0F}},
    {"-1e-50\n", kReadOk, {-0.0F}},
    // Truth words.
    {"T\n", kReadOk, {-1.0F}},
    {"F\n", kReadOk, {0.0F}},
    {"t\n", kReadOk, {-1.0F}},
    {".false.\n", kReadOk, {0.0F}},
    {".TRUE.\n", kReadOk, {-1.0F}},
    {"Tuesday\n", kReadOk, {-1.0F}},
    // Quoted text.
    {"'45'\n", kReadConversionError, {kKept}},
    {"\"45\"\n", kReadConversionError, {kKept}},
    // Refused tokens.
    {"1.2.3\n", kReadSyntaxError, {kKept}},
    {"1E5E3\n", kReadSyntaxError, {kKept}},
    {"1E5D3\n", kReadSyntaxError, {kKept}},
    {"E5\n", kReadSyntaxError, {kKept}},
    {".E5\n", kReadSyntaxError, {kKept}},
    {"-E5\n", kReadSyntaxError, {kKept}},
    {"1E+E5\n", kReadSyntaxError, {kKept}},
    {"+\n", kReadSyntaxError, {kKept}},
    {"-\n", kReadSyntaxError, {kKept}},
    {".\n", kReadSyntaxError, {kKept}},
    {"12abc\n", kReadSyntaxError, {kKept}},
    {"+-5\n", kReadSyntaxError, {kKept}},
    {"5E+\n", kReadSyntaxError, {kKept}},
    {"5E-+1\n", kReadSyntaxError, {kKept}},
    {"A\n", kReadSyntaxError, {kKept}},
    {")\n", kReadSyntaxError, {kKept}},
    {"4\x80\n", kReadSyntaxError, {kKept}},
    {"4\0 5\n"sv, kReadSyntaxError, {kKept}},
    {"45\r\r\n", kReadSyntaxError, {kKept}},  // only the CR before LF is a line end
    // Tokens that pass the refusal rules without being numbers.
    {"1-2\n", kReadConversionError, {kKept}},
    {"1E\n", kReadConversionError, {kKept}},
    {"1E5.3\n", kReadConversionError, {kKept}},
    {"1.-5\n", kReadConversionError, {kKept}},
    // Slash and end of input.
    {"/\n", kReadOk, {kKept}},
    {"  / 45\n", kReadOk, {kKept}},
    {"", kReadEnd, {kKept}},
    {"\n  \n", kReadEnd, {kKept}},
    // Two values: blanks, a comma, a comma with blanks, or a line end between.
    {"100 200\n", kReadOk, {100.0F, 200.0F}},
    {"100,200\n", kReadOk, {100.0F, 200.0F}},
    {"100 , 200\n", kReadOk, {100.0F, 200.0F}},
    {"100\n200\n", kReadOk, {100.0F, 200.0F}},
    {"100\r\n\r\n200\r\n", kReadOk, {100.0F, 200.0F}},
    {"100\n,200\n", kReadOk, {100.0F, 200.0F}},
    {"1,5\n", kReadOk, {1.0F, 5.0F}},
    {"T F\n", kReadOk, {-1.0F, 0.0F}},
    {".t,.f\n", kReadOk, {-1.0F, 0.0F}},
    // Null values.
    {",200\n", kReadOk, {kKept, 200.0F}},
    {"   ,200\n", kReadOk, {kKept, 200.0F}},
    {",,\n", kReadOk, {kKept, kKept}},
    {"100,,200\n", kReadOk, {100.0F, kKept}},
    {"100,\n,200\n", kReadOk, {100.0F, kKept}},
    // Repeat counts.
    {"2*150\n", kReadOk, {150.0F, 150.0F}},
    {"1*150 200\n", kReadOk, {150.0F, 200.0F}},
    {"3*150\n", kReadOk, {150.0F, 150.0F}},
    {"99999999999999999999*150\n", kReadOk, {150.0F, 150.0F}},
    {"2*T\n", kReadOk, {-1.0F, -1.0F}},
    {"2*\n", kReadOk, {kKept, kKept}},
    {"2* 150\n", kReadOk, {kKept, kKept}},
    {"1*,200\n", kReadOk, {kKept, 200.0F}},
    {"1*/ 200\n", kReadOk, {kKept, kKept}},
    {"0*150\n", kReadSyntaxError, {kKept, kKept}},
    {"-2*150\n", kReadSyntaxError, {kKept, kKept}},
    {"1.5*150\n", kReadSyntaxError, {kKept, kKept}},
    {"+2*150\n", kReadSyntaxError, {kKept, kKept}},
    {"*150\n", kReadSyntaxError, {kKept, kKept}},
    {"2*abc\n", kReadSyntaxError, {kKept, kKept}},
    {"2*'x'\n", kReadConversionError, {kKept, kKept}},
    {"2*1e39\n", kReadConversionError, {kKept, kKept}},
    {"1*5*6\n", kReadSyntaxError, {5.0F, kKept}},
    // Slash, failures and end of input after the first value.
    {"100 /\n", kReadOk, {100.0F, kKept}},
    {"/ 100 200\n", kReadOk, {kKept, kKept}},
    {"100 abc\n200\n", kReadSyntaxError, {100.0F, kKept}},
    {"100 1e39 200\n", kReadConversionError, {100.0F, kKept}},
    {"100)\n", kReadSyntaxError, {100.0F, kKept}},
    {"100\n", kReadEnd, {100.0F, kKept}},
    {"100,", kReadEnd, {100.0F, kKept}},
    // Three and five values.
    {"100,\n,200\n", kReadOk, {100.0F, kKept, 200.0F}},
    {"2*,5\n", kReadOk, {kKept, kKept, 5.0F}},
    {"2*5 6\n", kReadOk, {5.0F, 5.0F, 6.0F}},
    {"  1.5  2.5  3.5  4.5  5.5\n", kReadOk, {1.5F, 2.5F, 3.5F, 4.5F, 5.5F}},
    {"1 2\n3\n\n4 5 6\n", kReadOk, {1.0F, 2.0F, 3.0F, 4.0F, 5.0F}},
    {"5*0.25\n", kReadOk, {0.25F, 0.25F, 0.25F, 0.25F, 0.25F}},
    {"1 2 3 4\n", kReadEnd, {1.0F, 2.0F, 3.0F, 4.0F, kKept}},
};

const IntegerCase kIntegerCases[] = {
    {"2\n", kReadOk, 2},
    {"+2\n", kReadOk, 2},
    {"-2\n", kReadOk, -2},
    {"002\n", kReadOk, 2},
    {"2 9\n", kReadOk, 2},
    {"2,9\n", kReadOk, 2},
    {"3*2\n", kReadOk, 2},
    // Real forms are truncated toward zero.
    {"1.9\n", kReadOk, 1},
    {"2.5\n", kReadOk, 2},
    {"-1.5\n", kReadOk, -1},
    {"0.7\n", kReadOk, 0},
    {"-0.7\n", kReadOk, 0},
    {"2E0\n", kReadOk, 2},
    {"2d1\n", kReadOk, 20},
    {"25E-1\n", kReadOk, 2},
    {"1e-400\n", kReadOk, 0},
    // The 32-bit range.
    {"2147483647\n", kReadOk, kMaxInt},
    {"-2147483648\n", kReadOk, kMinInt},
    {"2147483648\n", kReadConversionError, kKeptInt},
    {"-2147483649\n", kReadConversionError, kKeptInt},
    {"99999999999999999999999\n", kReadConversionError, kKeptInt},
    {"2147483647.9\n", kReadOk, kMaxInt},
    {"-2147483648.9\n", kReadOk, kMinInt},
    {"2147483648.0\n", kReadConversionError, kKeptInt},
    {"1e10\n", kReadConversionError, kKeptInt},
    {"1e400\n", kReadConversionError, kKeptInt},
    // Truth words, refused tokens, quoted text, slash, end of input.
    {"T\n", kReadOk, -1},
    {"F\n", kReadOk, 0},
    {"A\n", kReadSyntaxError, kKeptInt},
    {"1A\n", kReadSyntaxError, kKeptInt},
    {"1-2\n", kReadConversionError, kKeptInt},
    {"1E\n", kReadConversionError, kKeptInt},
    {"'2'\n", kReadConversionError, kKeptInt},
    {"/\n", kReadOk, kKeptInt},
    {",\n", kReadOk, kKeptInt},
    {"", kReadEnd, kKeptInt},
};

enum class SourceKind { kConsole, kFile };

const char* source_name(SourceKind kind) {
  return kind == SourceKind::kConsole ? "console" : "file";
}

// Runs one read of `targets` from `input`, given as console input or as the
// text of a file.
int read_from(SourceKind kind, std::string_view input, std::initializer_list<ReadTarget> targets) {
  if (kind == SourceKind::kConsole) {
    std::istringstream in{std::string(input)};
    ConsoleInput console(in);
    return free_form_read(console, targets);
  }
  TextLines file(input);
  return free_form_read(file, targets);
}

int read_reals(SourceKind kind, std::string_view input, std::vector<float>& v) {
  switch (v.size()) {
    case 1:
      return read_from(kind, input, {&v[0]});
    case 2:
      return read_from(kind, input, {&v[0], &v[1]});
    case 3:
      return read_from(kind, input, {&v[0], &v[1], &v[2]});
    case 5:
      return read_from(kind, input, {&v[0], &v[1], &v[2], &v[3], &v[4]});
    default:
      ADD_FAILURE() << "no read of " << v.size() << " targets";
      return kReadOk;
  }
}

// Exact comparison, the sign of zero included.
std::vector<std::uint32_t> bits(const std::vector<float>& values) {
  std::vector<std::uint32_t> result;
  for (const float v : values) result.push_back(std::bit_cast<std::uint32_t>(v));
  return result;
}

std::string shown(std::string_view input) {
  std::string text;
  for (const char c : input) {
    if (c == '\n') {
      text += "\\n";
    } else if (c == '\r') {
      text += "\\r";
    } else {
      text += c;
    }
  }
  return text;
}

TEST(FreeFormRead, RealTargets) {
  for (const SourceKind kind : {SourceKind::kConsole, SourceKind::kFile}) {
    for (const RealCase& c : kRealCases) {
      std::vector<float> values(c.values.size(), kKept);
      const int outcome = read_reals(kind, c.input, values);
      EXPECT_EQ(outcome, c.outcome) << source_name(kind) << " \"" << shown(c.input) << "\"";
      EXPECT_EQ(bits(values), bits(c.values)) << source_name(kind) << " \"" << shown(c.input)
                                              << "\" gave " << ::testing::PrintToString(values);
    }
  }
}

TEST(FreeFormRead, IntegerTargets) {
  for (const SourceKind kind : {SourceKind::kConsole, SourceKind::kFile}) {
    for (const IntegerCase& c : kIntegerCases) {
      std::int32_t value = kKeptInt;
      const int outcome = read_from(kind, c.input, {&value});
      EXPECT_EQ(outcome, c.outcome) << source_name(kind) << " \"" << shown(c.input) << "\"";
      EXPECT_EQ(value, c.value) << source_name(kind) << " \"" << shown(c.input) << "\"";
    }
  }
}

TEST(FreeFormRead, MixedTargetsTakeEachCopyInTheirOwnKind) {
  float real = kKept;
  std::int32_t integer = kKeptInt;
  TextLines file("2*2.5\n");
  EXPECT_EQ(free_form_read(file, {&real, &integer}), kReadOk);
  EXPECT_EQ(real, 2.5F);
  EXPECT_EQ(integer, 2);
}

TEST(FreeFormRead, EachReadStartsOnTheNextLine) {
  // After a value, a failure or a slash the rest of the line is dropped.
  for (const SourceKind kind : {SourceKind::kConsole, SourceKind::kFile}) {
    const std::string input = "5 6\nabc 6\n/ 6\n1 2\n3\n8 9\n";
    std::istringstream in(input);
    ConsoleInput console(in);
    TextLines file(input);
    LineSource& source = kind == SourceKind::kConsole ? static_cast<LineSource&>(console)
                                                      : static_cast<LineSource&>(file);
    float a = kKept;
    float b = kKept;
    EXPECT_EQ(free_form_read(source, {&a}), kReadOk);
    EXPECT_EQ(a, 5.0F);
    EXPECT_EQ(free_form_read(source, {&a}), kReadSyntaxError);
    EXPECT_EQ(free_form_read(source, {&a}), kReadOk);
    EXPECT_EQ(a, 5.0F);
    // A two-value read that waits for its second value on the next line
    // uses that line up too.
    EXPECT_EQ(free_form_read(source, {&a, &b}), kReadOk);
    EXPECT_EQ(free_form_read(source, {&a, &b}), kReadOk) << source_name(kind);
    EXPECT_EQ(a, 3.0F);
    EXPECT_EQ(b, 8.0F);
    EXPECT_EQ(free_form_read(source, {&a}), kReadEnd) << source_name(kind);
  }
}

TEST(FreeFormRead, OddAndLongLinesFailAsTokens) {
  struct Case {
    std::string input;
    int outcome;
    float value;
  };
  const Case cases[] = {
      {std::string(200000, '9') + "\n", kReadConversionError, kKept},
      {std::string(200000, 'x') + "\n", kReadSyntaxError, kKept},
      {"0." + std::string(100000, '0') + "1\n", kReadOk, 0.0F},
      {"1" + std::string(100000, '0') + "e-100000\n", kReadOk, 1.0F},
      {std::string(100000, ' ') + "7.5\n", kReadOk, 7.5F},
      {"\0\0\0\n"s, kReadSyntaxError, kKept},
      {"\xff\xfe 1\n", kReadSyntaxError, kKept},
  };
  for (const Case& c : cases) {
    for (const SourceKind kind : {SourceKind::kConsole, SourceKind::kFile}) {
      float value = kKept;
      EXPECT_EQ(read_from(kind, c.input, {&value}), c.outcome) << c.input.substr(0, 20);
      EXPECT_EQ(value, c.value) << c.input.substr(0, 20);
    }
  }
}

}  // namespace
}  // namespace plyrupt
