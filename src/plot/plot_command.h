// The command line of plyrupt-plot: reads the options and the envelope files,
// draws the figure and writes it. Usage errors, files that are not
// envelope files and an output that must not be replaced (output_target.h)
// are reported before anything is written.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace plyrupt {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitWriteFailure = 1;  // the figure could not be written
// A reader that closed standard output early ends the run silently with
// kBrokenPipeStatus (textio/system_failure.h), 141, as a broken pipe would.
inline constexpr int kExitUsage = 2;  // bad command line, not an envelope file, refused output

// `arguments` without the program name. Help, version and a figure sent to
// standard output go to `out`; messages go to `err`. Returns the exit status.
int run_plot_command(const std::vector<std::string>& arguments, std::ostream& out,
                     std::ostream& err);

}  // namespace plyrupt
