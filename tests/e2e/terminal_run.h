// Runs the built plyrupt on a pseudo-terminal in a given folder, the way a
// user at a terminal meets it: standard input and output are the terminal,
// with its line editing and its end-of-file key; standard error goes to a
// pipe of its own, so that a diagnostic can be read apart from the dialogue.
//
// Two output settings of the terminal are turned off, and nothing else is
// changed. Echo is off, so the terminal's side carries only what the program
// wrote and can be compared with the expected blocks byte for byte. The
// LF-to-CR-LF mapping is off too: the program writes CR LF itself, and the
// mapping would show each line end as CR CR LF. Line editing (canonical mode)
// and the end-of-file key, which the tests are about, stay as the terminal
// sets them.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>

#include "program_run.h"

namespace plyrupt::test {

class TerminalRun {
 public:
  explicit TerminalRun(const std::string& folder);
  ~TerminalRun();
  TerminalRun(const TerminalRun&) = delete;
  TerminalRun& operator=(const TerminalRun&) = delete;

  // Empty when the program runs; otherwise what went wrong in starting it.
  const std::string& start_error() const { return start_error_; }
  pid_t pid() const { return pid_; }

  // Waits until the terminal has shown at least `size` bytes, the program
  // has let go of the terminal, or `wait` has passed; returns all the output
  // so far.
  const std::string& output_after(std::size_t size, std::chrono::milliseconds wait);
  // Types `keys` as they are (no LF added).
  void type(std::string_view keys);
  // Presses the terminal's own end-of-file key (its VEOF character). The
  // terminal hands what was typed on the line before it to the program as
  // one read, and a read of nothing when the line was empty, however soon
  // the next keys follow.
  void press_end_of_file();
  // Waits for the end of the program (killed after `wait`): its status, all
  // the terminal output and all of standard error.
  RunResult finish(std::chrono::milliseconds wait);

 private:
  void pump(int timeout_ms);

  pid_t pid_ = -1;
  int terminal_ = -1;  // the controlling side of the pseudo-terminal
  int err_ = -1;
  char end_of_file_key_ = '\0';
  std::string start_error_;
  RunResult result_;
};

}  // namespace plyrupt::test
