// The cells the laminate outputs share: numbers and words
// laid out for the text tables (right-aligned in fixed columns, rounded to
// kTableDigits), for CSV (the shortest decimal; an empty cell where a ply,
// face or mode does not exist) and for JSON (null for a number that is not
// finite and for a word that does not exist), and the heading every text
// table opens with.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "formats/laminate_description.h"
#include "plyrupt/laminate.h"

namespace plyrupt {

// Width of a number column in the text tables: "-1.23457e+09" and a space.
inline constexpr std::size_t kTextColumn = 13;
// Width of the ply number's column.
inline constexpr std::size_t kLabelColumn = 6;

// "bottom", "middle" or "top".
std::string_view face_word(PlyFace face);
// The criterion's word: "max-stress", "tsai-hill" or "tsai-wu".
std::string_view word_of(Criterion criterion);

// `text` right-aligned in `width` characters (longer text as it is).
std::string padded(std::string_view text, std::size_t width);
// A word or a number in a text column of kTextColumn, and a row of numbers.
std::string text_word(std::string_view word);
std::string text_cell(double value);
std::string text_row(std::span<const double> values);

// A mode, face or ply where there is one; empty where the ratio is
// +Infinity.
std::string mode_text(const std::optional<FailureMode>& mode);
std::string face_text(const std::optional<PlyFace>& face);
std::string ply_text(std::size_t ply);

// JSON has no infinity and no NaN: such a number is null; so is an empty
// word, and the ply 0 of a face that never fails.
std::string json_number(double value);
std::string json_numbers(std::span<const double> values);
std::string json_word(std::string_view word);
std::string json_ply(std::size_t ply);

// Ply k's angle, thickness, and z at its bottom and top.
std::array<double, 4> ply_values(const Laminate& laminate, std::size_t k);
// A 6×6 matrix as a JSON array of rows.
std::string json_matrix(const Matrix6& matrix);
// Ply k's JSON object, left open for what a mode adds: "ply" (from 1),
// "angle", "thickness", "material", "z_bottom", "z_top".
std::string json_ply_opening(const LaminateDescription& description, std::size_t k);

// The heading every text table opens with: the layup, its plies, material
// and thickness, the rounding and where ply 1 lies.
std::string text_heading(const LaminateDescription& description);

}  // namespace plyrupt
