/*
 * Writes a result table as JSON, pairing each column's name with the cell at the same index, so a
 * row needs at least as many cells as there are columns.
 */
#include <cmath>
#include <cstdio>
#include <variant>

#include "calc/table_output.h"
#include "formats/number_text.h"

namespace plyrupt {
namespace {

// JSON has no infinity and no NaN.
std::string json_value(const Cell& cell) {
  if (const auto* word = std::get_if<std::string_view>(&cell)) return json_string(*word);
  if (const auto* number = std::get_if<float>(&cell)) {
    if (std::isfinite(*number)) return number_text(*number);
  }
  return "null";
}

}  // namespace

std::string table_json(const ResultTable& table) {
  std::string text = "[";
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    // The comma precedes each row but the first, so none trails the last.
    text += r == 0 ? "\n  {" : ",\n  {";
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
      if (i > 0) text += ", ";
      text += json_string(table.columns[i].name) + ": " + json_value(table.rows[r][i]);
    }
    text += '}';
  }
  return text + "\n]\n";
}

}  // namespace plyrupt
