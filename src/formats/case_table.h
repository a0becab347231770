// What the case tables of plyrupt-calc have in common (--loads and
// --stress-file, each written down in its own header): a CSV input whose
// header names its columns, some of them read by their exact name, each at
// most once, the others passed through; and an output that repeats the
// input's columns as they stand and adds result columns, whose names, and
// those kept for columns to come, an input column may not take.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "plyrupt/result.h"
#include "textio/reading/csv_records.h"

namespace plyrupt {

struct CaseTable {
  std::span<const std::string_view> read_columns;    // read from the input
  std::span<const std::string_view> result_columns;  // added by the output, in order
  std::span<const std::string_view> reserved;        // names an input column may not take
};

// Where the read columns stand in a header.
struct CaseColumns {
  // For each of the table's read columns its field's index, or nothing.
  std::vector<std::optional<std::size_t>> at;
  std::size_t count = 0;  // the fields of the header, which every row has
};

// The columns of a header. Refused for a reserved name and for a read
// column named twice.
Result<CaseColumns> case_columns(const CaseTable& table, std::span<const CsvField> header);

// Refused when the row `record` has another number of fields than the
// header.
Result<bool> row_field_count(const CaseColumns& columns, const CsvRecord& record);

// The output's header line, its line end included: the input header's
// fields as they stand in the input, then the result columns.
std::string case_header_line(const CaseTable& table, std::span<const CsvField> header);

// The fields of a row as they stand in the input, each followed by a comma,
// appended to `line`: the opening of each of its output lines.
void append_raw_fields(std::string& line, std::span<const CsvField> fields);

}  // namespace plyrupt
