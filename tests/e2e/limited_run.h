// Runs a built program (plyrupt or plyrupt-plot) as a child process under a
// file-size limit, the easy way to get a write that fails part-way through a
// file, as on a disk that fills up or a quota that runs out. The limit is set
// between fork and exec; SIGPIPE and SIGXFSZ start with their default action
// whatever the test process does with them, so a program that does not
// handle them itself dies of them and the run shows the signal.
#pragma once

#include <sys/resource.h>

#include <string>
#include <vector>

namespace plyrupt::test {

struct LimitedRunOptions {
  std::vector<std::string> command;        // the program's path and its arguments
  std::string folder;                      // the current folder of the run
  std::string input{};                     // all of standard input; then it is closed
  rlim_t file_size_limit = RLIM_INFINITY;  // bytes
  bool output_closed = false;              // standard output a pipe whose reading end is closed
};

struct LimitedRunResult {
  bool exited = false;
  int status = -1;  // the exit status, when the program exited
  int signal = 0;   // the signal that killed it, when one did
  bool timed_out = false;
  std::string out;  // standard output, unless it was closed
  std::string err;  // standard error
};

LimitedRunResult run_with_file_size_limit(const LimitedRunOptions& options);

}  // namespace plyrupt::test
