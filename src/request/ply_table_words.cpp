#include "request/ply_table_words.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "formats/envelope_csv.h"
#include "formats/materials.h"
#include "formats/ply_table.h"
#include "request/laminate_words.h"
#include "request/word_list.h"
#include "textio/reading/text_lines.h"

namespace plyrupt {
namespace {

std::string line_text(std::size_t line) { return "line " + std::to_string(line) + ": "; }

// Where each of the table's columns stands in a record.
using ColumnPlaces = std::array<std::size_t, kPlyTableColumns.size()>;

// Names are compared exactly, and the result is indexed by known column, not by field: a header
// that starts with the third known column gives places[2] = 0. An unknown or repeated name is
// reported before a missing one.
Result<ColumnPlaces> column_places(const std::vector<std::string>& header) {
  // Zero is a valid place, so an unfilled column is marked by the largest std::size_t instead.
  constexpr std::size_t kAbsent = static_cast<std::size_t>(-1);
  ColumnPlaces places;
  places.fill(kAbsent);
  for (std::size_t field = 0; field < header.size(); ++field) {
    std::size_t column = 0;
    while (column < kPlyTableColumns.size() && kPlyTableColumns[column] != header[field]) ++column;
    if (column == kPlyTableColumns.size()) {
      return Refusal{line_text(1) + "unknown column '" + header[field] + "' (" +
                         comma_list(kPlyTableColumns, [](std::string_view w) { return w; }) + ")",
                     "unknown-word"};
    }
    if (places[column] != kAbsent) {
      return Refusal{line_text(1) + "column '" + header[field] + "' given twice", "conflict"};
    }
    places[column] = field;
  }
  // Past this loop each place is a valid index into the header, and the header has exactly one
  // field per known column.
  for (std::size_t column = 0; column < places.size(); ++column) {
    if (places[column] == kAbsent) {
      return Refusal{line_text(1) + "no column '" + std::string(kPlyTableColumns[column]) + "'",
                     "missing"};
    }
  }
  return places;
}

// Indexes without a check, so the caller must first have compared the record's field count with
// the number of columns.
Result<double> number_in(const std::vector<std::string>& fields, const ColumnPlaces& places,
                         PlyTableColumn column, std::size_t line) {
  const Result<double> value = double_from_text(fields[places[column]]);
  if (!value) {
    return in_context(line_text(line) + std::string(kPlyTableColumns[column]) + ": ",
                      value.refusal());
  }
  return value;
}

}  // namespace

Result<PlyTable> plies_from_table_text(std::string_view text) {
  PlyTable table;
  std::optional<ColumnPlaces> places;
  const std::vector<std::string_view> lines = split_lines(text);
  for (std::size_t line = 1; line <= lines.size(); ++line) {
    const std::string_view record = lines[line - 1];
    // An empty line is skipped but still counted, so refusals name the line as it stands in the
    // text.
    if (record.empty()) continue;
    const std::optional<std::vector<std::string>> fields = split_csv_record(record);
    if (!fields) return Refusal{line_text(line) + "a quote misplaced or left open", "not-a-number"};
    if (!places) {
      if (line != 1) return Refusal{line_text(1) + "no header", "missing"};
      const Result<ColumnPlaces> header = column_places(*fields);
      if (!header) return header.refusal();
      places = *header;
      continue;
    }
    if (fields->size() != kPlyTableColumns.size()) {
      return Refusal{line_text(line) + std::to_string(fields->size()) + " fields, not " +
                         std::to_string(kPlyTableColumns.size()),
                     "count"};
    }
    const Result<double> angle = number_in(*fields, *places, kPlyAngle, line);
    if (!angle) return angle.refusal();
    const Result<double> thickness = number_in(*fields, *places, kPlyThickness, line);
    if (!thickness) return thickness.refusal();
    const std::string& name = (*fields)[(*places)[kPlyMaterial]];
    const Material* material = material_named(name);
    if (material == nullptr) {
      const std::string names =
          comma_list(all_materials(), [](const Material& m) { return m.name; });
      return Refusal{line_text(line) + "material: unknown material '" + name + "' (" + names + ")",
                     "unknown-word"};
    }
    // Tested before the ply is added, so exactly kMaxLayupPlies plies are accepted and the next
    // valid record is refused.
    if (table.plies.size() == kMaxLayupPlies) {
      return Refusal{line_text(line) + "more than " + std::to_string(kMaxLayupPlies) + " plies",
                     "too-large"};
    }
    // Both vectors grow together, so the same index means the same ply in each.
    table.plies.push_back({*angle, *thickness, material->ply});
    table.material_names.push_back(name);
  }
  // `places` is still unset here only when every line was empty or there were none.
  if (table.plies.empty()) {
    return Refusal{places ? "no plies under the header" : "empty: no header and no plies",
                   "missing"};
  }
  return table;
}

}  // namespace plyrupt
