// plyrupt-plot: draws the envelope files of plyrupt's envelope analysis as an
// SVG figure. Everything but the wiring of the process lives in the library.
#if !defined(__wasi__)
#include <csignal>
#endif
#include <iostream>
#include <string>
#include <vector>

#include "plot/plot_command.h"

int main(int argc, char** argv) {
  // A closed pipe on standard output, or a figure that reaches the file-size
  // limit, is a write failure with a diagnostic (EPIPE, EFBIG), not a silent
  // death by signal that would leave the temporary file behind.
#if !defined(__wasi__)  // WASI has no signals
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  return plyrupt::run_plot_command(arguments, std::cout, std::cerr);
}
