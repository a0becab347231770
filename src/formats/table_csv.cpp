/*
 * Builds the CSV text in one string, header first, turning each cell into a field by the type it
 * holds.
 */
#include "formats/table_csv.h"

#include <variant>

#include "formats/envelope_csv.h"

namespace plyrupt {
namespace {

std::string cell_text(const Cell& cell) {
  if (const auto* word = std::get_if<std::string_view>(&cell)) return csv_field(*word);
  if (const auto* number = std::get_if<float>(&cell)) return number_text(*number);
  // An empty cell still gets its comma, so later cells keep their columns: 1.5, nothing, 2 gives
  // "1.5,,2".
  return {};
}

}  // namespace

std::string table_csv(const ResultTable& table) {
  std::string text;
  for (std::size_t i = 0; i < table.columns.size(); ++i) {
    if (i > 0) text += ',';
    text += csv_field(table.columns[i].name);
  }
  text += '\n';
  for (const std::vector<Cell>& row : table.rows) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (i > 0) text += ',';
      text += cell_text(row[i]);
    }
    text += '\n';
  }
  return text;
}

}  // namespace plyrupt
