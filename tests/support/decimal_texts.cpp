#include "decimal_texts.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <limits>
#include <system_error>

namespace plyrupt::test {
namespace {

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

const std::string kPieces[] = {"0",        "1",   "2",   "5",   "9",    "00", "123", "999999999",
                               "-",        "+",   ".",   "e",   "E",    "e-", "e+",  "inf",
                               "infinity", "INF", "nan", "NaN", "nan(", ")",  "_",   "x",
                               " ",        "(",   "a",   "i",   "n",    "d"};

}  // namespace

std::vector<std::string> reader_texts() {
  return {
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
}

std::string RandomDecimalTexts::next() {
  std::string text;
  switch (count_++ % 4) {
    case 0: {  // a string of pieces
      const int count = below(8);
      for (int k = 0; k < count; ++k) text += kPieces[below(std::size(kPieces))];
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
      const float f = std::bit_cast<float>(static_cast<std::uint32_t>(random_() % 0x7f800000u));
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
    default: {  // the shortest text of a random double or float, with junk after it
      char buffer[64];
      const std::uint64_t raw = random_();
      const auto end =
          below(2) == 0
              ? std::to_chars(buffer, buffer + sizeof buffer, std::bit_cast<double>(raw)).ptr
              : std::to_chars(buffer, buffer + sizeof buffer,
                              std::bit_cast<float>(static_cast<std::uint32_t>(raw)))
                    .ptr;
      text.assign(buffer, end);
      if (below(4) == 0) text += kPieces[below(std::size(kPieces))];
      break;
    }
  }
  return text;
}

namespace {

std::string error_name(std::errc error) {
  if (error == std::errc()) return "ok";
  if (error == std::errc::invalid_argument) return "invalid";
  if (error == std::errc::result_out_of_range) return "range";
  return "error " + std::to_string(static_cast<int>(error));
}

}  // namespace

std::string from_chars_line(const std::string& text) {
  float single = 42.25f;
  double twice = 42.25;
  const char* const first = text.data();
  const char* const last = first + text.size();
  const auto f = std::from_chars(first, last, single);
  const auto d = std::from_chars(first, last, twice);
  char line[96];
  std::snprintf(line, sizeof line, "%x %td %s %llx %td %s", std::bit_cast<std::uint32_t>(single),
                f.ptr - first, error_name(f.ec).c_str(),
                static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(twice)), d.ptr - first,
                error_name(d.ec).c_str());
  return line;
}

}  // namespace plyrupt::test
