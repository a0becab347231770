#include "request/strength_words.h"

#include <array>
#include <cmath>

#include "formats/number_text.h"
#include "textio/reading/typed_numbers.h"

namespace plyrupt {
namespace {

constexpr std::array<std::string_view, 5> kStrengthNames = {"SIG11(+)", "SIG11(-)", "SIG22(+)",
                                                            "SIG22(-)", "TAU12"};

std::array<float, 5> values_of(const StrengthSet& s) {
  return {s.sig11_plus, s.sig11_minus, s.sig22_plus, s.sig22_minus, s.tau12};
}

}  // namespace

std::string_view strength_name(std::size_t index) { return kStrengthNames.at(index); }

Result<StrengthSet> checked_strengths(const StrengthSet& strengths) {
  const std::array<float, 5> values = values_of(strengths);
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (!(values[i] > 0.0F) || !std::isfinite(values[i])) {
      return Refusal{std::string(kStrengthNames[i]) + " must be a positive number, not " +
                         number_text(values[i]),
                     "not-positive"};
    }
  }
  return strengths;
}

Result<StrengthSet> strengths_from_text(std::string_view text) {
  const Result<std::vector<float>> numbers = read_command_numbers(text, kStrengthNames.size());
  if (!numbers) return numbers.refusal();
  const std::vector<float>& v = *numbers;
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
