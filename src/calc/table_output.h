// The three forms of plyrupt-calc's output, each the whole text of standard
// output for one result table. Numbers are the shortest decimal text that
// reads back to the same float.
#pragma once

#include <string>

#include "calc/result_table.h"

namespace plyrupt {

// RFC 4180 with LF line ends: the header record, then one record per row.
// `inf`, `-inf` and `nan` for the values that are not finite; an empty
// field for an empty cell.
std::string table_csv(const ResultTable& table);

// An array of objects, one a line, each with every column as a key: numbers
// as numbers, words as strings, null for an empty cell or a value that is
// not finite.
std::string table_json(const ResultTable& table);

// For a person: the heading lines, an empty line, then the columns aligned,
// words to the left and numbers to the right, the column names on top.
std::string table_text(const ResultTable& table);

}  // namespace plyrupt
