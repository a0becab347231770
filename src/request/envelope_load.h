// The load an envelope is drawn along, as a request holds it: its type and
// the ratios that type takes (k for the biaxial load, k1 and k2 for the
// plane load), read from words or numbers in one place and written back as
// words. Each type takes exactly its own ratios: a ratio it does not take is
// refused, and so is one it takes but was not given.
//
// Messages name the ratios as the front end spells its words: with the
// prefix "--" for a command line ("--k1: the biaxial envelope takes --k
// only"), with none for keywords and fields.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "formats/envelope_types.h"
#include "plyrupt/criteria.h"
#include "plyrupt/result.h"

namespace plyrupt {

// The words of the load and its ratios.
inline constexpr std::string_view kEnvelopeWord = "envelope";
inline constexpr std::string_view kRatioWords[] = {"k", "k1", "k2"};

// The type of that exact word, or "unknown envelope 'x' (uniaxial-x, ...)".
Result<EnvelopeType> envelope_type_from_text(std::string_view word);

// The words of the ratios the type takes: none, "k", or "k1" and "k2".
std::span<const std::string_view> ratio_words_of(EnvelopeType type);

// The ratios as given, by their words: k, k1, k2; nothing where not given.
template <typename T>
struct LoadRatios {
  std::optional<T> k;
  std::optional<T> k1;
  std::optional<T> k2;
};

// The load of `type` with the ratios given as numbers; a ratio must be
// finite. `prefix` spells the words in messages.
Result<EnvelopeLoad> envelope_load_from(EnvelopeType type, const LoadRatios<float>& ratios,
                                        std::string_view prefix);

// The same from words: each ratio read as plyrupt reads a typed number.
Result<EnvelopeLoad> envelope_load_from_text(std::string_view type_word,
                                             const LoadRatios<std::string_view>& ratios,
                                             std::string_view prefix);

// The load as words that read back to it: ("envelope", "biaxial") then
// ("k", "0.5"), or ("k1", ...) and ("k2", ...) for the plane load.
std::vector<std::pair<std::string_view, std::string>> envelope_load_words(const EnvelopeLoad& load);

}  // namespace plyrupt
