/*
 * Reads the page's state text into a PageState, or hands it to the laminate reader when `view`
 * asks for that. The text is split into raw pairs first; then one FieldReader goes through the
 * fields, gathering refusals as it goes instead of stopping at the first. Only when it has none is
 * the PageState filled in. field_refusals_text turns the gathered refusals into lines for the
 * page's script.
 */
#include "web/page_state.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "request/criterion_words.h"
#include "request/envelope_load.h"
#include "request/state_words.h"
#include "request/strength_words.h"
#include "web/laminate_fields.h"
#include "web/state_fields.h"

namespace plyrupt {
namespace {

constexpr std::string_view kStrengthsKey = "strengths";
constexpr std::string_view kMaterialKey = "material";
constexpr std::string_view kCriterionKey = "criterion";
constexpr std::string_view kAngleKey = "angle";
constexpr std::string_view kStressKey = "stress";
constexpr std::string_view kLogKey = "log";
constexpr std::string_view kUnitsKey = "units";
constexpr std::string_view kViewKey = "view";
constexpr std::string_view kPlyView = "ply";
constexpr std::string_view kLaminateView = "laminate";
// SIGxx, SIGyy, TAUxy.
constexpr std::size_t kStressCount = 3;

Result<float> strength_place(std::size_t index, std::string_view typed) {
  // A text that is not a number keeps the reading's own refusal; the check on the strength runs
  // only on a number that was read.
  const Result<float> number = number_from_text(typed);
  return number ? checked_strength(index, *number) : number;
}

// Adds no check on the sign, as a stress may be compressive. The unused index gives it the same
// signature as strength_place, which `places` calls in the same way.
Result<float> stress_place(std::size_t /*index*/, std::string_view typed) {
  return number_from_text(typed);
}

// Each strength read, then checked on its own, so that every strength that
// is wrong is named.
std::optional<StrengthSet> strengths_of(const StateText& text, FieldReader& reader) {
  if (text.has(kMaterialKey)) {
    if (text.has(kStrengthsKey)) {
      // With both given there is no telling which should win, so neither is read and the conflict
      // is filed under `material`.
      reader.refuse(kMaterialKey, {"material and strengths: give one of them", "conflict"});
      return std::nullopt;
    }
    return reader.take(kMaterialKey, material_strengths(text.value(kMaterialKey)));
  }
  const std::optional<std::vector<float>> v =
      reader.places<float>(text, kStrengthsKey, kStrengthCount, strength_place);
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
  // Goes on after a bad ratio, so that with both k1 and k2 wrong both are named in one reading.
  for (const std::string_view word : ratio_words_of(*type)) {
    const std::optional<float> value = reader.take(word, number_from_text(text.value(word)));
    if (!value) read = false;
    (word == kRatioWords[0] ? ratios.k : word == kRatioWords[1] ? ratios.k1 : ratios.k2) = value;
  }
  // The wrong ratios are already refused by name; going on would ask for a load from incomplete
  // ratios.
  if (!read) return std::nullopt;
  // A refusal of the load as a whole is filed under the envelope's key, since it belongs to no
  // single ratio.
  return reader.take(kEnvelopeWord, envelope_load_from(*type, ratios, ""));
}

}  // namespace

PageStateReading read_page_state(std::string_view text) {
  const StateText state_text(text);
  FieldReader reader;
  if (state_text.has(kViewKey)) {
    const std::string view = state_text.value(kViewKey);
    if (view == kLaminateView) {
      std::optional<LaminatePageState> laminate = laminate_state_of(state_text, reader);
      return {std::nullopt, std::move(laminate), std::move(reader.refusals())};
    }
    // `view=ply` passes this test and is read below just like a state without the key.
    if (view != kPlyView) {
      reader.refuse(kViewKey, {"unknown view '" + view + "' (ply, laminate)", "unknown-word"});
      return {std::nullopt, std::nullopt, std::move(reader.refusals())};
    }
  }
  const std::optional<StrengthSet> strengths = strengths_of(state_text, reader);
  const std::optional<std::vector<Criterion>> criteria =
      reader.take(kCriterionKey, criteria_from_text(state_text.value(kCriterionKey)));
  const std::optional<EnvelopeLoad> load = load_of_state(state_text, reader);
  const std::optional<float> angle =
      reader.take(kAngleKey, number_from_text(state_text.value(kAngleKey)));
  const std::optional<std::vector<float>> stress =
      reader.places<float>(state_text, kStressKey, kStressCount, stress_place);
  const std::optional<bool> logarithmic = switch_of(state_text, reader, kLogKey, "0", "1");
  const std::optional<FigureLanguage> language = language_of(state_text, reader);
  // This test must come after all the fields, so that all the wrong ones are reported, and before
  // the dereferences below: a field reader here that returns nothing has first filed a refusal, so
  // a good reader means that each optional holds a value.
  if (!reader.good()) return {std::nullopt, std::nullopt, std::move(reader.refusals())};

  PageState state;
  state.strengths = *strengths;
  state.criteria = *criteria;
  state.load = *load;
  state.angle_degrees = *angle;
  state.stress = {(*stress)[0], (*stress)[1], (*stress)[2]};
  state.logarithmic = *logarithmic;
  // Taken as typed and never refused; a missing key gives the empty text.
  state.units = state_text.value(kUnitsKey);
  state.language = *language;
  return {std::move(state), std::nullopt, {}};
}

std::string field_refusals_text(const std::vector<FieldRefusal>& refusals) {
  std::string text;
  for (const FieldRefusal& r : refusals) {
    // A reason can quote what was typed, as the unknown view's does, and a tab or line end in it
    // would shift the columns. The fault is written as it stands.
    text += single_line(r.field) + "\t" + std::string(r.refusal.fault) + "\t" +
            single_line(r.refusal.reason) + "\n";
  }
  return text;
}

}  // namespace plyrupt
