// The loop every case table of plyrupt-calc runs (--loads, --stress-file):
// the header checked and its output line written, then the rows read into
// a block, the block's results computed and written every kCaseBlockRows
// rows, so the memory does not grow with the number of rows. A bad row
// stops the loop after the rows before it have been written whole.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>

#include "plyrupt/result.h"
#include "textio/reading/csv_records.h"
#include "textio/system/byte_source.h"

namespace plyrupt {

inline constexpr std::size_t kCaseBlockRows = 4096;

// What one kind of case table does with its header and rows.
class CaseRows {
 public:
  virtual ~CaseRows() = default;
  // The output's header line for the input's header, or why it is refused.
  virtual Result<std::string> begin(const CsvRecord& header) = 0;
  // The row read into the block, or why it is refused (the value is
  // unused).
  virtual Result<bool> add(const CsvRecord& row) = 0;
  // The output lines of the block's rows; the block is emptied.
  virtual std::string take_block() = 0;
};

// Reads the table from `input` and writes the output on `out` (a failed
// write raises Fatal). Returns the number of rows, or "line N: what is
// wrong" with N the line where the bad record starts (the header is line
// 1); every row before it has then been written, nothing after.
Result<std::size_t> stream_case_table(ByteSource& input, CaseRows& rows, std::ostream& out);

}  // namespace plyrupt
