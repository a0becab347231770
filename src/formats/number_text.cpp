#include "formats/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

#include "textio/layout/decimal_number.h"

namespace plyrupt {

std::string number_text(float value) {
  // std::to_chars writes "-nan" for a NaN with its sign bit set; a NaN has
  // no sign worth showing.
  if (std::isnan(value)) return "nan";
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

std::optional<float> parse_number_text(std::string_view text) {
  const char* const end = text.data() + text.size();
  float value = 0.0F;
  const auto result = decimal_from_chars(text.data(), end, value);
  if (text.empty() || result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

}  // namespace plyrupt
