#include "textio/reading/typed_numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "textio/reading/free_form_read.h"
#include "textio/reading/line_source.h"

namespace plyrupt {
namespace {

// Stands in a target the read has not filled. The free-form read never
// stores a NaN: a number beyond the float range fails its conversion.
constexpr float kUnfilled = std::numeric_limits<float>::quiet_NaN();

// A value quoted, then what is wrong with it: "'abc' is not a number". Built
// by appends, as g++ 12 warns (-Wrestrict) about a literal put before a
// temporary string.
std::string value_message(std::string_view value, std::string_view what) {
  std::string message = "'";
  message.append(value).append("' ").append(what);
  return message;
}

std::string values_text(std::size_t count) {
  return count == 1 ? "one value" : std::to_string(count) + " values";
}

// A value the free-form read takes as a truth value: a word that starts with
// T or F, or with .T or .F, perhaps after a repeat count ("2*T"). The
// dialogue reads it as -1 or 0; on a command line it is a mistyped number.
bool is_truth_word(std::string_view piece) {
  const std::size_t star = piece.rfind('*');
  if (star != std::string_view::npos) piece.remove_prefix(star + 1);
  if (!piece.empty() && piece.front() == '.') piece.remove_prefix(1);
  return !piece.empty() && std::string_view("TtFf").find(piece.front()) != std::string_view::npos;
}

// The blank-, comma- or slash-separated pieces of the text.
std::vector<std::string_view> pieces_of(std::string_view text) {
  constexpr std::string_view kSeparators = " \t,/\n";
  std::vector<std::string_view> pieces;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t start = text.find_first_not_of(kSeparators, at);
    if (start == std::string_view::npos) break;
    std::size_t end = text.find_first_of(kSeparators, start);
    if (end == std::string_view::npos) end = text.size();
    pieces.push_back(text.substr(start, end - start));
    at = end;
  }
  return pieces;
}

// The text of the value that the read stopped at, for the message: the
// first one, among the blank- or comma-separated pieces, that is not a
// plain decimal number. The whole text when none is found.
std::string offending_piece(std::string_view text) {
  for (const std::string_view piece : pieces_of(text)) {
    if (piece.find_first_not_of("0123456789.+-eE") != std::string_view::npos) {
      return std::string(piece);
    }
  }
  return std::string(text);
}

Refusal not_a_number(std::string_view piece) {
  return {value_message(piece, "is not a number"), "not-a-number"};
}

Refusal not_finite(std::string_view piece) {
  return {value_message(piece, "is not a finite number"), "too-large"};
}

}  // namespace

Result<std::vector<float>> read_command_numbers(std::string_view text, std::size_t count) {
  for (const std::string_view piece : pieces_of(text)) {
    if (is_truth_word(piece)) return not_a_number(piece);
  }
  // One target more than the option takes, so that an extra value shows.
  std::array<float, kMostCommandNumbers + 1> v{};
  v.fill(kUnfilled);
  TextLines lines(text);
  const int outcome = free_form_read(lines, {&v[0], &v[1], &v[2], &v[3], &v[4], &v[5]});
  // A quoted text fails its conversion too, but it is no number at all.
  const bool quoted = text.find_first_of("'\"") != std::string_view::npos;
  if (outcome == kReadSyntaxError || (outcome == kReadConversionError && quoted)) {
    return not_a_number(offending_piece(text));
  }
  if (outcome == kReadConversionError) return not_finite(offending_piece(text));

  std::size_t filled = 0;
  for (const float value : v) filled += std::isnan(value) ? 0 : 1;
  const bool extra = !std::isnan(v[count]);
  if (extra || filled < count) {
    return Refusal{
        "needs " + values_text(count) + ", not " + (extra ? "more" : std::to_string(filled)),
        filled == 0 && !extra ? "missing" : "count"};
  }

  std::vector<float> values(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(count));
  for (const float value : values) {
    if (!std::isfinite(value)) return not_finite(text);
  }
  return values;
}

Result<std::vector<float>> read_command_number_list(std::string_view text) {
  std::vector<float> list;
  std::size_t at = 0;
  for (;;) {
    const std::size_t comma = std::min(text.find(',', at), text.size());
    const std::string_view place = text.substr(at, comma - at);
    if (place.find_first_not_of(" \t") == std::string_view::npos && text.size() > place.size()) {
      return Refusal{"a missing value in '" + std::string(text) + "'", "missing"};
    }
    Result<std::vector<float>> one = read_command_numbers(place, 1);
    if (!one) return one;
    list.push_back(one->front());
    if (comma == text.size()) return list;
    at = comma + 1;
  }
}

}  // namespace plyrupt
