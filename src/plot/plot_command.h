// The command line of plyrupt-plot: reads the options and the envelope files,
// draws the figure and writes it. Usage errors, files that are not
// envelope files and an output that must not be replaced (output_target.h)
// are reported before anything is written.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace plyrupt {

// `arguments` without the program name. Help, version and a figure sent to
// standard output go to `out`; messages go to `err`. Returns the exit status
// (textio/exit_status.h): kExitUsage for a bad command line, a file that is
// not an envelope file or an output that is refused; kExitWriteFailure when
// the figure cannot be written.
int run_plot_command(const std::vector<std::string>& arguments, std::ostream& out,
                     std::ostream& err);

}  // namespace plyrupt
