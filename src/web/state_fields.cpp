/*
 * Splits the state text into key and value pairs, decodes the values and reads the field kinds
 * that are not plain numbers: lists of places, switches and the language. Pairs are stored still
 * encoded and decoded only on request, because a list has to be cut at its commas before an
 * encoded comma turns into a plain one. Readers that find a wrong value file a refusal with the
 * FieldReader and return nothing.
 */
#include "web/state_fields.h"

#include <algorithm>

namespace plyrupt {
namespace {

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string url_decoded(std::string_view text, bool plus_is_blank) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+' && plus_is_blank) {
      // Both digits must lie within the text and be hexadecimal; otherwise the '%' is kept as an
      // ordinary character, as in "100%". "%2C" gives 2 * 16 + 12 = 44, a comma. Skipping the
      // digits means the result is not decoded a second time: "%2541" becomes "%41".
      decoded += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() && hex_digit(text[i + 1]) >= 0 &&
               hex_digit(text[i + 2]) >= 0) {
      decoded += static_cast<char>(hex_digit(text[i + 1]) * 16 + hex_digit(text[i + 2]));
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

StateText::StateText(std::string_view text) {
  std::size_t at = 0;
  // `end` is the text's size when no '&' is left, so `at` becomes size + 1 and the loop stops.
  while (at <= text.size()) {
    const std::size_t end = std::min(text.find('&', at), text.size());
    const std::string_view part = text.substr(at, end - at);
    if (!part.empty()) {
      const std::size_t equals = part.find('=');
      // Cuts at the first '=', so later ones stay in the value; a part without one is a key with
      // an empty value.
      pairs_.emplace_back(part.substr(0, equals), equals == std::string_view::npos
                                                      ? std::string_view()
                                                      : part.substr(equals + 1));
    }
    at = end + 1;
  }
}

std::optional<std::string_view> StateText::raw(std::string_view key) const {
  std::optional<std::string_view> value;
  for (const auto& [k, v] : pairs_) {
    // No early exit: a later pair with the same key overwrites the earlier one.
    if (k == key) value = v;
  }
  return value;
}

std::string StateText::value(std::string_view key) const {
  return url_decoded(raw(key).value_or(std::string_view()));
}

std::optional<std::vector<std::string>> FieldReader::place_texts(const StateText& text,
                                                                 std::string_view key,
                                                                 std::size_t count) {
  const std::string_view raw = text.raw(key).value_or(std::string_view());
  std::vector<std::string> places;
  // `<=` lets a trailing comma count as one more, empty place: "1,2," has three. An empty value
  // has none, which is why it is reported as missing. "1%2C5,20" is cut into two places, "1,5" and
  // "20".
  for (std::size_t at = 0; !raw.empty() && at <= raw.size();) {
    const std::size_t comma = std::min(raw.find(',', at), raw.size());
    places.push_back(url_decoded(raw.substr(at, comma - at)));
    at = comma + 1;
  }
  if (places.size() != count) {
    refuse(key, {"needs " + std::to_string(count) + " values, not " + std::to_string(places.size()),
                 places.empty() ? "missing" : "count"});
    return std::nullopt;
  }
  return places;
}

std::optional<bool> switch_of(const StateText& text, FieldReader& reader, std::string_view key,
                              std::string_view off, std::string_view on) {
  const std::string word = text.value(key);
  // A missing key is a plain false; nothing is returned only for a refused word.
  if (!text.has(key) || word == off) return false;
  if (word == on) return true;
  reader.refuse(key, {"'" + word + "' is not " + std::string(off) + " or " + std::string(on),
                      "unknown-word"});
  return std::nullopt;
}

std::optional<FigureLanguage> language_of(const StateText& text, FieldReader& reader) {
  if (!text.has(kLanguageKey)) return FigureLanguage::kSpanish;
  const std::string word = text.value(kLanguageKey);
  if (const std::optional<FigureLanguage> language = figure_language_from_word(word)) {
    return language;
  }
  reader.refuse(kLanguageKey, {"unknown language '" + word + "' (es, en)", "unknown-word"});
  return std::nullopt;
}

// Tabs and line ends of a typed text would break the line of its refusal.
std::string single_line(std::string_view text) {
  std::string line(text);
  for (char& c : line) {
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  }
  return line;
}

}  // namespace plyrupt
