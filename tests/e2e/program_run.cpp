/*
 * Starts a program as a child process with its standard streams on pipes, and gathers what it
 * prints and how it ends. The one-shot run and the interactive run share the same path: spawn
 * starts the child, and record_end takes over what reap learned of its end. The one-shot run feeds
 * its input and drains both outputs in one poll loop under a single deadline. The interactive run
 * leaves the pace to the test, which types lines, waits for output and calls finish last.
 */
#include "program_run.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <memory>
#include <vector>

#include "child_process.h"
#include "temp_folder.h"

#ifndef PLYRUPT_BINARY
#error "PLYRUPT_BINARY must name the built plyrupt program"
#endif

namespace plyrupt::test {
namespace {

namespace fs = std::filesystem;

// A closed pipe to a program that has ended is an EPIPE for the test, not a
// signal that kills it.
void ignore_sigpipe() {
  // The static's initialiser runs once per process, so only the first spawn sets the signal
  // action.
  static const bool done = [] {
    std::signal(SIGPIPE, SIG_IGN);
    return true;
  }();
  (void)done;
}

// -1 marks what does not exist. A default Child is what spawn returns without pipes, so callers
// test pid for a failed start.
struct Child {
  pid_t pid = -1;
  int in = -1;
  int out = -1;
  int err = -1;
};

// Starts `argv` in `folder` with its three standard streams on pipes, or
// standard output on `output_file` when one is named.
Child spawn(const std::string& folder, const std::vector<std::string>& argv,
            const std::string& output_file = "") {
  ignore_sigpipe();
  int in[2], out[2], err[2];
  // Close-on-exec keeps the child from holding the test's pipe ends. With a copy of its own
  // input's writing end it would never see end of input. The dup2 copies on 0, 1 and 2 lose the
  // flag and stay open.
  if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) {
    return {};
  }
  // Built before the fork, so the child allocates nothing. The pointers borrow from argv, and
  // execvp needs the closing null.
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);

  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(in[0], 0);
    ::dup2(out[1], 1);
    ::dup2(err[1], 2);
    // Opened before the chdir, so a relative name is taken from the test's own folder. There is no
    // O_CREAT: the file must exist.
    if (!output_file.empty()) {
      const int fd = ::open(output_file.c_str(), O_WRONLY);
      if (fd < 0 || ::dup2(fd, 1) < 0) ::_exit(125);
    }
    if (::chdir(folder.c_str()) != 0) ::_exit(126);
    ::execvp(args[0], args.data());
    ::_exit(127);
  }
  ::close(in[0]);
  ::close(out[1]);
  ::close(err[1]);
  ::fcntl(in[1], F_SETFL, O_NONBLOCK);
  return {pid, in[1], out[0], err[0]};
}

void record_end(const ChildEnd& end, RunResult& result) {
  result.exited = end.exited;
  result.status = end.status;
  result.timed_out = end.timed_out;
}

// A copy of the program in a folder every user can reach, for runs under
// another user id; removed when the test program ends.
class SharedCopy {
 public:
  SharedCopy() {
    const fs::path source(PLYRUPT_BINARY);
    path_ = folder_.file("plyrupt");
    std::error_code error;
    fs::copy_file(source, path_, fs::copy_options::overwrite_existing, error);
    ::chmod(folder_.path().c_str(), 0755);
    ::chmod(path_.c_str(), 0755);
  }
  const std::string& path() const { return path_; }

 private:
  TempFolder folder_;
  std::string path_;
};

const std::string& shared_copy() {
  static const SharedCopy copy;
  return copy.path();
}

// An explicit command wins over the unprivileged flag. Without root the test is already an
// ordinary user, so setpriv is used only for root.
std::vector<std::string> command(const RunOptions& options) {
  if (!options.command.empty()) return options.command;
  if (!options.unprivileged || ::geteuid() != 0) return {PLYRUPT_BINARY};
  return {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", shared_copy()};
}

}  // namespace

