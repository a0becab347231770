#include "calc/command_number.h"

#include <array>
#include <cmath>
#include <limits>

#include "textio/free_form_read.h"
#include "textio/line_source.h"

namespace plyrupt {
namespace {

// Stands in a target the read has not filled. The free-form read never
// stores a NaN: a number beyond the float range fails its conversion.
constexpr float kUnfilled = std::numeric_limits<float>::quiet_NaN();

std::string values_text(std::size_t count) {
  return count == 1 ? "one value" : std::to_string(count) + " values";
}

// The text of the value that the read stopped at, for the message: the
// first one, among the blank- or comma-separated pieces, that is not a
// plain decimal number. The whole text when none is found.
std::string offending_piece(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t start = text.find_first_not_of(" \t,\n", at);
    if (start == std::string_view::npos) break;
    std::size_t end = text.find_first_of(" \t,\n", start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view piece = text.substr(start, end - start);
    if (piece.find_first_not_of("0123456789.+-eE") != std::string_view::npos) {
      return std::string(piece);
    }
    at = end;
  }
  return std::string(text);
}

}  // namespace

CommandNumbers read_command_numbers(std::string_view text, std::size_t count) {
  // One target more than the option takes, so that an extra value shows.
  std::array<float, kMostCommandNumbers + 1> v{};
  v.fill(kUnfilled);
  TextLines lines(text);
  const int outcome = free_form_read(lines, {&v[0], &v[1], &v[2], &v[3], &v[4], &v[5]});
  if (outcome == kReadSyntaxError) return {{}, "'" + offending_piece(text) + "' is not a number"};
  if (outcome == kReadConversionError) {
    return {{}, "'" + offending_piece(text) + "' is not a finite number"};
  }

  std::size_t filled = 0;
  for (const float value : v) filled += std::isnan(value) ? 0 : 1;
  const bool extra = !std::isnan(v[count]);
  if (extra || filled < count) {
    return {{}, "needs " + values_text(count) + ", not " + (extra ? "more" : std::to_string(filled))};
  }

  CommandNumbers numbers;
  numbers.values.assign(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(count));
  for (const float value : numbers.values) {
    if (!std::isfinite(value)) return {{}, "'" + std::string(text) + "' is not a finite number"};
  }
  return numbers;
}

}  // namespace plyrupt
