/*
 * Matches the header of a CSV case file against a table's column names and builds the output lines
 * that carry the input through. case_columns runs first; the positions and field count it returns
 * let row_field_count check each later row. On output, the raw input fields come first, each with
 * its comma, and the result columns are joined straight after them.
 */
#include "formats/case_table.h"

#include <algorithm>

namespace plyrupt {

Result<CaseColumns> case_columns(const CaseTable& table, std::span<const CsvField> header) {
  CaseColumns columns;
  // One empty slot per read column; a column the header lacks keeps its slot empty and is not
  // refused here, so the caller must check the slots it needs.
  columns.at.resize(table.read_columns.size());
  columns.count = header.size();
  for (std::size_t i = 0; i < header.size(); ++i) {
    const std::string& name = header[i].value;
    if (std::find(table.reserved.begin(), table.reserved.end(), name) != table.reserved.end()) {
      return Refusal{"the column '" + name + "' is one the output adds; rename it", "not-allowed"};
    }
    const auto read = std::find(table.read_columns.begin(), table.read_columns.end(), name);
    // Not a read column: it is passed through, and its name may repeat.
    if (read == table.read_columns.end()) continue;
    std::optional<std::size_t>& at =
        columns.at[static_cast<std::size_t>(read - table.read_columns.begin())];
    if (at) return Refusal{"the column '" + name + "' is named twice", "conflict"};
    at = i;
  }
  return columns;
}

Result<bool> row_field_count(const CaseColumns& columns, const CsvRecord& record) {
  const std::size_t fields = record.fields.size();
  if (fields == columns.count) return true;
  return Refusal{"the row has " + std::to_string(fields) + (fields == 1 ? " field" : " fields") +
                     "; the header has " + std::to_string(columns.count),
                 "count"};
}

std::string case_header_line(const CaseTable& table, std::span<const CsvField> header) {
  std::string line;
  append_raw_fields(line, header);
  // The raw fields already end in a comma, so one is needed only between results: header "id,s"
  // with results "a" and "b" gives "id,s,a,b".
  for (std::size_t i = 0; i < table.result_columns.size(); ++i) {
    if (i > 0) line += ',';
    line += table.result_columns[i];
  }
  return line + "\n";
}

void append_raw_fields(std::string& line, std::span<const CsvField> fields) {
  for (const CsvField& field : fields) {
    line += field.raw;
    line += ',';
  }
}

}  // namespace plyrupt
