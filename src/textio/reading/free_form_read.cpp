#include "textio/reading/free_form_read.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "textio/layout/characters.h"
#include "textio/layout/decimal_number.h"

namespace plyrupt {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

bool is_sign(char c) { return c == '+' || c == '-'; }

bool is_exponent_letter(char c) {
  return c == 'E' || c == 'e' || c == 'D' || c == 'd' || c == 'Q' || c == 'q';
}

bool is_truth_letter(char c) { return c == 'T' || c == 't' || c == 'F' || c == 'f'; }

bool is_quote(char c) { return c == '\'' || c == '"'; }

// Where a number token ends.
bool ends_number(char c) { return is_blank(c) || c == ',' || c == '/' || c == '*' || c == ')'; }

// Where a truth-value word ends.
bool ends_word(char c) { return is_blank(c) || c == ',' || c == '/' || c == ')'; }

// The refusal rules for a number token: only digits, signs, one point and
// one exponent letter; no sign right after a sign; an exponent letter only
// after a digit (and after a digit of the mantissa's sign, if any); a digit
// after the last sign and at least one digit in all.
bool passes_refusal_rules(std::string_view token) {
  bool any_digit = false;
  bool digit_since_sign = true;  // no sign seen yet
  bool seen_sign = false;
  bool seen_point = false;
  bool seen_exponent = false;
  for (const char c : token) {
    if (is_digit(c)) {
      any_digit = true;
      digit_since_sign = true;
    } else if (is_sign(c)) {
      if (seen_sign && !digit_since_sign) return false;
      seen_sign = true;
      digit_since_sign = false;
    } else if (c == '.') {
      if (seen_point) return false;
      seen_point = true;
    } else if (is_exponent_letter(c)) {
      if (seen_exponent || !any_digit || !digit_since_sign) return false;
      seen_exponent = true;
    } else {
      return false;
    }
  }
  return any_digit && digit_since_sign;
}

// The token as the library reads it: exponent letters D and Q made E, a
// leading + dropped.
std::string library_form(std::string_view token) {
  if (!token.empty() && token.front() == '+') token.remove_prefix(1);
  std::string text(token);
  for (char& c : text) {
    if (is_exponent_letter(c)) c = 'E';
  }
  return text;
}

// A real target: the decimal text rounded straight to single precision. A
// value too small for single precision becomes the nearest subnormal or
// zero; one beyond the largest single-precision value does not fit.
int store_real(std::string_view token, float& target) {
  const std::string text = library_form(token);
  const char* const end = text.data() + text.size();
  float value = 0.0F;
  const auto result = decimal_from_chars(text.data(), end, value);
  if (result.ptr != end) return kReadConversionError;
  if (result.ec == std::errc::result_out_of_range) {
    // std::from_chars does not tell underflow from overflow; std::strtof
    // (the program keeps the C locale) rounds an underflow to the nearest
    // subnormal or zero and gives HUGE_VALF for an overflow.
    value = std::strtof(text.c_str(), nullptr);
    if (std::isinf(value)) return kReadConversionError;
  } else if (result.ec != std::errc()) {
    return kReadConversionError;
  }
  target = value;
  return kReadOk;
}

// An integer target: a whole-number token exactly; a token with a point or
// an exponent through double precision, truncated toward zero.
int store_integer(std::string_view token, std::int32_t& target) {
  const std::string text = library_form(token);
  const char* const end = text.data() + text.size();
  if (text.find_first_of(".E") == std::string::npos) {
    std::int32_t value = 0;
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end) return kReadConversionError;
    target = value;
    return kReadOk;
  }
  double value = 0.0;
  const auto result = decimal_from_chars(text.data(), end, value);
  if (result.ptr != end) return kReadConversionError;
  if (result.ec == std::errc::result_out_of_range) {
    // Underflow truncates to zero; overflow does not fit.
    value = std::strtod(text.c_str(), nullptr);
    if (std::isinf(value)) return kReadConversionError;
  } else if (result.ec != std::errc()) {
    return kReadConversionError;
  }
  const double whole = std::trunc(value);
  if (whole < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
      whole > static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
    return kReadConversionError;
  }
  target = static_cast<std::int32_t>(whole);
  return kReadOk;
}

// One value as it stands in the line: a truth-value word, a quoted text or
// a number token.
struct Value {
  enum class Kind { kTruth, kQuoted, kNumber } kind;
  bool truth = false;      // kTruth
  std::string_view token;  // kNumber
};

