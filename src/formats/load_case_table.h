// The load-case table of plyrupt-calc --loads, written down once for its
// reader and its writer. The input is CSV whose first record, the header,
// names its columns. The load columns, named exactly in lower case, are the
// force and moment resultants nx, ny, nxy, mx, my, mxy and the temperature
// and moisture change dt, dc; a load column that is not there is zero. Every
// other column is passed through. The output repeats the input's columns
// and adds the five result columns, criterion, ratio, ply, face and mode,
// whose names an input column may not take.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "plyrupt/laminate.h"
#include "plyrupt/result.h"
#include "textio/reading/csv_records.h"

namespace plyrupt {

inline constexpr std::size_t kLoadCaseValueCount = 8;
// In the order of LaminateLoad's members.
inline constexpr std::array<std::string_view, kLoadCaseValueCount> kLoadCaseColumns = {
    "nx", "ny", "nxy", "mx", "my", "mxy", "dt", "dc"};
inline constexpr std::string_view kLoadCaseResultColumns[] = {"criterion", "ratio", "ply", "face",
                                                              "mode"};

// Where the load columns stand in the header.
struct LoadCaseColumns {
  // For each of kLoadCaseColumns its field's index, or nothing (then 0).
  std::array<std::optional<std::size_t>, kLoadCaseValueCount> at;
  std::size_t count = 0;  // the fields of the header, which every row has
};

// The columns of a header. Refused for a column named as a result column
// and for a load column named twice.
Result<LoadCaseColumns> load_case_columns(std::span<const CsvField> header);

// The output's header line, its line end included: the input header's
// fields as they stand in the input, then the result columns.
std::string load_case_header_line(std::span<const CsvField> header);

// The member of `load` that the load column numbered `column` (an index of
// kLoadCaseColumns) gives.
double& load_case_value(LaminateLoad& load, std::size_t column);

}  // namespace plyrupt
