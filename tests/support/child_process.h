// The parent's side of a program run as a child process: reading what it
// writes on its output descriptors without blocking past a deadline, and
// collecting how it ended, killing it at the deadline.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>

namespace plyrupt::test {

using Clock = std::chrono::steady_clock;

// Milliseconds left until `deadline`, never below 0.
int remaining_ms(Clock::time_point deadline);

// Reads what is there into `into`. False once the other side is gone: end of
// file on a pipe, EIO on a terminal whose program has closed it.
bool drain(int fd, std::string& into);

// Waits up to `timeout_ms` for either descriptor and drains each that has
// something. A descriptor whose other side is gone is closed and set to -1;
// one already at -1 is left out.
void pump_outputs(int& first, std::string& first_into, int& second, std::string& second_into,
                  int timeout_ms);

struct ChildEnd {
  bool exited = false;
  int status = -1;  // the exit status, when it exited
  int signal = 0;   // the signal that killed it, when one did
  bool timed_out = false;
};

// Waits for the child until `deadline`, then kills it.
ChildEnd reap(pid_t pid, Clock::time_point deadline);

}  // namespace plyrupt::test
