// Texts for the tests of the decimal number reader (textio/decimal_number.h):
// the texts the readers hand over with the edges of the grammar, and an
// endless supply of random ones, and what std::from_chars of the native C++
// library makes of a text, as one line the tests compare.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace plyrupt::test {

// The texts the readers hand over (an envelope file's fields, typed answers
// with '+' dropped and D or Q made E, the envelope CSV's numbers), texts
// read in part or refused, and the rounding edges of float and double.
std::vector<std::string> reader_texts();

// Random texts, none holding a line break: strings of the grammar's letters
// and words, numbers in every form, the exact midpoint between two floats or
// a digit off it (the hardest texts to round), and the shortest text of a
// random float or double with junk after it; the four kinds in turn.
class RandomDecimalTexts {
 public:
  explicit RandomDecimalTexts(std::uint64_t seed) : random_(seed) {}
  std::string next();

 private:
  int below(std::uint64_t n) { return static_cast<int>(random_() % n); }

  std::mt19937_64 random_;
  int count_ = 0;
};

// What std::from_chars makes of `text` as float and as double, as the line
//   <float bits> <length read> <error> <double bits> <length read> <error>
// with the bits in hexadecimal (those of 42.25 when it set none) and the
// error one of ok, invalid, range. The WebAssembly build's reader writes the
// same line for the same text (tests/wasm/decimal_echo.cpp).
std::string from_chars_line(const std::string& text);

}  // namespace plyrupt::test
