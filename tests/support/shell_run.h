// A shell command run in a given folder as a child process, with standard
// input empty and standard output and error captured, to a deadline: the
// tests that run a built program through the shell (redirections, pipes
// between programs) and read what it said.
#pragma once

#include <chrono>
#include <string>

namespace plyrupt::test {

struct ShellRun {
  int status = -1;  // the exit status of `sh -c`, or -1 when it did not exit
  std::string out;  // standard output, unless the command redirected it
  std::string err;  // standard error, unless the command redirected it
};

// Runs `command` with /bin/sh in `folder`, in a process group of its own;
// the group is killed after `deadline`, and whatever of it is still running
// once the shell has ended.
ShellRun run_shell(const std::string& folder, const std::string& command,
                   std::chrono::seconds deadline = std::chrono::seconds(60));

// The exit status of run_shell, for a command whose output is of no interest.
inline int shell_status(const std::string& folder, const std::string& command) {
  return run_shell(folder, command).status;
}

}  // namespace plyrupt::test
