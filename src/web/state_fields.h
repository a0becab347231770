// How the page's state text is taken apart, for both of the page's views:
// the key=value pairs joined by '&', each value URL-encoded ('+' for a
// blank, but for the values that keep '+' as typed), lists of places
// separated by commas outside the encoding, and a reader that takes each
// field's value or notes its refusal by the field's name.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "plot/figure_words.h"
#include "plyrupt/result.h"
#include "web/page_state.h"

namespace plyrupt {

// A URL-encoded value as typed: %XY the byte XY, '+' a blank (or with
// `plus_is_blank` false, itself); a '%' that two hexadecimal digits do not
// follow stands for itself.
std::string url_decoded(std::string_view text, bool plus_is_blank = true);

// The state text's values by key, still URL-encoded. Of a key given twice,
// the last counts.
class StateText {
 public:
  explicit StateText(std::string_view text);

  // The last value of `key`, still encoded; nothing when the key is not there.
  [[nodiscard]] std::optional<std::string_view> raw(std::string_view key) const;
  // The value of `key` as typed; empty when the key is not there.
  [[nodiscard]] std::string value(std::string_view key) const;
  [[nodiscard]] bool has(std::string_view key) const { return raw(key).has_value(); }

 private:
  std::vector<std::pair<std::string_view, std::string_view>> pairs_;
};

// Takes each field's value, or notes its refusal.
class FieldReader {
 public:
  template <typename T>
  std::optional<T> take(std::string_view field, Result<T> read) {
    if (read) return std::move(read).value();
    refuse(field, read.refusal());
    return std::nullopt;
  }

  void refuse(std::string_view field, Refusal refusal) {
    refusals_.push_back({std::string(field), std::move(refusal)});
  }

  [[nodiscard]] bool good() const { return refusals_.empty(); }
  std::vector<FieldRefusal>& refusals() { return refusals_; }

  // The places of the list under `key`, each as typed; nothing, and the
  // list refused, when it has not `count` places.
  std::optional<std::vector<std::string>> place_texts(const StateText& text, std::string_view key,
                                                      std::size_t count);

  // The value of each place of the list under `key`, read by
  // `read_place(index, typed)`, each wrong place refused as "key.N" (N from
  // 1); nothing when any place is wrong or the count is not `count`.
  template <typename T, typename ReadPlace>
  std::optional<std::vector<T>> places(const StateText& text, std::string_view key,
                                       std::size_t count, ReadPlace read_place) {
    const std::optional<std::vector<std::string>> typed = place_texts(text, key, count);
    if (!typed) return std::nullopt;
    std::vector<T> values;
    for (std::size_t i = 0; i < count; ++i) {
      const std::optional<T> value =
          take(std::string(key) + "." + std::to_string(i + 1), read_place(i, (*typed)[i]));
      if (value) values.push_back(*value);
    }
    if (values.size() != count) return std::nullopt;
    return values;
  }

 private:
  std::vector<FieldRefusal> refusals_;
};

// A key of two words: `off` (or the key left out) is false, `on` true;
// another word is refused.
std::optional<bool> switch_of(const StateText& text, FieldReader& reader, std::string_view key,
                              std::string_view off, std::string_view on);

// `lang`: es or en, es when left out.
inline constexpr std::string_view kLanguageKey = "lang";
std::optional<FigureLanguage> language_of(const StateText& text, FieldReader& reader);

// Tabs and line ends of a typed text would break the line of its refusal.
std::string single_line(std::string_view text);

}  // namespace plyrupt
