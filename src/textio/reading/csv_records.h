// The records of a CSV text read one at a time from a ByteSource, as RFC
// 4180 writes them: fields parted by commas, a record ended by LF or CR LF
// (the last one may lack it), a field in double quotes holding commas, line
// ends and quotes written twice (""). Each field comes with its raw text, as
// it stands in the input (quotes and all, for a writer that passes it on
// unchanged), and its value, the quotes taken away. A UTF-8 byte order
// mark at the very start of the input, as some spreadsheets write one, is
// not part of the first field's value (it stays in its raw text). The
// reader keeps the
// bytes of one record and one piece of input at most, so its memory does not
// grow with the number of records; a record longer than kMaxCsvRecordBytes
// is refused instead.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "plyrupt/result.h"
#include "textio/system/byte_source.h"

namespace plyrupt {

// The longest record, its line end included: 1 MiB.
inline constexpr std::size_t kMaxCsvRecordBytes = std::size_t{1} << 20;

struct CsvField {
  std::string raw;    // as in the input: "a ""b"", c" keeps its quotes
  std::string value;  // the text it stands for: a "b", c
};

struct CsvRecord {
  std::size_t line = 0;  // the input's line where the record starts, from 1
  std::vector<CsvField> fields;
};

class CsvRecordReader {
 public:
  explicit CsvRecordReader(ByteSource& source) : source_(source) {}

  // The next record into `record` (its fields' storage is reused): true for
  // a record, false at the end of the input. A malformed record is refused
  // with what is wrong ("a quoted field is not closed"), `record.line` then
  // the line where it starts; reading stops there.
  Result<bool> next(CsvRecord& record);

 private:
  enum class Scan { kRecord, kMore, kError };
  Scan scan(CsvRecord& record, std::string& error);
  void fill();

  ByteSource& source_;
  std::string buffer_;     // input read but not yet taken, from `start_`
  std::size_t start_ = 0;  // where the next record starts in `buffer_`
  std::size_t end_ = 0;    // where the scanned record ends in `buffer_`
  std::size_t lines_ = 0;  // the line ends inside the scanned record
  bool ended_ = false;     // the source has no more bytes
  bool at_start_ = true;   // nothing has been looked at yet
  bool marked_ = false;    // a byte order mark opens the first record
  std::size_t line_ = 1;   // the line where the next record starts
};

}  // namespace plyrupt