RunResult run_plyrupt_program(const RunOptions& options) {
  RunResult result;
  const Clock::time_point deadline = Clock::now() + options.deadline;
  Child child = spawn(options.folder, command(options), options.output_file);
  if (child.pid < 0) {
    result.err = "the program could not be started";
    return result;
  }

  std::size_t written = 0;
  if (options.input.empty()) {
    ::close(child.in);
    child.in = -1;
  }
  bool out_open = options.output_file.empty();
  bool err_open = true;
  while ((out_open || err_open) && Clock::now() < deadline) {
    // poll skips a negative descriptor and leaves its revents zero, so a finished output drops
    // out. Input stands last so that a count of 2 leaves it out.
    pollfd fds[3] = {{child.out, POLLIN, 0}, {child.err, POLLIN, 0}, {child.in, POLLOUT, 0}};
    const nfds_t count = child.in >= 0 ? 3 : 2;
    if (!out_open) fds[0].fd = -1;
    if (!err_open) fds[1].fd = -1;
    if (::poll(fds, count, remaining_ms(deadline)) < 0 && errno != EINTR) break;
    // A closed pipe with nothing left to read may report POLLHUP alone; testing only POLLIN would
    // then spin until the deadline.
    if (out_open && (fds[0].revents & (POLLIN | POLLHUP | POLLERR))) {
      out_open = drain(child.out, result.out);
    }
    if (err_open && (fds[1].revents & (POLLIN | POLLHUP | POLLERR))) {
      err_open = drain(child.err, result.err);
    }
    if (child.in >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
      const ssize_t n =
          ::write(child.in, options.input.data() + written, options.input.size() - written);
      if (n > 0) written += static_cast<std::size_t>(n);
      // EAGAIN and EINTR keep the pipe for another try. Other errors, such as EPIPE from a program
      // that has ended, drop the remaining input without failing the run.
      if ((n < 0 && errno != EAGAIN && errno != EINTR) || written == options.input.size()) {
        ::close(child.in);
        child.in = -1;
      }
    }
  }
  if (child.in >= 0) ::close(child.in);
  ::close(child.out);
  ::close(child.err);
  record_end(reap(child.pid, deadline), result);
  return result;
}

bool unprivileged_runs_possible(std::string& why_not) {
  if (::geteuid() != 0) return true;
  // Probed once, then remembered. With empty input a working setup must reach the program's own
  // end-of-input failure, which setpriv's errors do not imitate.
  static const std::string reason = [] {
    TempFolder folder;
    ::chmod(folder.path().c_str(), 0777);
    const RunResult probe = run_plyrupt_program({folder.path(), "", true, kRunDeadline});
    if (probe.exited && probe.status == 1 &&
        probe.err.find("end-of-file during read") != std::string::npos) {
      return std::string();
    }
    return "setpriv --reuid=65534 --regid=65534 --clear-groups cannot run plyrupt here (" +
           (probe.exited ? "exit status " + std::to_string(probe.status) : "no exit") +
           ", standard error: \"" + probe.err + "\")";
  }();
  why_not = reason;
  return reason.empty();
}

InteractiveRun::InteractiveRun(const std::string& folder) {
  const Child child = spawn(folder, {PLYRUPT_BINARY});
  pid_ = child.pid;
  in_ = child.in;
  out_ = child.out;
  err_ = child.err;
  if (in_ >= 0) ::fcntl(in_, F_SETFL, 0);  // answers are short: plain blocking writes
}

InteractiveRun::~InteractiveRun() {
  if (in_ >= 0) ::close(in_);
  if (out_ >= 0) ::close(out_);
  if (err_ >= 0) ::close(err_);
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
}

void InteractiveRun::pump(int timeout_ms) {
  pump_outputs(out_, result_.out, err_, result_.err, timeout_ms);
}

// `size` counts all output since the start, not just new bytes. The text may be shorter when
// output ends or the wait runs out.
const std::string& InteractiveRun::output_after(std::size_t size, std::chrono::milliseconds wait) {
  const Clock::time_point deadline = Clock::now() + wait;
  while (result_.out.size() < size && out_ >= 0 && Clock::now() < deadline) {
    pump(remaining_ms(deadline));
  }
  return result_.out;
}

void InteractiveRun::type(const std::string& line) {
  const std::string bytes = line + "\n";
  // A program that has already ended takes nothing; what it printed tells.
  if (in_ >= 0 && ::write(in_, bytes.data(), bytes.size()) < 0) return;
}

RunResult InteractiveRun::finish(std::chrono::milliseconds wait) {
  const Clock::time_point deadline = Clock::now() + wait;
  // Closing input first lets a program still waiting for an answer see the end of input and
  // finish.
  if (in_ >= 0) ::close(in_);
  in_ = -1;
  while ((out_ >= 0 || err_ >= 0) && Clock::now() < deadline) pump(remaining_ms(deadline));
  record_end(reap(pid_, deadline), result_);
  // Keeps the destructor from signalling a process number that the system may since have reused.
  pid_ = -1;
  return result_;
}

}  // namespace plyrupt::test
