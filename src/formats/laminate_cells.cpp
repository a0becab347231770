/*
 * Turns single values of a laminate into text for three kinds of output, and builds the larger
 * pieces (rows, arrays, matrices, ply objects, the heading) from those small ones. What does not
 * exist arrives as an empty optional, an empty word or ply 0, and each kind of output has its own
 * form for it: an empty string for cells, null for JSON. Nothing here keeps state, so the calls
 * may come in any order.
 */
#include "formats/laminate_cells.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "formats/criterion_names.h"
#include "formats/double_text.h"
#include "formats/json_text.h"

namespace plyrupt {
namespace {

// Indexed by the value of PlyFace, so the words must stay in the order of that enumeration.
constexpr std::string_view kFaceWords[] = {"bottom", "middle", "top"};

}  // namespace

std::string_view face_word(PlyFace face) { return kFaceWords[static_cast<std::size_t>(face)]; }

std::string_view word_of(Criterion criterion) { return criterion_word(criterion); }

std::string padded(std::string_view text, std::size_t width) {
  // The comparison comes first because the sizes are unsigned: width minus a longer text would
  // wrap round to a huge count.
  std::string line(text.size() < width ? width - text.size() : 0, ' ');
  return line += text;
}

std::string text_word(std::string_view word) { return padded(word, kTextColumn); }

std::string text_cell(double value) { return padded(table_double_text(value), kTextColumn); }

std::string text_row(std::span<const double> values) {
  std::string line;
  for (const double value : values) line += text_cell(value);
  return line + "\n";
}

std::string mode_text(const std::optional<FailureMode>& mode) {
  return mode ? std::string(failure_mode_word(*mode)) : std::string();
}

std::string face_text(const std::optional<PlyFace>& face) {
  return face ? std::string(face_word(*face)) : std::string();
}

std::string ply_text(std::size_t ply) { return ply > 0 ? std::to_string(ply) : std::string(); }

std::string json_number(double value) {
  return std::isfinite(value) ? shortest_double_text(value) : "null";
}

std::string json_numbers(std::span<const double> values) {
  std::string text = "[";
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += ",";
    text += json_number(values[i]);
  }
  return text + "]";
}

std::string json_word(std::string_view word) {
  // The word is quoted without escaping, which suits the fixed words of the program; free text
  // such as a material name goes through json_string().
  return word.empty() ? "null" : "\"" + std::string(word) + "\"";
}

std::string json_ply(std::size_t ply) { return ply > 0 ? std::to_string(ply) : "null"; }

// k counts from 0 and must be below the number of plies. Ply k lies between interfaces k and k +
// 1, so there is one more interface than there are plies.
std::array<double, 4> ply_values(const Laminate& laminate, std::size_t k) {
  const Ply& ply = laminate.plies()[k];
  return {ply.angle_degrees, ply.thickness, laminate.interfaces()[k], laminate.interfaces()[k + 1]};
}

std::string json_matrix(const Matrix6& matrix) {
  std::string text = "[";
  for (std::size_t row = 0; row < matrix.size(); ++row) {
    if (row > 0) text += ",";
    text += json_numbers(matrix[row]);
  }
  return text + "]";
}

// The closing brace is left to the caller, who adds further members with a leading comma first.
// ply_materials runs parallel to the plies, so the same k picks both; only the printed number is k
// + 1.
std::string json_ply_opening(const LaminateDescription& request, std::size_t k) {
  const std::array<double, 4> values = ply_values(request.laminate, k);
  return "{\"ply\":" + std::to_string(k + 1) + ",\"angle\":" + json_number(values[0]) +
         ",\"thickness\":" + json_number(values[1]) +
         ",\"material\":" + json_string(request.ply_materials[k]) +
         ",\"z_bottom\":" + json_number(values[2]) + ",\"z_top\":" + json_number(values[3]);
}

namespace {

// The materials of the plies, each named once, in the order of the plies:
// "as4-3501-6" or "as4-3501-6, t300-5208".
std::string materials_text(const std::vector<std::string>& names) {
  // The views point into `names`, which outlives them, so no name is copied for the search.
  std::vector<std::string_view> distinct;
  std::string text;
  for (const std::string& name : names) {
    if (std::find(distinct.begin(), distinct.end(), name) == distinct.end()) {
      distinct.push_back(name);
      text += (text.empty() ? "" : ", ") + name;
    }
  }
  return text;
}

}  // namespace

std::string text_heading(const LaminateDescription& request) {
  const Laminate& laminate = request.laminate;
  return "Laminate:  " + request.layup + ", " + std::to_string(laminate.ply_count()) +
         " plies of " + materials_text(request.ply_materials) +
         ", h = " + table_double_text(laminate.thickness()) + "\n" + "Numbers rounded to " +
         std::to_string(kTableDigits) +
         " significant digits; ply 1 is the bottom ply, at z = -h/2.\n";
}

}  // namespace plyrupt
