// Runs the built plyrupt-calc, and plyrupt with scripted answers, in a given
// folder for the end-to-end tests that hold the two programs' numbers side by
// side; and reads what they wrote: the CSV records and the E12.6 fields of
// plyrupt's report files.
#pragma once

#include <string>
#include <vector>

#include "limited_run.h"

namespace plyrupt::test {

// plyrupt-calc with `arguments`, in `folder`, with nothing on standard input.
LimitedRunResult run_calc_program(const std::string& folder,
                                  const std::vector<std::string>& arguments);

// plyrupt with the typed `answers`, in `folder`.
LimitedRunResult run_plyrupt_answers(const std::string& folder, const std::string& answers);

// The records of a CSV text whose fields hold no quotes, split at the
// commas; the header record first.
std::vector<std::vector<std::string>> csv_records(const std::string& text);

// The lines of a text whose lines end in CR LF.
std::vector<std::string> crlf_lines(const std::string& text);

}  // namespace plyrupt::test
