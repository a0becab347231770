// A result table (result_table.h) as CSV: RFC 4180 with LF line ends, the
// header record of the column names, then one record per row. Numbers are
// the shortest decimal text that reads back to the same float; `inf`, `-inf`
// and `nan` stand for the values that are not finite; an empty cell is an
// empty field. plyrupt-calc's --format csv and the page's envelope.csv.
#pragma once

#include <string>

#include "formats/result_table.h"

namespace plyrupt {

std::string table_csv(const ResultTable& table);

}  // namespace plyrupt
