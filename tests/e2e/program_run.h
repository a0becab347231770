// Runs the built plyrupt as a child process in a given folder, with its
// standard input, output and error on pipes. Every run has a deadline: a
// child that outlives it is killed and the run reports that it timed out,
// so a test never hangs.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace plyrupt::test {

inline constexpr std::chrono::seconds kRunDeadline{30};

struct RunResult {
  int status = -1;  // the exit status, when the program exited
  bool exited = false;
  bool timed_out = false;  // killed at the deadline
  std::string out;         // standard output
  std::string err;         // standard error
};

struct RunOptions {
  std::string folder{};       // the current folder of the run
  std::string input{};        // all of standard input; then it is closed
  bool unprivileged = false;  // run as user and group 65534 (see below)
  std::chrono::milliseconds deadline = kRunDeadline;
  std::string output_file{};  // standard output goes there instead of a pipe
  // The program and its arguments when not the built plyrupt (another build
  // of it, run by an interpreter).
  std::vector<std::string> command{};
};

RunResult run_plyrupt_program(const RunOptions& options);

// Whether runs as an unprivileged user are possible here. As root they go
// through setpriv with a copy of the program in a folder every user can
// reach; a non-root tester is unprivileged already. `why_not` says what is
// missing.
bool unprivileged_runs_possible(std::string& why_not);

// A run driven one line at a time: the test waits for the program's output to
// reach an expected text before it types the next answer.
class InteractiveRun {
 public:
  explicit InteractiveRun(const std::string& folder);
  ~InteractiveRun();
  InteractiveRun(const InteractiveRun&) = delete;
  InteractiveRun& operator=(const InteractiveRun&) = delete;

  // Waits until standard output holds at least `size` bytes or `wait` has
  // passed; returns all the output so far.
  const std::string& output_after(std::size_t size, std::chrono::milliseconds wait);
  // Types one line (LF added).
  void type(const std::string& line);
  // Closes standard input and waits for the end (killed after `wait`).
  RunResult finish(std::chrono::milliseconds wait);

 private:
  void pump(int timeout_ms);

  pid_t pid_ = -1;
  int in_ = -1;
  int out_ = -1;
  int err_ = -1;
  RunResult result_;
};

}  // namespace plyrupt::test
