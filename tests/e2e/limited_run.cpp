#include "limited_run.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>

namespace plyrupt::test {
namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::seconds kDeadline{30};

// Appends what is there to `into`; false at end of file or on an error.
bool drain(int fd, std::string& into) {
  char buffer[4096];
  const ssize_t n = ::read(fd, buffer, sizeof buffer);
  if (n > 0) {
    into.append(buffer, static_cast<std::size_t>(n));
    return true;
  }
  return n < 0 && errno == EINTR;
}

// In the child: the standard streams, default signal actions, the limit,
// the folder, then the program. Only async-signal-safe calls here.
[[noreturn]] void start_child(const LimitedRunOptions& options, char* const* argv, int in, int out,
                              int err) {
  ::dup2(in, 0);
  ::dup2(out, 1);
  ::dup2(err, 2);
  ::signal(SIGPIPE, SIG_DFL);
  ::signal(SIGXFSZ, SIG_DFL);
  rlimit limit{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = options.file_size_limit;
  if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(124);
  if (::chdir(options.folder.c_str()) != 0) ::_exit(126);
  ::execv(argv[0], argv);
  ::_exit(127);
}

}  // namespace

LimitedRunResult run_with_file_size_limit(const LimitedRunOptions& options) {
  // The test writes standard input to a child that may have ended: EPIPE,
  // not a signal that kills the test.
  std::signal(SIGPIPE, SIG_IGN);
  LimitedRunResult result;
  int in[2], out[2], err[2];
  if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) {
    result.err = "no pipes";
    return result;
  }
  // A reading end closed before the child starts: its first write to
  // standard output meets a closed pipe, whenever it comes.
  if (options.output_closed) {
    ::close(out[0]);
    out[0] = -1;
  }
  std::vector<char*> argv;
  for (const std::string& arg : options.command) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);

  const pid_t pid = ::fork();
  if (pid == 0) start_child(options, argv.data(), in[0], out[1], err[1]);
  ::close(in[0]);
  ::close(out[1]);
  ::close(err[1]);
  if (pid < 0) {
    ::close(in[1]);
    if (out[0] >= 0) ::close(out[0]);
    ::close(err[0]);
    result.err = "no child";
    return result;
  }

  // The input is a few lines, well within a pipe's buffer.
  std::size_t written = 0;
  while (written < options.input.size()) {
    const ssize_t n =
        ::write(in[1], options.input.data() + written, options.input.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  ::close(in[1]);

  const Clock::time_point deadline = Clock::now() + kDeadline;
  bool out_open = out[0] >= 0;
  bool err_open = true;
  while ((out_open || err_open) && Clock::now() < deadline) {
    pollfd fds[2] = {{out_open ? out[0] : -1, POLLIN, 0}, {err_open ? err[0] : -1, POLLIN, 0}};
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (::poll(fds, 2, static_cast<int>(left > 0 ? left : 0)) < 0 && errno != EINTR) break;
    if (out_open && (fds[0].revents & (POLLIN | POLLHUP | POLLERR))) {
      out_open = drain(out[0], result.out);
    }
    if (err_open && (fds[1].revents & (POLLIN | POLLHUP | POLLERR))) {
      err_open = drain(err[0], result.err);
    }
  }
  if (out[0] >= 0) ::close(out[0]);
  ::close(err[0]);

  int status = 0;
  for (;;) {
    if (::waitpid(pid, &status, WNOHANG) == pid) break;
    if (Clock::now() >= deadline) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      result.timed_out = true;
      break;
    }
    ::usleep(5000);
  }
  result.exited = WIFEXITED(status);
  result.status = result.exited ? WEXITSTATUS(status) : -1;
  result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  return result;
}

}  // namespace plyrupt::test
