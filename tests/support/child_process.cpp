/*
 * Reads a child's two outputs through poll and collects its exit status through waitpid, each
 * bounded in time. remaining_ms turns a deadline into the timeout pump_outputs takes, and reap
 * then waits for the process itself.
 */
#include "child_process.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <thread>

namespace plyrupt::test {
namespace {

constexpr std::chrono::milliseconds kExitPoll{5};

// Hang-up and error count as news so that drain meets the end and the descriptor gets closed; left
// open, it would make every later poll return at once.
bool has_news(const pollfd& fd) { return (fd.revents & (POLLIN | POLLHUP | POLLERR)) != 0; }

}  // namespace

int remaining_ms(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

bool drain(int fd, std::string& into) {
  char buffer[4096];
  const ssize_t n = ::read(fd, buffer, sizeof buffer);
  if (n > 0) {
    into.append(buffer, static_cast<std::size_t>(n));
    return true;
  }
  return n < 0 && (errno == EINTR || errno == EAGAIN);
}

void pump_outputs(int& first, std::string& first_into, int& second, std::string& second_into,
                  int timeout_ms) {
  pollfd fds[2] = {{first, POLLIN, 0}, {second, POLLIN, 0}};
  if (::poll(fds, 2, timeout_ms) <= 0) return;
  if (first >= 0 && has_news(fds[0]) && !drain(first, first_into)) {
    ::close(first);
    first = -1;
  }
  if (second >= 0 && has_news(fds[1]) && !drain(second, second_into)) {
    ::close(second);
    second = -1;
  }
}

ChildEnd reap(pid_t pid, Clock::time_point deadline) {
  ChildEnd end;
  int status = 0;
  for (;;) {
    // Asked before the clock is looked at, so a child that has already ended is reported as it
    // ended, even past the deadline.
    if (::waitpid(pid, &status, WNOHANG) == pid) break;
    if (Clock::now() >= deadline) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      end.timed_out = true;
      break;
    }
    std::this_thread::sleep_for(kExitPoll);
  }
  end.exited = WIFEXITED(status);
  end.status = end.exited ? WEXITSTATUS(status) : -1;
  end.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  return end;
}

}  // namespace plyrupt::test
