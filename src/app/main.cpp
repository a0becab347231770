// plyrupt: predicts the failure of a unidirectional ply. Everything lives in
// the library; main only wires the standard streams to the run.
#if !defined(__wasi__)
#include <csignal>
#endif
#include <iostream>

#include "app/run.h"

int main() {
  // A closed pipe on standard output, or a file that reaches the file-size
  // limit, is a write failure with a diagnostic (EPIPE, EFBIG), not a silent
  // death by signal.
#if !defined(__wasi__)  // WASI has no signals
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  // The C++ streams read and write the descriptors themselves: through C
  // stdio, an end of input once seen would stay seen, and a terminal user
  // could not go on typing after Ctrl-D.
  std::ios::sync_with_stdio(false);
  return plyrupt::run_plyrupt(std::cin, std::cout, std::cerr);
}
