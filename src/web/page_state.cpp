#include "web/page_state.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "request/criterion_words.h"
#include "request/envelope_load.h"
#include "request/state_words.h"
#include "request/strength_words.h"

namespace plyrupt {
namespace {

constexpr std::string_view kStrengthsKey = "strengths";
constexpr std::string_view kMaterialKey = "material";
constexpr std::string_view kCriterionKey = "criterion";
constexpr std::string_view kAngleKey = "angle";
constexpr std::string_view kStressKey = "stress";
constexpr std::string_view kLogKey = "log";
constexpr std::string_view kUnitsKey = "units";
constexpr std::string_view kLanguageKey = "lang";
// SIGxx, SIGyy, TAUxy.
constexpr std::size_t kStressCount = 3;

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A URL-encoded value as typed: %XY the byte XY, '+' a blank; a '%' that
// two hexadecimal digits do not follow stands for itself.
std::string url_decoded(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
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

// The state text's values by key, still URL-encoded.
class StateText {
 public:
  explicit StateText(std::string_view text) {
    std::size_t at = 0;
    while (at <= text.size()) {
      const std::size_t end = std::min(text.find('&', at), text.size());
      const std::string_view part = text.substr(at, end - at);
      if (!part.empty()) {
        const std::size_t equals = part.find('=');
        pairs_.emplace_back(part.substr(0, equals), equals == std::string_view::npos
                                                        ? std::string_view()
                                                        : part.substr(equals + 1));
      }
      at = end + 1;
    }
  }

  // The last value of `key`, still encoded; nothing when the key is not there.
  [[nodiscard]] std::optional<std::string_view> raw(std::string_view key) const {
    std::optional<std::string_view> value;
    for (const auto& [k, v] : pairs_) {
      if (k == key) value = v;
    }
    return value;
  }

  // The value of `key` as typed; empty when the key is not there.
  [[nodiscard]] std::string value(std::string_view key) const {
    return url_decoded(raw(key).value_or(std::string_view()));
  }

  [[nodiscard]] bool has(std::string_view key) const { return raw(key).has_value(); }

 private:
  std::vector<std::pair<std::string_view, std::string_view>> pairs_;
};

// How one place of a list is read: from its index and its text as typed.
using PlaceReader = Result<float> (*)(std::size_t index, std::string_view typed);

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

  // The value of each place of the list under `key`; nothing for a place
  // that is wrong, and nothing at all when the list has not `count` places.
  std::optional<std::vector<float>> places(const StateText& text, std::string_view key,
                                           std::size_t count, PlaceReader read_place);

 private:
  std::vector<FieldRefusal> refusals_;
};

std::optional<std::vector<float>> FieldReader::places(const StateText& text, std::string_view key,
                                                      std::size_t count, PlaceReader read_place) {
  const std::string_view raw = text.raw(key).value_or(std::string_view());
  std::vector<std::string_view> places;
  for (std::size_t at = 0; !raw.empty() && at <= raw.size();) {
    const std::size_t comma = std::min(raw.find(',', at), raw.size());
    places.push_back(raw.substr(at, comma - at));
    at = comma + 1;
  }
  if (places.size() != count) {
    refuse(key, {"needs " + std::to_string(count) + " values, not " + std::to_string(places.size()),
                 places.empty() ? "missing" : "count"});
    return std::nullopt;
  }
  std::vector<float> values;
  for (std::size_t i = 0; i < count; ++i) {
    const std::optional<float> value =
        take(std::string(key) + "." + std::to_string(i + 1), read_place(i, url_decoded(places[i])));
    if (value) values.push_back(*value);
  }
  if (values.size() != count) return std::nullopt;
  return values;
}

Result<float> strength_place(std::size_t index, std::string_view typed) {
  const Result<float> number = number_from_text(typed);
  return number ? checked_strength(index, *number) : number;
}

Result<float> stress_place(std::size_t /*index*/, std::string_view typed) {
  return number_from_text(typed);
}

// Each strength read, then checked on its own, so that every strength that
// is wrong is named.
std::optional<StrengthSet> strengths_of(const StateText& text, FieldReader& reader) {
  if (text.has(kMaterialKey)) {
    if (text.has(kStrengthsKey)) {
      reader.refuse(kMaterialKey, {"material and strengths: give one of them", "conflict"});
      return std::nullopt;
    }
    return reader.take(kMaterialKey, material_strengths(text.value(kMaterialKey)));
  }
  const std::optional<std::vector<float>> v =
      reader.places(text, kStrengthsKey, kStrengthCount, strength_place);
  if (!v) return std::nullopt;
  return StrengthSet{(*v)[0], (*v)[1], (*v)[2], (*v)[3], (*v)[4]};
}

// The load's type, then each ratio it takes.
std::optional<EnvelopeLoad> load_of_state(const StateText& text, FieldReader& reader) {
  const std::optional<EnvelopeType> type =
      reader.take(kEnvelopeWord, envelope_type_from_text(text.value(kEnvelopeWord)));
  if (!type) return std::nullopt;
  LoadRatios<float> ratios;
  bool read = true;
  for (const std::string_view word : ratio_words_of(*type)) {
    const std::optional<float> value = reader.take(word, number_from_text(text.value(word)));
    if (!value) read = false;
    (word == kRatioWords[0] ? ratios.k : word == kRatioWords[1] ? ratios.k1 : ratios.k2) = value;
  }
  if (!read) return std::nullopt;
  return reader.take(kEnvelopeWord, envelope_load_from(*type, ratios, ""));
}

std::optional<bool> logarithmic_of(const StateText& text, FieldReader& reader) {
  const std::string word = text.value(kLogKey);
  if (!text.has(kLogKey) || word == "0") return false;
  if (word == "1") return true;
  reader.refuse(kLogKey, {"'" + word + "' is not 0 or 1", "unknown-word"});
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
std::string one_line(std::string_view text) {
  std::string line(text);
  for (char& c : line) {
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  }
  return line;
}

}  // namespace

PageStateReading read_page_state(std::string_view text) {
  const StateText state_text(text);
  FieldReader reader;
  const std::optional<StrengthSet> strengths = strengths_of(state_text, reader);
  const std::optional<std::vector<Criterion>> criteria =
      reader.take(kCriterionKey, criteria_from_text(state_text.value(kCriterionKey)));
  const std::optional<EnvelopeLoad> load = load_of_state(state_text, reader);
  const std::optional<float> angle =
      reader.take(kAngleKey, number_from_text(state_text.value(kAngleKey)));
  const std::optional<std::vector<float>> stress =
      reader.places(state_text, kStressKey, kStressCount, stress_place);
  const std::optional<bool> logarithmic = logarithmic_of(state_text, reader);
  const std::optional<FigureLanguage> language = language_of(state_text, reader);
  if (!reader.good()) return {std::nullopt, std::move(reader.refusals())};

  PageState state;
  state.strengths = *strengths;
  state.criteria = *criteria;
  state.load = *load;
  state.angle_degrees = *angle;
  state.stress = {(*stress)[0], (*stress)[1], (*stress)[2]};
  state.logarithmic = *logarithmic;
  state.units = state_text.value(kUnitsKey);
  state.language = *language;
  return {std::move(state), {}};
}

std::string field_refusals_text(const std::vector<FieldRefusal>& refusals) {
  std::string text;
  for (const FieldRefusal& r : refusals) {
    text += one_line(r.field) + "\t" + std::string(r.refusal.fault) + "\t" +
            one_line(r.refusal.reason) + "\n";
  }
  return text;
}

}  // namespace plyrupt
