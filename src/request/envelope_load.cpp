/*
 * Builds an envelope load from a type and its ratios, and turns a load back into words. Text input
 * is resolved to a type, checked for the right set of ratios, read as numbers and then handed to
 * envelope_load_from, which number input enters directly. Both ways in share misfit, so a wrong
 * combination is refused in the same words. The prefix only shapes messages: it is put before the
 * words that a refusal names.
 */
#include "request/envelope_load.h"

#include <cmath>

#include "formats/number_text.h"
#include "request/word_list.h"
#include "textio/reading/typed_numbers.h"

namespace plyrupt {
namespace {

std::string known_words() {
  return comma_list(all_envelope_types(),
                    [](const EnvelopeTypeFormat& entry) { return entry.word; });
}

std::string spelled(std::string_view prefix, std::string_view word) {
  return std::string(prefix) + std::string(word);
}

// The ratio words in the order of LoadRatios, each with the ratio count of
// the types that take it.
struct RatioWord {
  std::string_view word;
  int taken_by;
};
// The order must match the indexes in given(). The first word belongs to types with one ratio, the
// other two to types with two.
constexpr RatioWord kRatios[] = {{kRatioWords[0], 1}, {kRatioWords[1], 2}, {kRatioWords[2], 2}};

template <typename T>
std::optional<T> given(const LoadRatios<T>& ratios, std::size_t index) {
  // Any index above 1 reads k2, so callers stay within kRatios.
  return index == 0 ? ratios.k : index == 1 ? ratios.k1 : ratios.k2;
}

// A ratio given that the type does not take, or one it takes that is
// missing; nothing when the ratios fit the type.
template <typename T>
std::optional<Refusal> misfit(EnvelopeType type, const LoadRatios<T>& ratios,
                              std::string_view prefix) {
  const int count = ratio_count(type);
  const std::string word(envelope_type_word(type));
  for (std::size_t i = 0; i < std::size(kRatios); ++i) {
    // No entry has a count of 0, so a type without ratios refuses whatever is given. Surplus is
    // looked for before absence: k alone for a two-ratio type is reported as not allowed, not as
    // k1 and k2 missing.
    if (given(ratios, i) && kRatios[i].taken_by != count) {
      const std::string takes =
          count == 0   ? "no ratio"
          : count == 1 ? spelled(prefix, "k") + " only"
                       : spelled(prefix, "k1") + " and " + spelled(prefix, "k2") + " only";
      return Refusal{
          spelled(prefix, kRatios[i].word) + ": the " + word + " envelope takes " + takes,
          "not-allowed"};
    }
  }
  if (count == 1 && !ratios.k) {
    return Refusal{
        spelled(prefix, kEnvelopeWord) + " " + word + ": needs " + spelled(prefix, "k") + " K",
        "missing"};
  }
  if (count == 2 && (!ratios.k1 || !ratios.k2)) {
    return Refusal{spelled(prefix, kEnvelopeWord) + " " + word + ": needs " +
                       spelled(prefix, "k1") + " K1 and " + spelled(prefix, "k2") + " K2",
                   "missing"};
  }
  return std::nullopt;
}

}  // namespace

// The result is a view into kRatioWords, not a copy. It relies on the single ratio's word standing
// first: two-ratio types skip it and take the next two.
std::span<const std::string_view> ratio_words_of(EnvelopeType type) {
  const std::span<const std::string_view> words = kRatioWords;
  switch (ratio_count(type)) {
    case 1:
      return words.first(1);
    case 2:
      return words.subspan(1, 2);
    default:
      return {};
  }
}

Result<EnvelopeType> envelope_type_from_text(std::string_view word) {
  if (const std::optional<EnvelopeType> type = envelope_type_from_word(word)) return *type;
  return Refusal{"unknown envelope '" + std::string(word) + "' (" + known_words() + ")",
                 "unknown-word"};
}

Result<EnvelopeLoad> envelope_load_from(EnvelopeType type, const LoadRatios<float>& ratios,
                                        std::string_view prefix) {
  if (std::optional<Refusal> refusal = misfit(type, ratios, prefix)) return *refusal;
  EnvelopeLoad load{type, 0.0F, 0.0F};
  const int count = ratio_count(type);
  if (count == 0) return load;
  // misfit has made sure that the ratios read here are present. A single ratio is stored in k1 and
  // k2 stays 0, so the type is needed to tell what k1 means.
  load.k1 = count == 1 ? *ratios.k : *ratios.k1;
  if (count == 2) load.k2 = *ratios.k2;
  // The load is already filled, but an infinite or NaN ratio still keeps it from being returned.
  for (std::size_t i = 0; i < std::size(kRatios); ++i) {
    const std::optional<float> value = given(ratios, i);
    if (value && !std::isfinite(*value)) {
      return Refusal{spelled(prefix, kRatios[i].word) + ": must be a finite number, not " +
                         number_text(*value),
                     "too-large"};
    }
  }
  return load;
}

Result<EnvelopeLoad> envelope_load_from_text(std::string_view type_word,
                                             const LoadRatios<std::string_view>& ratios,
                                             std::string_view prefix) {
  const Result<EnvelopeType> type = envelope_type_from_text(type_word);
  if (!type) return in_context(spelled(prefix, kEnvelopeWord) + ": ", type.refusal());
  // Checked before any number is read, so a ratio that the type does not take is refused as such
  // even when its text is no number.
  if (std::optional<Refusal> refusal = misfit(*type, ratios, prefix)) return *refusal;
  LoadRatios<float> numbers;
  for (std::size_t i = 0; i < std::size(kRatios); ++i) {
    const std::optional<std::string_view> text = given(ratios, i);
    // An absent ratio stays absent in numbers, so the second misfit check, in envelope_load_from,
    // sees the same set as the first.
    if (!text) continue;
    const Result<std::vector<float>> number = read_command_numbers(*text, 1);
    if (!number) return in_context(spelled(prefix, kRatios[i].word) + ": ", number.refusal());
    (i == 0 ? numbers.k : i == 1 ? numbers.k1 : numbers.k2) = number->front();
  }
  return envelope_load_from(*type, numbers, prefix);
}

std::vector<std::pair<std::string_view, std::string>> envelope_load_words(
    const EnvelopeLoad& load) {
  std::vector<std::pair<std::string_view, std::string>> words;
  words.emplace_back(kEnvelopeWord, std::string(envelope_type_word(load.type)));
  const int count = ratio_count(load.type);
  // The reverse of the storing above: k1 of a one-ratio type goes out under the single ratio's
  // word. A type without ratios yields just its envelope word.
  if (count == 1) words.emplace_back(kRatioWords[0], number_text(load.k1));
  if (count == 2) {
    words.emplace_back(kRatioWords[1], number_text(load.k1));
    words.emplace_back(kRatioWords[2], number_text(load.k2));
  }
  return words;
}

}  // namespace plyrupt
