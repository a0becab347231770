// plyrupt: predicts the failure of a unidirectional ply. Everything lives in
// the library; main only wires the standard streams to the run.
#include <iostream>

#include "app/run.h"
#include "textio/system/process_setup.h"

int main() {
  plyrupt::prepare_process_signals();
  // The C++ streams read and write the descriptors themselves: through C
  // stdio, an end of input once seen would stay seen, and a terminal user
  // could not go on typing after Ctrl-D.
  std::ios::sync_with_stdio(false);
  return plyrupt::run_plyrupt(std::cin, std::cout, std::cerr);
}