// Stores `value` in `target`; returns the read outcome of that step.
int store(const Value& value, const ReadTarget& target) {
  switch (value.kind) {
    case Value::Kind::kQuoted:
      return kReadConversionError;
    case Value::Kind::kTruth:
      if (float* const* real = std::get_if<float*>(&target)) {
        **real = value.truth ? -1.0F : 0.0F;
      } else {
        *std::get<std::int32_t*>(target) = value.truth ? -1 : 0;
      }
      return kReadOk;
    case Value::Kind::kNumber:
      if (!passes_refusal_rules(value.token)) return kReadSyntaxError;
      if (float* const* real = std::get_if<float*>(&target)) return store_real(value.token, **real);
      return store_integer(value.token, *std::get<std::int32_t*>(target));
  }
  return kReadSyntaxError;
}

// The read's place in its source: the current line and the next character.
class Cursor {
 public:
  explicit Cursor(LineSource& source) : source_(source) {}

  // Moves to the next character that is not a blank or tab, reading further
  // lines as needed. False when the source has ended.
  bool skip_blanks() {
    for (;;) {
      if (has_line_) {
        while (pos_ < line_.size() && is_blank(line_[pos_])) ++pos_;
        if (pos_ < line_.size()) return true;
      }
      if (!source_.next_line(line_)) return false;
      has_line_ = true;
      pos_ = 0;
    }
  }

  bool at_line_end() const { return pos_ >= line_.size(); }
  char peek() const { return line_[pos_]; }
  char peek_after() const { return pos_ + 1 < line_.size() ? line_[pos_ + 1] : '\0'; }
  void advance() { ++pos_; }

  // The characters from here up to (not including) the first for which
  // `ends` holds, or the line end.
  template <typename Ends>
  std::string_view take_until(Ends ends) {
    const std::size_t start = pos_;
    while (pos_ < line_.size() && !ends(line_[pos_])) ++pos_;
    return std::string_view(line_).substr(start, pos_ - start);
  }

  // The value that starts here. The cursor stands on a character of the line.
  Value take_value() {
    const char c = peek();
    if (is_quote(c)) {
      return {Value::Kind::kQuoted, false, {}};
    }
    if (is_truth_letter(c) || (c == '.' && is_truth_letter(peek_after()))) {
      const std::string_view word = take_until(ends_word);
      const char letter = word.front() == '.' ? word[1] : word.front();
      return {Value::Kind::kTruth, letter == 'T' || letter == 't', {}};
    }
    return {Value::Kind::kNumber, false, take_until(ends_number)};
  }

 private:
  LineSource& source_;
  std::string line_;
  std::size_t pos_ = 0;
  bool has_line_ = false;
};

// A repeat count: a positive whole number written with digits only. Zero
// when the token is not one. Counts beyond the targets are cut to `limit`.
std::size_t repeat_count(std::string_view token, std::size_t limit) {
  if (token.empty()) return 0;
  std::size_t count = 0;
  for (const char c : token) {
    if (!is_digit(c)) return 0;
    count = count * 10 + static_cast<std::size_t>(c - '0');
    if (count > limit) count = limit + 1;  // large enough to fill every target
  }
  return count;
}

}  // namespace

int free_form_read(LineSource& source, std::initializer_list<ReadTarget> targets) {
  Cursor cursor(source);
  const ReadTarget* target = targets.begin();
  // A comma is a null value when a value is expected: at the start, after a
  // separating comma and after a null comma. After a value it separates.
  bool expecting_value = true;

  while (target != targets.end()) {
    if (!cursor.skip_blanks()) return kReadEnd;
    const char c = cursor.peek();

    if (c == ',') {
      cursor.advance();
      if (expecting_value) ++target;  // a null value: the target stays as it is
      expecting_value = true;
      continue;
    }
    if (c == '/') return kReadOk;

    Value value = cursor.take_value();
    std::size_t copies = 1;
    if (value.kind == Value::Kind::kNumber && !cursor.at_line_end() && cursor.peek() == '*') {
      const auto remaining = static_cast<std::size_t>(targets.end() - target);
      copies = repeat_count(value.token, remaining);
      if (copies == 0) return kReadSyntaxError;
      cursor.advance();
      copies = std::min(copies, remaining);
      if (cursor.at_line_end() || is_blank(cursor.peek()) || cursor.peek() == ',' ||
          cursor.peek() == '/') {
        // r* alone: r null values.
        target += copies;
        expecting_value = false;
        continue;
      }
      value = cursor.take_value();
    }

    for (std::size_t i = 0; i < copies; ++i, ++target) {
      const int outcome = store(value, *target);
      if (outcome != kReadOk) return outcome;
    }
    expecting_value = false;
  }
  return kReadOk;
}

}  // namespace plyrupt
