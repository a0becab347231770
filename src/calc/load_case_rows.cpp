#include "calc/load_case_rows.h"

#include <string>

#include "request/laminate_words.h"

namespace plyrupt {

Result<LaminateLoad> load_case_of(const LoadCaseColumns& columns, const CsvRecord& record) {
  if (record.fields.size() != columns.count) {
    const std::size_t fields = record.fields.size();
    return Refusal{"the row has " + std::to_string(fields) + (fields == 1 ? " field" : " fields") +
                       "; the header has " + std::to_string(columns.count),
                   "count"};
  }
  LaminateLoad load;
  for (std::size_t column = 0; column < kLoadCaseValueCount; ++column) {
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
