// A row of plyrupt-calc's load-case table (formats/load_case_table.h) read
// into a laminate load: each load cell a finite number read as the
// laminate's other numbers are (request/laminate_words.h), correctly
// rounded to a double.
#pragma once

#include "formats/case_table.h"
#include "plyrupt/laminate.h"
#include "plyrupt/result.h"
#include "textio/reading/csv_records.h"

namespace plyrupt {

// The load of `record`, `columns` those of kLoadCaseTable. Refused for a row
// with another number of fields than the header, an empty load cell and a
// cell that is not a finite number, naming the column.
Result<LaminateLoad> load_case_of(const CaseColumns& columns, const CsvRecord& record);

}  // namespace plyrupt
