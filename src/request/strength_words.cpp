/*
 * Reads, checks and writes the five strengths, which pass between a StrengthSet and a plain
 * sequence in one fixed order. Typed numbers become a set that goes through the same check as a
 * set built elsewhere, while a material's strengths are taken from its table entry.
 */
#include "request/strength_words.h"

#include <array>
#include <cmath>

#include "formats/materials.h"
#include "formats/number_text.h"
#include "request/word_list.h"
#include "textio/reading/typed_numbers.h"

namespace plyrupt {
namespace {

// The order must stay that of values_of() and of the set built in strengths_from_text(), or a
// refusal would name the wrong strength.
constexpr std::array<std::string_view, kStrengthCount> kStrengthNames = {
    "SIG11(+)", "SIG11(-)", "SIG22(+)", "SIG22(-)", "TAU12"};

std::array<float, kStrengthCount> values_of(const StrengthSet& s) {
  return {s.sig11_plus, s.sig11_minus, s.sig22_plus, s.sig22_minus, s.tau12};
}

}  // namespace

// An index of 5 or more makes at() throw std::out_of_range.
std::string_view strength_name(std::size_t index) { return kStrengthNames.at(index); }

Result<float> checked_strength(std::size_t index, float value) {
  // Written as a negated comparison so that a NaN, which compares false with everything, is
  // refused too; isfinite() then stops positive infinity.
  if (!(value > 0.0F) || !std::isfinite(value)) {
    return Refusal{
        std::string(strength_name(index)) + " must be a positive number, not " + number_text(value),
        "not-positive"};
  }
  return value;
}

Result<StrengthSet> checked_strengths(const StrengthSet& strengths) {
  const std::array<float, kStrengthCount> values = values_of(strengths);
  for (std::size_t i = 0; i < values.size(); ++i) {
    const Result<float> checked = checked_strength(i, values[i]);
    if (!checked) return checked.refusal();
  }
  return strengths;
}

Result<StrengthSet> material_strengths(std::string_view name) {
  if (const Material* material = material_named(name)) return material->strengths;
  const std::string words =
      comma_list(all_materials(), [](const Material& entry) { return entry.name; });
  return Refusal{"unknown material '" + std::string(name) + "' (" + words + ")", "unknown-word"};
}

Result<StrengthSet> strengths_from_text(std::string_view text) {
  const Result<std::vector<float>> numbers = read_command_numbers(text, kStrengthNames.size());
  if (!numbers) return numbers.refusal();
  const std::vector<float>& v = *numbers;
  // For "1500,0,40,200,70" the zero lands in v[1], so the refusal names SIG11(-).
  return checked_strengths(StrengthSet{v[0], v[1], v[2], v[3], v[4]});
}

std::string strengths_text(const StrengthSet& strengths) {
  std::string text;
  for (const float value : values_of(strengths)) {
    if (!text.empty()) text += ',';
    text += number_text(value);
  }
  return text;
}

}  // namespace plyrupt
