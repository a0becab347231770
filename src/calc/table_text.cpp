/*
 * Lays a result table out as aligned text in two passes: the first turns the shown cells into text
 * and measures the columns, the second pads each line to those widths. `shown` maps a printed
 * position j to its column in the table; the texts, widths and alignments are indexed by j.
 */
#include <algorithm>
#include <variant>

#include "calc/table_output.h"
#include "formats/number_text.h"

namespace plyrupt {
namespace {

constexpr std::size_t kColumnGap = 2;

std::string cell_text(const Cell& cell) {
  if (const auto* word = std::get_if<std::string_view>(&cell)) return std::string(*word);
  if (const auto* number = std::get_if<float>(&cell)) return number_text(*number);
  return {};
}

}  // namespace

std::string table_text(const ResultTable& table) {
  std::vector<std::size_t> shown;
  for (std::size_t i = 0; i < table.columns.size(); ++i) {
    if (table.columns[i].in_text_table) shown.push_back(i);
  }
  // Every cell's text, and each column as wide as its widest text.
  std::vector<std::vector<std::string>> texts;
  std::vector<std::size_t> widths;
  for (const std::size_t i : shown) widths.push_back(table.columns[i].name.size());
  for (const std::vector<Cell>& row : table.rows) {
    std::vector<std::string>& line = texts.emplace_back();
    for (std::size_t j = 0; j < shown.size(); ++j) {
      line.push_back(cell_text(row[shown[j]]));
      widths[j] = std::max(widths[j], line.back().size());
    }
  }
  // A column of numbers is aligned to the right, its name too.
  std::vector<bool> right;
  for (const std::size_t i : shown) {
    // The first row decides for the whole column: an empty cell or a word there aligns it left,
    // even if numbers follow.
    right.push_back(!table.rows.empty() && std::holds_alternative<float>(table.rows.front()[i]));
  }

  auto line_of = [&](auto text_of) {
    std::string line;
    for (std::size_t j = 0; j < shown.size(); ++j) {
      const std::string text = text_of(j);
      // widths[j] covers the name and every cell, so this unsigned subtraction cannot wrap.
      const std::string pad(widths[j] - text.size(), ' ');
      if (j > 0) line.append(kColumnGap, ' ');
      line += right[j] ? pad + text : text + pad;
    }
    // For a line of blanks the search gives npos, and npos + 1 is 0, so the whole line is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    return line + '\n';
  };

  std::string text;
  for (const std::string& line : table.heading) text += line + '\n';
  text += '\n';
  text += line_of([&](std::size_t j) { return std::string(table.columns[shown[j]].name); });
  for (const std::vector<std::string>& line : texts) {
    text += line_of([&](std::size_t j) { return line[j]; });
  }
  return text;
}

}  // namespace plyrupt
