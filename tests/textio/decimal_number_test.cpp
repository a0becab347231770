// The conversion every number reader uses, held against std::from_chars of
// the native C++ library: the grammar and strtof/strtod path that the
// WebAssembly build takes must give the same value bits, the same length
// read and the same error for every text, valid or not.
#include "textio/layout/decimal_number.h"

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

#include "decimal_texts.h"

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
  for (const std::string& text : test::reader_texts()) agrees(text);
}

// The function the readers call: where the C++ library has floating-point
// from_chars, it is that.
TEST(DecimalNumber, ReadersFunctionIsTheLibrarys) {
  for (const std::string text : {"1500", "0.1", "1e39", "nan(x)", "", "-.5e-3x"}) {
    EXPECT_EQ(shown(used_outcome<float>(text)), shown(library_outcome<float>(text))) << text;
    EXPECT_EQ(shown(used_outcome<double>(text)), shown(library_outcome<double>(text))) << text;
  }
}

// A few million texts: random strings over the grammar's alphabet and
// words, random numbers in every form, and the hardest case for rounding,
// texts at and next to the midpoint between two floats.
TEST(DecimalNumber, EqualsFromCharsOnMillionsOfRandomTexts) {
  test::RandomDecimalTexts texts(20261214);
  int disagreements = 0;
  constexpr int kTexts = 3000000;
  for (int i = 0; i < kTexts && disagreements < 10; ++i) {
    if (!agrees(texts.next())) ++disagreements;
  }
  EXPECT_EQ(disagreements, 0);
}

}  // namespace
}  // namespace plyrupt
