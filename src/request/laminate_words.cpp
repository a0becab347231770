/*
 * Turns the typed words of a laminate request into the library's values: ply material, laminate,
 * load, factor of safety, last-ply options and envelope plane. Text is cut at commas, blanks are
 * trimmed and each real number goes through double_from_text(), so the same refusals for missing,
 * malformed and non-finite numbers reach every reader. The readers share no state and stop at the
 * first problem, so the order of their checks decides which refusal a caller sees when several
 * words are wrong. Low-level readers give a bare reason, and the reader that knows the word puts
 * its prefix and name in front once.
 */
#include "request/laminate_words.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

#include "formats/materials.h"
#include "request/word_list.h"
#include "textio/layout/decimal_number.h"

namespace plyrupt {
namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::size_t kForceCount = 3;
constexpr std::size_t kForceAndMomentCount = 6;

// The result is a view into the caller's text, and empty when there are only blanks. For " 1.5 "
// first is 1 and last is 3, so three characters from index 1 are kept.
std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

// The places of a comma list, as typed.
std::vector<std::string_view> places_of(std::string_view text) {
  // There is one place more than there are commas, so the list is never empty: "" gives one empty
  // place, and "1,,2" gives three with an empty one in the middle. Empty places are kept so that
  // they count, and are refused later as missing values. The views point into `text`, which must
  // outlive them.
  std::vector<std::string_view> places;
  for (;;) {
    const std::size_t comma = text.find(',');
    // At the last place `comma` is npos, and substr() then takes all that remains.
    places.push_back(text.substr(0, comma));
    if (comma == std::string_view::npos) return places;
    text.remove_prefix(comma + 1);
  }
}

std::string values_text(std::size_t count) {
  return count == 1 ? "one value" : std::to_string(count) + " values";
}

// "--name: " before the reason.
Refusal of_word(std::string_view prefix, std::string_view name, const Refusal& refusal) {
  return in_context(std::string(prefix) + std::string(name) + ": ", refusal);
}

// Does not check how many numbers there are: callers that index the result compare the count
// first. The first bad place ends the reading with its bare refusal, which the caller puts under
// its word.
Result<std::vector<double>> doubles_of(std::string_view text) {
  std::vector<double> values;
  for (const std::string_view place : places_of(text)) {
    const Result<double> value = double_from_text(place);
    if (!value) return value.refusal();
    values.push_back(*value);
  }
  return values;
}

// Typed values of an optional word: `count` numbers, or zeros where not given.
Result<std::vector<double>> optional_doubles(std::optional<std::string_view> text,
                                             std::size_t count, std::string_view prefix,
                                             std::string_view name) {
  // Zeros of the full count let the caller index the result without asking whether the word was
  // given.
  if (!text) return std::vector<double>(count, 0.0);
  Result<std::vector<double>> values = doubles_from_text(*text, count);
  if (!values) return of_word(prefix, name, values.refusal());
  return values;
}

// Reached only when at least one typed word is given. If just the expansion or swelling is there,
// both required words are absent and the stiffness is the one reported: "--stiffness: needed with
// --strengths".
Result<PlyMaterial> typed_material(const MaterialWords& words, std::string_view prefix) {
  if (!words.stiffness || !words.strengths) {
    const std::string_view absent = words.stiffness ? "strengths" : kStiffnessWord;
    const std::string_view present = words.stiffness ? kStiffnessWord : "strengths";
    return Refusal{std::string(prefix) + std::string(absent) + ": needed with " +
                       std::string(prefix) + std::string(present),
                   "missing"};
  }
  // Both required words are present from here on, so the zeros of optional_doubles() can only
  // stand in for the expansion and the swelling.
  const Result<std::vector<double>> stiffness =
      optional_doubles(words.stiffness, 4, prefix, kStiffnessWord);
  if (!stiffness) return stiffness.refusal();
  const Result<std::vector<double>> strengths =
      optional_doubles(words.strengths, 5, prefix, "strengths");
  if (!strengths) return strengths.refusal();
  const Result<std::vector<double>> expansion =
      optional_doubles(words.expansion, 2, prefix, kExpansionWord);
  if (!expansion) return expansion.refusal();
  const Result<std::vector<double>> swelling =
      optional_doubles(words.swelling, 2, prefix, kSwellingWord);
  if (!swelling) return swelling.refusal();
  const std::vector<double>& e = *stiffness;
  const std::vector<double>& s = *strengths;
  // The values are placed by position, so this order must follow the members of PlyMaterial. The
  // counts 4, 5, 2 and 2 asked for above cover each index used here.
  return PlyMaterial{e[0],
                     e[1],
                     e[2],
                     e[3],
                     {s[0], s[1], s[2], s[3], s[4]},
                     (*expansion)[0],
                     (*expansion)[1],
                     (*swelling)[0],
                     (*swelling)[1]};
}

// The word a problem of checked_material() belongs to, by the value it names.
std::string_view word_of_problem(const std::string& problem) {
  // Depends on the wording of checked_material(): a message must begin with the name of the value.
  // The blank after each name makes it match as a whole word. A message that begins with none of
  // the known names is put down to the strengths.
  for (const std::string_view name : {"E1 ", "E2 ", "G12 ", "nu12 "}) {
    if (problem.starts_with(name)) return kStiffnessWord;
  }
  if (problem.starts_with("alpha")) return kExpansionWord;
  if (problem.starts_with("beta")) return kSwellingWord;
  return "strengths";
}

// Serves both to look up a typed word and to list the choices in the refusal, so a component left
// out here could not be asked for.
constexpr LoadComponent kLoadComponents[] = {
    LoadComponent::kNx, LoadComponent::kNy, LoadComponent::kNxy,
    LoadComponent::kMx, LoadComponent::kMy, LoadComponent::kMxy,
    LoadComponent::kSx, LoadComponent::kSy, LoadComponent::kSxy};
constexpr StopRule kStopRules[] = {StopRule::kFirstFibre, StopRule::kAll};

// The resultant a component acts on: an average stress acts on its force.
std::size_t resultant_index(LoadComponent component) {
  // kSx is 6, so sx gives 6 % 6 = 0, while an index below 6 stays as it is.
  return static_cast<std::size_t>(component) % kForceAndMomentCount;
}

// The average stresses sx, sy and sxy follow the six resultants in
// LoadComponent, so their index less 6 is that of the force they scale.
static_assert(static_cast<std::size_t>(LoadComponent::kSx) == kForceAndMomentCount);

}  // namespace

