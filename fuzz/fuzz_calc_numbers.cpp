// Fuzz target: arbitrary bytes as the text of a number option of
// plyrupt-calc, read as one to five values and as a comma list. Either the
// values come back, exactly as many as asked (as many as the list has
// places), each finite, or there is a message and no value.
//
// Input layout: byte 0 picks how many values are asked for (1 to 5); the
// rest is the option's text.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "textio/reading/typed_numbers.h"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

void check(const plyrupt::Result<std::vector<float>>& numbers, std::size_t count) {
  if (!numbers) {
    require(!numbers.error().empty());
    return;
  }
  require(numbers->size() == count);
  for (const float value : *numbers) require(std::isfinite(value));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t count = data[0] % plyrupt::kMostCommandNumbers + 1;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  check(plyrupt::read_command_numbers(text, count), count);
  const auto places = static_cast<std::size_t>(std::count(text.begin(), text.end(), ',')) + 1;
  check(plyrupt::read_command_number_list(text), places);
  return 0;
}
