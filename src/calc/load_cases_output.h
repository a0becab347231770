// plyrupt-calc --loads: the first-ply failure of every row of a load-case
// table (formats/load_case_table.h), streamed a block at a time
// (calc/case_table_stream.h), each block's failures computed by the
// library's many-load-case call.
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

// Reads the table from `input` and writes the results on `out`, as
// stream_case_table() does: the number of rows, or "line N: what is wrong".
Result<std::size_t> write_load_cases(const LaminateRequest& request,
                                     const LaminateAnalysis& analysis, ByteSource& input,
                                     std::ostream& out);

}  // namespace plyrupt
