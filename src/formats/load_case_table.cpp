#include "formats/load_case_table.h"

#include <algorithm>

namespace plyrupt {

Result<LoadCaseColumns> load_case_columns(std::span<const CsvField> header) {
  LoadCaseColumns columns;
  columns.count = header.size();
  for (std::size_t i = 0; i < header.size(); ++i) {
    const std::string& name = header[i].value;
    if (std::find(std::begin(kLoadCaseResultColumns), std::end(kLoadCaseResultColumns), name) !=
        std::end(kLoadCaseResultColumns)) {
      return Refusal{"the column '" + name + "' is one the output adds; rename it", "not-allowed"};
    }
    const auto load = std::find(kLoadCaseColumns.begin(), kLoadCaseColumns.end(), name);
    if (load == kLoadCaseColumns.end()) continue;
    std::optional<std::size_t>& at =
        columns.at[static_cast<std::size_t>(load - kLoadCaseColumns.begin())];
    if (at) {
      return Refusal{"the column '" + name + "' is named twice", "conflict"};
    }
    at = i;
  }
  return columns;
}

std::string load_case_header_line(std::span<const CsvField> header) {
  std::string line;
  for (const CsvField& field : header) line += field.raw + ",";
  for (const std::string_view name : kLoadCaseResultColumns) {
    line += name;
    line += name == kLoadCaseResultColumns[std::size(kLoadCaseResultColumns) - 1] ? "\n" : ",";
  }
  return line;
}

double& load_case_value(LaminateLoad& load, std::size_t column) {
  double* const members[kLoadCaseValueCount] = {&load.nx, &load.ny,  &load.nxy,     &load.mx,
                                                &load.my, &load.mxy, &load.delta_t, &load.delta_c};
  return *members[column];
}

}  // namespace plyrupt
