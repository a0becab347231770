/*
 * Starts each program through run_with_file_size_limit, and cuts the text they write into records
 * or lines without checking its form.
 */
#include "calc_run.h"

#ifndef PLYRUPT_CALC_BINARY
#error "PLYRUPT_CALC_BINARY must name the built plyrupt-calc program"
#endif

namespace plyrupt::test {

LimitedRunResult run_calc_program(const std::string& folder,
                                  const std::vector<std::string>& arguments) {
  std::vector<std::string> command = {PLYRUPT_CALC_BINARY};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return run_with_file_size_limit({command, folder});
}

LimitedRunResult run_plyrupt_answers(const std::string& folder, const std::string& answers) {
  return run_with_file_size_limit({{PLYRUPT_BINARY}, folder, answers});
}

std::vector<std::vector<std::string>> csv_records(const std::string& text) {
  std::vector<std::vector<std::string>> records;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    // A last line without a newline still counts as a record.
    if (end == std::string::npos) end = text.size();
    std::vector<std::string> fields;
    std::size_t field_start = at;
    for (;;) {
      std::size_t comma = text.find(',', field_start);
      // A comma past this line's end belongs to a later record, so the field stops at the newline:
      // "a,,b\n" gives "a", "" and "b", and a blank line gives one empty field.
      if (comma == std::string::npos || comma > end) comma = end;
      fields.push_back(text.substr(field_start, comma - field_start));
      if (comma == end) break;
      field_start = comma + 1;
    }
    records.push_back(std::move(fields));
    at = end + 1;
  }
  return records;
}

std::vector<std::string> crlf_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find("\r\n", at);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(at, end - at));
    // Skips CR and LF together; after an unterminated last line this lands beyond the size, which
    // still ends the loop.
    at = end + 2;
  }
  return lines;
}

}  // namespace plyrupt::test