Result<double> double_from_text(std::string_view text) {
  const std::string_view number = trimmed(text);
  // Quotes the text untrimmed, since the trimmed number is empty and would show nothing.
  if (number.empty()) return Refusal{"a missing value in '" + std::string(text) + "'", "missing"};
  double value = 0.0;
  const char* last = number.data() + number.size();
  const std::from_chars_result read = decimal_from_chars(number.data(), last, value);
  // Tested before the general failure below, which would otherwise report a number too big for a
  // double as not being a number.
  if (read.ec == std::errc::result_out_of_range) {
    return Refusal{"'" + std::string(number) + "' is out of range", "too-large"};
  }
  // The whole text must be used up: in "12abc" a number can be read, but the reading ends before
  // the last character.
  if (read.ec != std::errc() || read.ptr != last) {
    return Refusal{"'" + std::string(number) + "' is not a number", "not-a-number"};
  }
  // An infinity or NaN that was read without an error ends here, so callers can count on a finite
  // value.
  if (!std::isfinite(value)) {
    return Refusal{"'" + std::string(number) + "' is not a finite number", "too-large"};
  }
  return value;
}

Result<std::vector<double>> doubles_from_text(std::string_view text, std::size_t count) {
  // The count is compared before any number is read: "1,x" where four are needed is refused for
  // its count, not for the "x".
  const std::size_t given = places_of(text).size();
  if (given != count) {
    return Refusal{"needs " + values_text(count) + ", not " + std::to_string(given), "count"};
  }
  return doubles_of(text);
}

