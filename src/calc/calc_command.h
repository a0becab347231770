// A whole run of plyrupt-calc: the command line read, the strengths found,
// the results computed and written in the asked-for form. Standard output
// and error come in as parameters, so tests drive whole runs in-process.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "textio/system/byte_source.h"

namespace plyrupt {

// `arguments` without the program name. Results, help and version go to
// `out`; a usage error goes to `err` and nothing to `out`. Returns the exit
// status (textio/exit_status.h): kExitUsage for a bad command line or no
// usable strengths, kExitWriteFailure when standard output cannot be
// written. With --loads, a bad row of the table ends the run with
// kExitUsage after the rows before it have been written. `standard_input`
// is read only by --loads -.
int run_calc_command(const std::vector<std::string>& arguments, ByteSource& standard_input,
                     std::ostream& out, std::ostream& err);

// The same with nothing on standard input.
int run_calc_command(const std::vector<std::string>& arguments, std::ostream& out,
                     std::ostream& err);

}  // namespace plyrupt
