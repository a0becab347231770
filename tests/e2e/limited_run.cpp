#include "limited_run.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>

#include "child_process.h"

namespace plyrupt::test {
namespace {

constexpr std::chrono::seconds kDeadline{30};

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
  int out_fd = out[0];
  int err_fd = err[0];
  while ((out_fd >= 0 || err_fd >= 0) && Clock::now() < deadline) {
    pump_outputs(out_fd, result.out, err_fd, result.err, remaining_ms(deadline));
  }
  if (out_fd >= 0) ::close(out_fd);
  if (err_fd >= 0) ::close(err_fd);

  const ChildEnd end = reap(pid, deadline);
  result.exited = end.exited;
  result.status = end.status;
  result.signal = end.signal;
  result.timed_out = end.timed_out;
  return result;
}

}  // namespace plyrupt::test
