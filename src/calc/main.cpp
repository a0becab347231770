// plyrupt-calc: plyrupt's numbers from the command line, for scripts,
// spreadsheets and plots. Everything but the wiring of the process lives in
// the library.
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "calc/calc_command.h"
#include "textio/system/process_setup.h"

int main(int argc, char** argv) {
  plyrupt::prepare_process_signals();
  std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  plyrupt::DescriptorSource standard_input(STDIN_FILENO, "standard input");
  return plyrupt::run_calc_command(arguments, standard_input, std::cout, std::cerr);
}