Result<PlyMaterial> ply_material_from_words(const MaterialWords& words, std::string_view prefix) {
  // A word counts as given even when its text is empty, because only its presence is tested.
  const bool typed = words.stiffness || words.strengths || words.expansion || words.swelling;
  if (words.material && typed) {
    return Refusal{std::string(prefix) + "material: not with typed values (" + std::string(prefix) +
                       std::string(kStiffnessWord) + ", " + std::string(prefix) +
                       "strengths, ...); give one of them",
                   "conflict"};
  }
  if (words.material) {
    const Material* entry = material_named(*words.material);
    if (entry == nullptr) {
      const std::string names =
          comma_list(all_materials(), [](const Material& m) { return m.name; });
      return Refusal{std::string(prefix) + "material: unknown material '" +
                         std::string(*words.material) + "' (" + names + ")",
                     "unknown-word"};
    }
    return entry->ply;
  }
  if (!typed) {
    return Refusal{"no ply material: give " + std::string(prefix) + "material NAME, or " +
                       std::string(prefix) + std::string(kStiffnessWord) + " with " +
                       std::string(prefix) + "strengths",
                   "missing"};
  }
  Result<PlyMaterial> material = typed_material(words, prefix);
  if (!material) return material;
  // The check serves only for its refusal. That is rebuilt here, with the word found from the
  // message in front and "not-allowed" as its kind.
  if (const Result<PlyMaterial> checked = checked_material(*material); !checked) {
    return of_word(prefix, word_of_problem(checked.error()),
                   Refusal{checked.error(), "not-allowed"});
  }
  return material;
}

Result<Laminate> laminate_from_words(std::string_view layup, std::string_view thickness,
                                     const PlyMaterial& material, std::string_view prefix) {
  // The thickness is read before the layup, so it is the one reported when both are wrong.
  const Result<double> t = double_from_text(thickness);
  if (!t) return of_word(prefix, kPlyThicknessWord, t.refusal());
  if (!(*t > 0.0)) {
    return of_word(prefix, kPlyThicknessWord,
                   Refusal{"must be a positive number, not " + std::string(trimmed(thickness)),
                           "not-positive"});
  }
  // The thickness is positive and finite by now, so a refusal from here is reported under the
  // layup.
  Result<Laminate> laminate = laminate_from_layup(layup, *t, material);
  if (!laminate) return of_word(prefix, kLayupWord, laminate.refusal());
  return laminate;
}

Result<LaminateLoad> laminate_load_from_words(const LoadWords& words, std::string_view prefix) {
  const std::size_t given = places_of(words.resultants).size();
  if (given != kForceCount && given != kForceAndMomentCount) {
    return of_word(prefix, kLoadWord,
                   Refusal{"needs 3 values (NX,NY,NXY) or 6 (NX,NY,NXY,MX,MY,MXY), not " +
                               std::to_string(given),
                           "count"});
  }
  // Two counts are allowed, so the count is checked above and doubles_of() is used in place of
  // doubles_from_text(), which takes a single one.
  const Result<std::vector<double>> values = doubles_of(words.resultants);
  if (!values) return of_word(prefix, kLoadWord, values.refusal());
  std::vector<double> v = *values;
  // Three values are padded with zero moments: "100,0,0" becomes 100, 0, 0, 0, 0, 0. The six
  // indexes below rely on this.
  v.resize(kForceAndMomentCount, 0.0);
  LaminateLoad load{v[0], v[1], v[2], v[3], v[4], v[5]};
  if (words.temperature) {
    const Result<double> dt = double_from_text(*words.temperature);
    if (!dt) return of_word(prefix, kTemperatureWord, dt.refusal());
    load.delta_t = *dt;
  }
  if (words.moisture) {
    const Result<double> dc = double_from_text(*words.moisture);
    if (!dc) return of_word(prefix, kMoistureWord, dc.refusal());
    load.delta_c = *dc;
  }
  return load;
}

Result<double> factor_of_safety_from_words(std::string_view text, std::string_view prefix) {
  const Result<double> value = double_from_text(text);
  if (!value) return of_word(prefix, kFactorOfSafetyWord, value.refusal());
  // Zero is refused along with negative numbers, but a factor below 1, such as 0.5, is accepted.
  if (!(*value > 0.0)) {
    return of_word(
        prefix, kFactorOfSafetyWord,
        Refusal{"must be a positive number, not " + std::string(trimmed(text)), "not-positive"});
  }
  return value;
}

