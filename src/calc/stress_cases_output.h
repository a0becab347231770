// plyrupt-calc --stress-file: the strength ratios of every row of a
// stress-case table (formats/stress_case_table.h), streamed a block at a
// time (calc/case_table_stream.h), each block computed by the criteria's
// batch call at each row's angle.
//
// The output is CSV: the header, then for each row one line per criterion
// in --criterion order: the row's fields as they stand in the input, then
// criterion, ratio_pos and ratio_neg as --stress writes them (the shortest
// decimal that reads back to the same float, `inf` for a ratio that never
// comes). Numbers in the table are read as plyrupt reads typed answers.
#pragma once

#include <cstddef>
#include <ostream>

#include "calc/calc_request.h"
#include "plyrupt/criteria.h"
#include "plyrupt/result.h"
#include "textio/system/byte_source.h"

namespace plyrupt {

// Reads the table from `input` and writes the ratios on `out`, as
// stream_case_table() does: the number of rows, or "line N: what is
// wrong". A table without an angle column needs the mode's --angle; one
// with it refuses --angle.
Result<std::size_t> write_stress_cases(const CalcRequest& request, const StressFileMode& mode,
                                       const StrengthSet& strengths, ByteSource& input,
                                       std::ostream& out);

}  // namespace plyrupt
