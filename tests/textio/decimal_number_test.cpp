// The conversion every number reader uses, held against std::from_chars of
// the native C++ library: the grammar and strtof/strtod path that the
// WebAssembly build takes must give the same value bits, the same length
// read and the same error for every text, valid or not.
#include "textio/decimal_number.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <system_error>

namespace plyrupt {
namespace {

// What a conversion left: the value's bits (the starting value when it set
// none), how much it read, and its error.
struct Outcome {
  std::uint64_t bits;
  std::ptrdiff_t length;
  std::errc error;
  bool operator==(const Outcome&) const = default;
};

template <typename Real>
std::uint64_t bits_of(Real value) {
  if constexpr (sizeof(Real) == 4) {
    return std::bit_cast<std::uint32_t>(value);
  } else {
    return std::bit_cast<std::uint64_t>(value);
  }
}

// The starting value: a conversion that fails must leave it.
template <typename Real>
constexpr Real kUntouched = static_cast<Real>(42.25);

template <typename Real>
Outcome library_outcome(const std::string& text) {
  Real value = kUntouched<Real>;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return {bits_of(value), result.ptr - text.data(), result.ec};
}

template <typename Real>
Outcome strto_outcome(const std::string& text) {
  Real value = kUntouched<Real>;
  const auto result = decimal_from_chars_by_strto(text.data(), text.data() + text.size(), value);
  return {bits_of(value), result.ptr - text.data(), result.ec};
}

template <typename Real>
Outcome used_outcome(const std::string& text) {
  Real value = kUntouched<Real>;
  const auto result = decimal_from_chars(text.data(), text.data() + text.size(), value);
  return {bits_of(value), result.ptr - text.data(), result.ec};
}

std::string shown(const Outcome& o) {
  char text[96];
  std::snprintf(text, sizeof text, "bits %llx, read %td, error %d",
                static_cast<unsigned long long>(o.bits), o.length, static_cast<int>(o.error));
  return text;
}

// Both widths agree with the library on `text`; false after the first
// disagreement, which is reported.
bool agrees(const std::string& text) {
  const Outcome float_library = library_outcome<float>(text);
  const Outcome float_strto = strto_outcome<float>(text);
  const Outcome double_library = library_outcome<double>(text);
  const Outcome double_strto = strto_outcome<double>(text);
  EXPECT_EQ(shown(float_strto), shown(float_library)) << "float, text '" << text << "'";
  EXPECT_EQ(shown(double_strto), shown(double_library)) << "double, text '" << text << "'";
  return float_strto == float_library && double_strto == double_library;
}

// Texts the readers hand over (an envelope file's fields, typed answers
// with '+' dropped and D or Q made E, the envelope CSV's numbers) and the
// edges of the grammar: each is held against the library.
TEST(DecimalNumber, EqualsFromCharsOnTheReadersTexts) {
  const std::string texts[] = {
      // envelope file fields
      "90.0",
      "-90.0",
      "0.0",
      "-.5",
      "0.500",
      "99.999",
      "0.150000E+04",
      "-.150000E+04",
      "-.375000E+02",
      "0.100000E-09",
      "0.000000E+00",
      "0.340000E+39",
      "0.140130E-44",
      // typed answers
      "1500",
      "1500.",
      ".5",
      "-.5",
      "2.5e-1",
      "1.5E+03",
      ".5E1",
      "1E39",
      "-3.5E38",
      "-1E-50",
      "1.4E-45",
      "7E-46",
      "7.1E-46",
      "1.0000000596046447753906251",
      "-2147483648.9",
      "0.33333334",
      "00012",
      "-0",
      "1.E5",
      "0E99999999999",
      "1E-99999999999999999999",
      "1E99999999999999999999",
      // envelope CSV numbers, as std::to_chars writes them, and refused ones
      "1500",
      "-37.5",
      "0.1",
      "1e+20",
      "3.4028235e+38",
      "1e-45",
      "nan",
      "inf",
      "-inf",
      "-nan",
      "NaN",
      "Infinity",
      "INF",
      "infin",
      "nan()",
      "nan(abc_09)",
      "nan(a-b)",
      "nan(",
      "-nan(x)",
      // refused or read in part
      "",
      "-",
      "+1",
      " 1",
      "1 ",
      ".",
      "-.",
      ".E5",
      "E5",
      "1e",
      "1e+",
      "1e-x",
      "1e+5x",
      "0x10",
      "1,5",
      "1.2.3",
      "--1",
      "1-2",
      "inf inity",
      "infinit",
      "i",
      "na",
      "1.5*150",
      "\t2",
      // the largest float and the overflow boundary just above it
      "3.4028235e38",
      "3.40282347e38",
      "3.4028235677973366e38",
      "3.4028235677973367e38",
      "3.40282357e38",
      "340282356779733661637539395458142568448",
      "340282356779733661637539395458142568447",
      // the subnormal boundaries: half the least subnormal rounds to zero (even)
      "7.006492321624085354618647916449580656401309709382578858785341419448955413429303e-46",
      "7.006492321624085354618647916449580656401309709382578858785341419448955413429304e-46",
      "1.1754942e-38",
      "1.17549435e-38",
      // double's own edges
      "1.7976931348623157e308",
      "1.7976931348623159e308",
      "4.9e-324",
      "2.4e-324",
      "2.5e-324",
  };
  for (const std::string& text : texts) agrees(text);
}

// The function the readers call: where the C++ library has floating-point
// from_chars, it is that.
TEST(DecimalNumber, ReadersFunctionIsTheLibrarys) {
  for (const std::string text : {"1500", "0.1", "1e39", "nan(x)", "", "-.5e-3x"}) {
    EXPECT_EQ(shown(used_outcome<float>(text)), shown(library_outcome<float>(text))) << text;
    EXPECT_EQ(shown(used_outcome<double>(text)), shown(library_outcome<double>(text))) << text;
  }
}

// The exact decimal text of the midpoint between the float `below` and the
// next one up, in scientific form with every significant digit: the midpoint
// has 25 significant bits, so the double holds it exactly and printf writes
// it exactly.
std::string midpoint_text(float below) {
  const float above = std::nextafter(below, std::numeric_limits<float>::infinity());
  const double midpoint = (static_cast<double>(below) + static_cast<double>(above)) / 2.0;
  char text[256];
  std::snprintf(text, sizeof text, "%.160e", midpoint);
  std::string digits(text);
  // Trailing zeros of the mantissa say nothing.
  const std::size_t e = digits.find('e');
  std::size_t last = digits.find_last_not_of('0', e - 1);
  if (digits[last] == '.') --last;
  return digits.substr(0, last + 1) + digits.substr(e);
}

// A few million texts: random strings over the grammar's alphabet and
// words, random numbers in every form, and the hardest case for rounding,
// texts at and next to the midpoint between two floats.
TEST(DecimalNumber, EqualsFromCharsOnMillionsOfRandomTexts) {
  std::mt19937_64 random(20261214);
  const std::string pieces[] = {"0",        "1",   "2",   "5",   "9",    "00", "123", "999999999",
                                "-",        "+",   ".",   "e",   "E",    "e-", "e+",  "inf",
                                "infinity", "INF", "nan", "NaN", "nan(", ")",  "_",   "x",
                                " ",        "(",   "a",   "i",   "n",    "d"};
  auto below = [&random](std::uint64_t n) { return static_cast<int>(random() % n); };
  int disagreements = 0;
  constexpr int kTexts = 3000000;
  for (int i = 0; i < kTexts && disagreements < 10; ++i) {
    std::string text;
    switch (i % 4) {
      case 0: {  // a string of pieces
        const int count = below(8);
        for (int k = 0; k < count; ++k) text += pieces[below(std::size(pieces))];
        break;
      }
      case 1: {  // a number: sign, digits, point, digits, exponent
        if (below(3) == 0) text += '-';
        for (int k = below(12); k > 0; --k) text += static_cast<char>('0' + below(10));
        if (below(2) == 0) text += '.';
        for (int k = below(12); k > 0; --k) text += static_cast<char>('0' + below(10));
        if (below(2) == 0) {
          text += below(2) == 0 ? 'e' : 'E';
          if (below(2) == 0) text += below(2) == 0 ? '-' : '+';
          text += std::to_string(below(60));
        }
        break;
      }
      case 2: {  // a float's midpoint, or a digit more or less
        const float f = std::bit_cast<float>(static_cast<std::uint32_t>(random() % 0x7f800000u));
        text = midpoint_text(f);
        const std::size_t e = text.find('e');
        if (below(3) == 1) text.insert(e, "0000000001");
        if (below(3) == 2 && e > 3) {
          // The last digit one lower, making the text just below the midpoint.
          std::size_t d = e - 1;
          while (d > 0 && text[d] == '0') text[d--] = '9';
          if (text[d] != '.') --text[d];
        }
        break;
      }
      case 3: {  // the shortest text of a random double or float, with junk after it
        char buffer[64];
        const std::uint64_t raw = random();
        const auto end =
            below(2) == 0
                ? std::to_chars(buffer, buffer + sizeof buffer, std::bit_cast<double>(raw)).ptr
                : std::to_chars(buffer, buffer + sizeof buffer,
                                std::bit_cast<float>(static_cast<std::uint32_t>(raw)))
                      .ptr;
        text.assign(buffer, end);
        if (below(4) == 0) text += pieces[below(std::size(pieces))];
        break;
      }
    }
    if (!agrees(text)) ++disagreements;
  }
  EXPECT_EQ(disagreements, 0);
}

}  // namespace
}  // namespace plyrupt
