#include "shell_run.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>

#include "child_process.h"

namespace plyrupt::test {

ShellRun run_shell(const std::string& folder, const std::string& command,
                   std::chrono::seconds deadline) {
  ShellRun run;
  int out[2];
  int err[2];
  if (::pipe2(out, O_CLOEXEC) != 0) return run;
  if (::pipe2(err, O_CLOEXEC) != 0) {
    ::close(out[0]);
    ::close(out[1]);
    return run;
  }
  const pid_t pid = ::fork();
  if (pid == 0) {
    // A group of its own: whatever the command starts goes with it.
    ::setpgid(0, 0);
    const int nothing = ::open("/dev/null", O_RDONLY);
    if (nothing < 0 || ::dup2(nothing, 0) < 0 || ::dup2(out[1], 1) < 0 || ::dup2(err[1], 2) < 0) {
      ::_exit(125);
    }
    if (::chdir(folder.c_str()) != 0) ::_exit(126);
    ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(out[1]);
  ::close(err[1]);
  if (pid < 0) {
    ::close(out[0]);
    ::close(err[0]);
    return run;
  }
  const Clock::time_point end = Clock::now() + deadline;
  int out_fd = out[0];
  int err_fd = err[0];
  while ((out_fd >= 0 || err_fd >= 0) && Clock::now() < end) {
    pump_outputs(out_fd, run.out, err_fd, run.err, remaining_ms(end));
  }
  if (out_fd >= 0) ::close(out_fd);
  if (err_fd >= 0) ::close(err_fd);
  const ChildEnd child = reap(pid, end);
  // Nothing the command started may outlive the run and keep writing into
  // a folder the test is about to remove.
  ::kill(-pid, SIGKILL);
  run.status = child.exited ? child.status : -1;
  return run;
}

}  // namespace plyrupt::test
