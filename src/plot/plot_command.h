// The command line of plyrupt-plot: reads the options and the envelope files,
// draws the figure and writes it. Usage errors and files that are not
// envelope files are reported before anything is written.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace plyrupt {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitWriteFailure = 1;  // the figure could not be written
inline constexpr int kExitUsage = 2;         // bad command line or not an envelope file

// `arguments` without the program name. Help, version and a figure sent to
// standard output go to `out`; messages go to `err`. Returns the exit status.
int run_plot_command(const std::vector<std::string>& arguments, std::ostream& out,
                     std::ostream& err);

}  // namespace plyrupt
