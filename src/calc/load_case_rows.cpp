/*
 * Reads one table row into a laminate load, column by column, stopping at the first cell it cannot
 * take.
 */
#include "calc/load_case_rows.h"

#include <string>

#include "formats/load_case_table.h"
#include "request/laminate_words.h"

namespace plyrupt {

Result<LaminateLoad> load_case_of(const CaseColumns& columns, const CsvRecord& record) {
  // Must come first: the positions in `columns` belong to the header, and in a shorter row they
  // could index past the last field.
  const Result<bool> count = row_field_count(columns, record);
  if (!count) return count.refusal();
  LaminateLoad load;
  for (std::size_t column = 0; column < kLoadCaseValueCount; ++column) {
    // A column absent from the table keeps the value LaminateLoad starts with.
    if (!columns.at[column]) continue;
    const std::string& cell = record.fields[*columns.at[column]].value;
    const std::string name(kLoadCaseColumns[column]);
    if (cell.empty()) return Refusal{"column " + name + ": an empty cell", "missing"};
    const Result<double> value = double_from_text(cell);
    if (!value) return in_context("column " + name + ": ", value.refusal());
    load_case_value(load, column) = *value;
  }
  return load;
}

}  // namespace plyrupt
