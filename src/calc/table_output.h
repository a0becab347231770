// The three forms of plyrupt-calc's output, each the whole text of standard
// output for one result table. Numbers are the shortest decimal text that
// reads back to the same float.
#pragma once

#include <string>

#include "formats/json_text.h"
#include "formats/result_table.h"
#include "formats/table_csv.h"

namespace plyrupt {

// table_csv (formats/table_csv.h) is the CSV form; json_string
// (formats/json_text.h) writes the JSON strings.

// An array of objects, one a line, each with every column as a key: numbers
// as numbers, words as strings, null for an empty cell or a value that is
// not finite.
std::string table_json(const ResultTable& table);

// For a person: the heading lines, an empty line, then the columns aligned,
// words to the left and numbers to the right, the column names on top.
std::string table_text(const ResultTable& table);

}  // namespace plyrupt
