// A whole run of plyrupt-calc: the command line read, the strengths found,
// the results computed and written in the asked-for form. Standard output
// and error come in as parameters, so tests drive whole runs in-process.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace plyrupt {

inline constexpr int kCalcSuccess = 0;
inline constexpr int kCalcWriteFailure = 1;  // standard output could not be written
// A reader that closed standard output early ends the run silently with
// kBrokenPipeStatus (textio/system_failure.h), 141, as a broken pipe would.
inline constexpr int kCalcUsage = 2;  // a bad command line or no usable strengths

// `arguments` without the program name. Results, help and version go to
// `out`; a usage error is one line on `err` and nothing on `out`. Returns the
// exit status.
int run_calc_command(const std::vector<std::string>& arguments, std::ostream& out,
                     std::ostream& err);

}  // namespace plyrupt
