/*
 * Reads one JSON text by recursive descent, with a single position that moves forward through the
 * text. parse_value() looks at the next character and hands over to the object, array, string or
 * number parser, and the first two call it again for what they contain. A failure anywhere comes
 * back as an empty optional through every level, without a reason or a position.
 */
#include "json_reader.h"

namespace plyrupt::test {
namespace {

class JsonParser {
 public:
  explicit JsonParser(std::string_view text) : text_(text) {}

  // Blanks after the value are allowed, anything else is not: "1 2" fails here, and so does "01",
  // since the number ends after its leading zero.
  std::optional<JsonValue> whole() {
    std::optional<JsonValue> value = parse_value();
    skip_space();
    if (!value || at_ != text_.size()) return std::nullopt;
    return value;
  }

 private:
  void skip_space() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r')) {
      ++at_;
    }
  }
  // Blanks are skipped even when c is not found, so a failed take() may still move at_.
  bool take(char c) {
    skip_space();
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  // Matches a prefix only: "nullx" yields null and leaves the x for the caller to refuse. at_ must
  // not exceed the text's size, or substr throws.
  bool take_word(std::string_view word) {
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }
  bool is_digit_at(std::size_t i) const {
    return i < text_.size() && text_[i] >= '0' && text_[i] <= '9';
  }
  void take_digits() {
    while (is_digit_at(at_)) ++at_;
  }

  std::optional<JsonValue> parse_value() {
    skip_space();
    if (at_ >= text_.size()) return std::nullopt;
    JsonValue value;
    const char c = text_[at_];
    if (c == '{') return parse_object();
    if (c == '[') return parse_array();
    if (c == '"') {
      std::optional<std::string> s = parse_string();
      if (!s) return std::nullopt;
      value.kind = JsonValue::Kind::kString;
      value.text = *s;
      return value;
    }
    // null returns the value as constructed, so it relies on JsonValue's default kind.
    if (take_word("null")) return value;
    if (take_word("true")) {
      value.kind = JsonValue::Kind::kTrue;
      return value;
    }
    if (take_word("false")) {
      value.kind = JsonValue::Kind::kFalse;
      return value;
    }
    return parse_number();
  }

  // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
  std::optional<JsonValue> parse_number() {
    const std::size_t start = at_;
    if (at_ < text_.size() && text_[at_] == '-') ++at_;
    if (!is_digit_at(at_)) return std::nullopt;
    if (text_[at_] == '0') {
      ++at_;
    } else {
      take_digits();
    }
    if (at_ < text_.size() && text_[at_] == '.') {
      ++at_;
      if (!is_digit_at(at_)) return std::nullopt;
      take_digits();
    }
    if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
      ++at_;
      if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
      if (!is_digit_at(at_)) return std::nullopt;
      take_digits();
    }
    JsonValue value;
    value.kind = JsonValue::Kind::kNumber;
    // The number stays as spelled, so 1.50 and 1.5 remain distinct and no size can overflow.
    value.text = std::string(text_.substr(start, at_ - start));
    return value;
  }

  // Plain characters and the simple escapes; \u is left out, the output
  // under test has no use for it.
  std::optional<std::string> parse_string() {
    if (!take('"')) return std::nullopt;
    std::string s;
    while (at_ < text_.size()) {
      const char c = text_[at_++];
      if (c == '"') return s;
      // Without the cast, bytes from 0x80 up would be negative where char is signed, and UTF-8
      // text would be refused as control characters.
      if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
      if (c != '\\') {
        s += c;
        continue;
      }
      if (at_ >= text_.size()) return std::nullopt;
      const char e = text_[at_++];
      // The two strings are matched by position: n is at index 5 in the first, the line feed at
      // index 5 in the second.
      const std::string_view escapes = "\"\\/bfnrt";
      const std::string_view meanings = "\"\\/\b\f\n\r\t";
      const std::size_t i = escapes.find(e);
      if (i == std::string_view::npos) return std::nullopt;
      s += meanings[i];
    }
    return std::nullopt;
  }

  std::optional<JsonValue> parse_array() {
    take('[');
    JsonValue array;
    array.kind = JsonValue::Kind::kArray;
    if (take(']')) return array;
    // A comma demands another item, so "[1,]" fails when parse_value() meets the bracket.
    do {
      std::optional<JsonValue> item = parse_value();
      if (!item) return std::nullopt;
      array.items.push_back(std::move(*item));
    } while (take(','));
    if (!take(']')) return std::nullopt;
    return array;
  }

  std::optional<JsonValue> parse_object() {
    take('{');
    JsonValue object;
    object.kind = JsonValue::Kind::kObject;
    if (take('}')) return object;
    do {
      skip_space();
      std::optional<std::string> key = parse_string();
      if (!key || !take(':')) return std::nullopt;
      std::optional<JsonValue> value = parse_value();
      if (!value) return std::nullopt;
      // Members are appended in the order read, with no check for a repeated key.
      object.members.emplace_back(std::move(*key), std::move(*value));
    } while (take(','));
    if (!take('}')) return std::nullopt;
    return object;
  }

  // Not owned: the caller's text has to outlive the parser.
  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

std::optional<JsonValue> read_json(std::string_view text) { return JsonParser(text).whole(); }

}  // namespace plyrupt::test
