// plyrupt-plot: draws the envelope files of plyrupt's envelope analysis as an
// SVG figure. Everything but the wiring of the process lives in the library.
#include <iostream>
#include <string>
#include <vector>

#include "plot/plot_command.h"
#include "textio/system/process_setup.h"

int main(int argc, char** argv) {
  plyrupt::prepare_process_signals();
  std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  return plyrupt::run_plot_command(arguments, std::cout, std::cerr);
}
