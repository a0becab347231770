/*
 * Passes a table record by record from a CsvRecordReader to a CaseRows, refilling one record
 * object, and writes the block out when it is full, when the input ends, or before a bad row is
 * reported.
 */
#include "calc/case_table_stream.h"

#include "textio/system/write_all.h"

namespace plyrupt {
namespace {

constexpr const char* kOutputName = "standard output";

Refusal at_line(std::size_t line, const Refusal& refusal) {
  return in_context("line " + std::to_string(line) + ": ", refusal);
}

}  // namespace

Result<std::size_t> stream_case_table(ByteSource& input, CaseRows& rows, std::ostream& out) {
  CsvRecordReader reader(input);
  CsvRecord record;
  const Result<bool> header = reader.next(record);
  if (!header) return at_line(record.line, header.refusal());
  if (!*header) return at_line(1, Refusal{"no header: the input is empty", "missing"});
  const Result<std::string> header_line = rows.begin(record);
  if (!header_line) return at_line(record.line, header_line.refusal());
  write_whole(out, *header_line, kOutputName);

  std::size_t count = 0;
  std::size_t in_block = 0;
  for (;;) {
    Result<bool> read = reader.next(record);
    if (read && !*read) break;
    // The outcome of add replaces that of the read, so an unreadable record and a refused row
    // leave by the same path.
    if (read) read = rows.add(record);
    if (!read) {
      // The good rows before the bad one are written whole first.
      if (in_block > 0) write_whole(out, rows.take_block(), kOutputName);
      return at_line(record.line, read.refusal());
    }
    ++count;
    if (++in_block == kCaseBlockRows) {
      write_whole(out, rows.take_block(), kOutputName);
      in_block = 0;
    }
  }
  // Of 5000 rows, 4096 are written in the loop and 904 here; after exactly 8192 nothing is left.
  if (in_block > 0) write_whole(out, rows.take_block(), kOutputName);
  return count;
}

}  // namespace plyrupt
