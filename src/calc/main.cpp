// plyrupt-calc: plyrupt's numbers from the command line, for scripts,
// spreadsheets and plots. Everything but the wiring of the process lives in
// the library.
#if !defined(__wasi__)
#include <csignal>
#endif
#include <iostream>
#include <string>
#include <vector>

#include "calc/calc_command.h"

int main(int argc, char** argv) {
  // A closed pipe on standard output is a write failure with a diagnostic
  // (EPIPE), not a silent death by signal; the same for a file-size limit.
#if !defined(__wasi__)  // WASI has no signals
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  return plyrupt::run_calc_command(arguments, std::cout, std::cerr);
}
