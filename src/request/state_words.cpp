/*
 * Passes text to the readers of typed numbers, hands their refusals on unchanged, and writes
 * values back as one comma-separated text.
 */
#include "request/state_words.h"

#include "formats/number_text.h"
#include "textio/reading/typed_numbers.h"

namespace plyrupt {
namespace {

// The comma goes in only once the text holds something, so 0 and 30 give "0,30" and no values give
// an empty text.
std::string numbers_text(std::span<const float> values) {
  std::string text;
  for (const float value : values) {
    if (!text.empty()) text += ',';
    text += number_text(value);
  }
  return text;
}

}  // namespace

Result<float> number_from_text(std::string_view text) {
  const Result<std::vector<float>> numbers = read_command_numbers(text, 1);
  if (!numbers) return numbers.refusal();
  return numbers->front();
}

Result<std::vector<float>> angles_from_text(std::string_view text) {
  return read_command_number_list(text);
}

Result<StressState> stress_from_text(std::string_view text) {
  const Result<std::vector<float>> numbers = read_command_numbers(text, 3);
  if (!numbers) return numbers.refusal();
  const std::vector<float>& c = *numbers;
  // The order here must match the one stress_text() writes, or a state would not read back as
  // itself.
  return StressState{c[0], c[1], c[2]};
}

std::string angles_text(std::span<const float> degrees) { return numbers_text(degrees); }

std::string stress_text(const StressState& stress) {
  const float values[] = {stress.sig_xx, stress.sig_yy, stress.tau_xy};
  return numbers_text(values);
}

}  // namespace plyrupt
