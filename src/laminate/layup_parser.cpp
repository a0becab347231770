// The stacking shorthand ([0/±45/90]2s and the like) read into a list of ply
// angles by recursive descent. The grammar, in the header's words:
//   layup    = blank* sequence blank* end
//   sequence = item (blank* '/' blank* item)*
//   item     = group | pair number | sign? number ('_' count)?
//   group    = '[' blank* sequence blank* ']' count? ('s' | 'S')?
//   pair     = '±' | '+-' | '∓' | '-+'
//   number   = digits ('.' digits?)? | '.' digits
//   count    = digits, at least 1
// An angle of zero is +0 whatever its sign ("-0", "±0").
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <version>

#include "plyrupt/laminate.h"

namespace plyrupt {
namespace {

// The pairs and the sign of their first angle.
struct PairToken {
  std::string_view text;
  double first_sign;
};
constexpr PairToken kPairs[] = {
    {"\xC2\xB1", 1.0}, {"+-", 1.0}, {"\xE2\x88\x93", -1.0}, {"-+", -1.0}};  // ±, ∓

// Deeper nesting is refused rather than risking the stack.
constexpr int kMaxDepth = 100;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The double nearest to `text`, digits with at most one point (the grammar
// has matched it), as the programs' number reader makes it: false when the
// value is beyond the range of a double (it would round to infinity, or to
// zero from a digit that is not 0). libstdc++ and libc++ announce
// floating-point from_chars with __cpp_lib_to_chars; the WebAssembly build's
// libc++ has only the integer one, and the C library's strtod, which rounds
// correctly too, reads the text there (the programs keep the C locale, whose
// decimal point is '.').
bool decimal_value(std::string_view text, double& value) {
#if defined(__cpp_lib_to_chars)
  const std::from_chars_result read =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  return read.ec == std::errc() && read.ptr == text.data() + text.size();
#else
  const std::string terminated(text);
  const int saved_errno = errno;
  const double converted = std::strtod(terminated.c_str(), nullptr);
  errno = saved_errno;
  const bool nonzero = terminated.find_first_of("123456789") != std::string::npos;
  if (std::isinf(converted) || (converted == 0.0 && nonzero)) return false;
  value = converted;
  return true;
#endif
}
bool is_blank(char c) { return c == ' ' || c == '\t'; }
// The first byte of a UTF-8 character (not a continuation byte).
bool starts_character(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

class LayupParser {
 public:
  explicit LayupParser(std::string_view text) : text_(text) {}

  Result<std::vector<double>> parse() {
    skip_blanks();
    if (at_end()) return Refusal{"the layup is empty"};
    std::vector<double> angles;
    if (sequence(angles, 0) && (at_end() || fail(after_item(0)))) return angles;
    return Refusal{std::move(error_)};
  }

 private:
  bool at_end() const { return pos_ == text_.size(); }
  bool at(char c) const { return !at_end() && text_[pos_] == c; }
  void skip_blanks() {
    while (!at_end() && is_blank(text_[pos_])) ++pos_;
  }
  // What may follow an item inside brackets (depth > 0) or outside.
  static std::string_view after_item(int depth) {
    return depth > 0 ? "'/' or ']'" : "'/' or the end";
  }

  // The 1-based column of byte `at`, counting characters.
  std::size_t column(std::size_t at) const {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < at; ++i) characters += starts_character(text_[i]) ? 1 : 0;
    return characters + 1;
  }
  // The character at the current position, quoted, or "the end".
  std::string found() const {
    if (at_end()) return "the end";
    std::size_t end = pos_ + 1;
    while (end < text_.size() && !starts_character(text_[end])) ++end;
    return "'" + std::string(text_.substr(pos_, end - pos_)) + "'";
  }
  bool fail(std::string_view expected, std::string_view why = {}) {
    return refuse("expected " + std::string(expected) + " at column " +
                  std::to_string(column(pos_)) + ", found " + found() + std::string(why));
  }
  bool refuse(std::string message) {
    if (error_.empty()) error_ = std::move(message);
    return false;
  }

  bool sequence(std::vector<double>& angles, int depth) {
    for (;;) {
      skip_blanks();
      if (!item(angles, depth)) return false;
      skip_blanks();
      if (!at('/')) return true;
      ++pos_;
    }
  }

  bool item(std::vector<double>& angles, int depth) {
    if (at('[')) return group(angles, depth);
    const std::size_t start = pos_;
    for (const PairToken& pair : kPairs) {
      if (text_.substr(pos_).starts_with(pair.text)) {
        pos_ += pair.text.size();
        return signed_pair(angles, depth, pair.first_sign, start);
      }
    }
    double sign = 1.0;
    if (at('+') || at('-')) {
      sign = at('-') ? -1.0 : 1.0;
      ++pos_;
    }
    double angle = 0.0;
    if (!number(angle)) return false;
    std::uint64_t repeats = 1;
    if (at('_')) {
      ++pos_;
      if (!count(repeats)) return false;
    }
    return append(angles, std::vector<double>(repeats, sign * angle + 0.0), start);
  }

  bool signed_pair(std::vector<double>& angles, int depth, double first_sign,
                   std::size_t item_start) {
    const std::size_t start = pos_;
    double angle = 0.0;
    if (!number(angle)) return false;
    if (at('_')) {
      const std::string a(text_.substr(start, pos_ - start));
      return fail(after_item(depth), ": a count after a pair would be ambiguous (write [±" + a +
                                         "]2, or " + a + "_2/-" + a + "_2)");
    }
    return append(angles, {first_sign * angle + 0.0, -first_sign * angle + 0.0}, item_start);
  }

  bool group(std::vector<double>& angles, int depth) {
    if (depth == kMaxDepth) {
      return refuse("brackets nested more than " + std::to_string(kMaxDepth) + " deep at column " +
                    std::to_string(column(pos_)));
    }
    const std::size_t start = pos_;
    ++pos_;  // '['
    std::vector<double> inner;
    if (!sequence(inner, depth + 1)) return false;
    if (!at(']')) return fail(after_item(depth + 1));
    ++pos_;
    std::uint64_t repeats = 1;
    if (!at_end() && is_digit(text_[pos_]) && !count(repeats)) return false;
    const bool symmetric = at('s') || at('S');
    if (symmetric) ++pos_;
    const std::uint64_t plies = inner.size() * repeats * (symmetric ? 2 : 1);
    if (plies + angles.size() > kMaxLayupPlies) return too_many(start);
    std::vector<double> whole;
    whole.reserve(static_cast<std::size_t>(plies));
    for (std::uint64_t i = 0; i < repeats; ++i)
      whole.insert(whole.end(), inner.begin(), inner.end());
    if (symmetric) {
      const std::vector<double> mirror(whole.rbegin(), whole.rend());
      whole.insert(whole.end(), mirror.begin(), mirror.end());
    }
    return append(angles, whole, start);
  }

  // An unsigned decimal angle: digits with an optional fraction.
  bool number(double& value) {
    const std::size_t start = pos_;
    std::size_t digits = 0;
    while (!at_end() && is_digit(text_[pos_])) ++pos_, ++digits;
    if (at('.')) {
      ++pos_;
      while (!at_end() && is_digit(text_[pos_])) ++pos_, ++digits;
    }
    if (digits == 0) {
      pos_ = start;
      return fail("an angle");
    }
    if (!decimal_value(text_.substr(start, pos_ - start), value)) {
      return refuse("the angle at column " + std::to_string(column(start)) +
                    " is beyond the range of a double");
    }
    return true;
  }

  // A whole number from 1 to kMaxLayupPlies.
  bool count(std::uint64_t& value) {
    const std::size_t start = pos_;
    value = 0;
    while (!at_end() && is_digit(text_[pos_])) {
      value = value * 10 + static_cast<std::uint64_t>(text_[pos_] - '0');
      if (value > kMaxLayupPlies) return too_many(start);
      ++pos_;
    }
    if (pos_ == start || value == 0) {
      pos_ = start;
      return fail("a count of at least 1");
    }
    return true;
  }

  // `more`, the plies of the item or group at `start`, after `angles`.
  bool append(std::vector<double>& angles, const std::vector<double>& more, std::size_t start) {
    if (angles.size() + more.size() > kMaxLayupPlies) return too_many(start);
    angles.insert(angles.end(), more.begin(), more.end());
    return true;
  }
  bool too_many(std::size_t at) {
    return refuse("the layup has more than " + std::to_string(kMaxLayupPlies) +
                  " plies (at column " + std::to_string(column(at)) + ")");
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  std::string error_;
};

}  // namespace

Result<std::vector<double>> layup_angles(std::string_view layup) {
  return LayupParser(layup).parse();
}

}  // namespace plyrupt
