// plyrupt-calc --loads: the first-ply failure of every row of a load-case
// table (formats/load_case_table.h), streamed. Rows are read in blocks of
// kLoadCaseBlockRows, each block's failures computed by the library's
// many-load-case call and the block written before the next is read, so the
// memory does not grow with the number of rows.
//
// The output is CSV: the header, then for each row one line per criterion
// in --criterion order: the row's fields as they stand in the input, then
// criterion, ratio, ply, face and mode as the other laminate CSV outputs
// write them (a ratio that never comes is `inf`, its ply, face and mode
// empty).
#pragma once

#include <cstddef>
#include <ostream>

#include "calc/calc_request.h"
#include "plyrupt/laminate.h"
#include "plyrupt/result.h"
#include "textio/system/byte_source.h"

namespace plyrupt {

inline constexpr std::size_t kLoadCaseBlockRows = 4096;

// Reads the table from `input` and writes the results on `out` (a failed
// write raises Fatal). Returns the number of rows, or, for a table that
// cannot be read, "line N: what is wrong" with N the line where the bad
// record starts (the header is line 1); every row before it is then written
// whole, nothing after.
Result<std::size_t> write_load_cases(const LaminateRequest& request,
                                     const LaminateAnalysis& analysis, ByteSource& input,
                                     std::ostream& out);

}  // namespace plyrupt
