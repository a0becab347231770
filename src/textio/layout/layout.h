// Layouts: the fixed description of one or more output lines, built from
// text, line breaks (/), blanks (nX) and numeric fields (Fw.d, Ew.d). Every
// layout of the program is a constexpr array of items, fixed when the program
// is built, for example
//   constexpr LayoutItem kDataLine[] = {blanks(1), fixed(5, 1), blanks(2),
//                                       exponent(12, 6), blanks(5), exponent(12, 6)};
#pragma once

#include <span>
#include <string_view>

namespace plyrupt {

enum class ItemKind : unsigned char {
  kText,      // 'text': the characters as they stand
  kNewLine,   // /: ends the current line
  kBlanks,    // nX: n blanks
  kFixed,     // Fw.d: one value in fixed-point form
  kExponent,  // Ew.d: one value in exponent form
};

struct LayoutItem {
  ItemKind kind;
  std::string_view text;  // kText only
  int width;              // kBlanks: n; kFixed, kExponent: w
  int decimals;           // kFixed, kExponent: d
};

using Layout = std::span<const LayoutItem>;

constexpr LayoutItem text(std::string_view s) { return {ItemKind::kText, s, 0, 0}; }
constexpr LayoutItem kSlash{ItemKind::kNewLine, {}, 0, 0};
constexpr LayoutItem blanks(int n) { return {ItemKind::kBlanks, {}, n, 0}; }
constexpr LayoutItem fixed(int w, int d) { return {ItemKind::kFixed, {}, w, d}; }
constexpr LayoutItem exponent(int w, int d) { return {ItemKind::kExponent, {}, w, d}; }

}  // namespace plyrupt