Result<LastPlyOptions> last_ply_options_from_words(const LastPlyWords& words,
                                                   std::string_view prefix) {
  // Starts from the defaults of LastPlyOptions; a word that is not given leaves its member
  // untouched.
  LastPlyOptions options;
  if (words.discount) {
    const Result<double> d = double_from_text(*words.discount);
    if (!d) return of_word(prefix, kDiscountWord, d.refusal());
    // Both ends are excluded: 0 and 1 are themselves refused.
    if (!(*d > 0.0 && *d < 1.0)) {
      // The message is the same on both sides, but the kind tells them apart: 1.5 is "too-large",
      // 0 or -0.1 is "not-positive".
      return of_word(
          prefix, kDiscountWord,
          Refusal{"must lie between 0 and 1, not " + std::string(trimmed(*words.discount)),
                  *d > 0.0 ? "too-large" : "not-positive"});
    }
    options.discount = *d;
  }
  if (words.stop) {
    // The word must match exactly, and blanks are not trimmed here, so " all" is unknown.
    const auto* rule = std::find_if(std::begin(kStopRules), std::end(kStopRules),
                                    [&](StopRule r) { return stop_rule_word(r) == *words.stop; });
    if (rule == std::end(kStopRules)) {
      return of_word(prefix, kStopWord,
                     Refusal{"unknown stop rule '" + std::string(*words.stop) + "' (" +
                                 comma_list(kStopRules, stop_rule_word) + ")",
                             "unknown-word"});
    }
    options.stop = *rule;
  }
  return options;
}

Result<LoadComponent> load_component_from_text(std::string_view word) {
  // Compares the word as it stands; a caller that allows blanks around it trims them first, as
  // envelope_plane_from_words() does.
  for (const LoadComponent component : kLoadComponents) {
    if (load_component_word(component) == word) return component;
  }
  return Refusal{"unknown load component '" + std::string(word) + "' (" +
                     comma_list(kLoadComponents, load_component_word) + ")",
                 "unknown-word"};
}

Result<EnvelopePlane> envelope_plane_from_words(std::string_view components,
                                                std::optional<std::string_view> directions,
                                                std::string_view prefix) {
  const std::vector<std::string_view> words = places_of(components);
  if (words.size() != 2) {
    return of_word(
        prefix, kLaminateEnvelopeWord,
        Refusal{"needs two load components X,Y, not " + std::to_string(words.size()), "count"});
  }
  // Trimming each place lets "nx, ny" through with its blank after the comma.
  const Result<LoadComponent> x = load_component_from_text(trimmed(words[0]));
  if (!x) return of_word(prefix, kLaminateEnvelopeWord, x.refusal());
  const Result<LoadComponent> y = load_component_from_text(trimmed(words[1]));
  if (!y) return of_word(prefix, kLaminateEnvelopeWord, y.refusal());
  // Comparing resultants rather than components refuses "nx,nx" and also "nx,sx", where both axes
  // would vary the same force.
  if (resultant_index(*x) == resultant_index(*y)) {
    return of_word(prefix, kLaminateEnvelopeWord,
                   Refusal{"an envelope needs two different load components, not " +
                               std::string(load_component_word(*x)) + " and " +
                               std::string(load_component_word(*y)),
                           "conflict"});
  }
  EnvelopePlane plane{*x, *y};
  if (directions) {
    const std::string_view text = trimmed(*directions);
    std::size_t n = 0;
    // Reading into an unsigned type takes digits only: "-5" and "+5" fail at the sign, "12.5"
    // stops at the point and so is not used up, and a number too big for the type sets an error
    // code. All of these get the one refusal below.
    const std::from_chars_result read = std::from_chars(text.data(), text.data() + text.size(), n);
    if (text.empty() || read.ec != std::errc() || read.ptr != text.data() + text.size() || n < 1 ||
        n > kMaxEnvelopeDirections) {
      return of_word(
          prefix, kDirectionsWord,
          Refusal{"needs a whole number from 1 to " + std::to_string(kMaxEnvelopeDirections) +
                      ", not '" + std::string(*directions) + "'",
                  "not-allowed"});
    }
    // Without the word, the plane keeps the number of directions EnvelopePlane starts with.
    plane.directions = n;
  }
  return plane;
}

}  // namespace plyrupt
