/*
 * The constructor opens the terminal pair, adjusts its settings and forks, leaving this process
 * the controlling side and the reading end of the error pipe. output_after and finish both drain
 * these through pump into result_, so output accumulates across calls, and a negative descriptor
 * counts as a stream that has ended. finish also reaps the child and clears pid_, which leaves the
 * destructor nothing to kill.
 */
#include "terminal_run.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "child_process.h"

#ifndef PLYRUPT_BINARY
#error "PLYRUPT_BINARY must name the built plyrupt program"
#endif

namespace plyrupt::test {
namespace {

std::string system_error(const char* what) {
  return std::string(what) + ": " + std::strerror(errno);
}

}  // namespace

TerminalRun::TerminalRun(const std::string& folder) {
  int slave = -1;
  if (::openpty(&terminal_, &slave, nullptr, nullptr, nullptr) != 0) {
    start_error_ = system_error("openpty");
    return;
  }
  ::fcntl(terminal_, F_SETFD, FD_CLOEXEC);

  termios settings{};
  if (::tcgetattr(slave, &settings) != 0) {
    start_error_ = system_error("tcgetattr");
    ::close(slave);
    return;
  }
  end_of_file_key_ = static_cast<char>(settings.c_cc[VEOF]);
  settings.c_lflag &= ~static_cast<tcflag_t>(ECHO);
  settings.c_oflag &= ~static_cast<tcflag_t>(ONLCR);
  if (::tcsetattr(slave, TCSANOW, &settings) != 0) {
    start_error_ = system_error("tcsetattr");
    ::close(slave);
    return;
  }

  int err[2];
  if (::pipe2(err, O_CLOEXEC) != 0) {
    start_error_ = system_error("pipe2");
    ::close(slave);
    return;
  }

  const pid_t pid = ::fork();
  // Failures in the child cannot reach start_error_, which lives in the parent's memory; they show
  // only as exit status 125, 126 or 127.
  if (pid == 0) {
    // A session of its own with the terminal as its controlling terminal,
    // as a login shell would start it.
    if (::setsid() < 0 || ::ioctl(slave, TIOCSCTTY, 0) != 0) ::_exit(125);
    ::dup2(slave, 0);
    ::dup2(slave, 1);
    ::dup2(err[1], 2);
    // A slave numbered 0 to 2 is itself a standard stream by now, and closing it would take that
    // stream away.
    if (slave > 2) ::close(slave);
    if (::chdir(folder.c_str()) != 0) ::_exit(126);
    ::execl(PLYRUPT_BINARY, PLYRUPT_BINARY, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(slave);
  ::close(err[1]);
  // The parent's copies of the slave and of the pipe's writing end are closed by now; left open,
  // they would keep either stream from reaching its end.
  err_ = err[0];
  if (pid < 0) {
    start_error_ = system_error("fork");
    return;
  }
  pid_ = pid;
}

TerminalRun::~TerminalRun() {
  // A pid_ of -1 must not reach kill, which would then signal every process this user may signal.
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  if (terminal_ >= 0) ::close(terminal_);
  if (err_ >= 0) ::close(err_);
}

void TerminalRun::pump(int timeout_ms) {
  pump_outputs(terminal_, result_.out, err_, result_.err, timeout_ms);
}

const std::string& TerminalRun::output_after(std::size_t size, std::chrono::milliseconds wait) {
  const Clock::time_point deadline = Clock::now() + wait;
  // `size` counts from the start of the run, not from the last call: with 200 bytes already in,
  // asking for 250 waits for 50 more.
  while (result_.out.size() < size && terminal_ >= 0 && Clock::now() < deadline) {
    pump(remaining_ms(deadline));
  }
  return result_.out;
}

void TerminalRun::type(std::string_view keys) {
  // A program that has already ended takes nothing; what it printed tells.
  if (terminal_ >= 0 && ::write(terminal_, keys.data(), keys.size()) < 0) return;
}

void TerminalRun::press_end_of_file() { type(std::string_view(&end_of_file_key_, 1)); }

RunResult TerminalRun::finish(std::chrono::milliseconds wait) {
  // Draining and reaping share this one deadline, so time spent on output is taken from the wait
  // for the exit.
  const Clock::time_point deadline = Clock::now() + wait;
  while ((terminal_ >= 0 || err_ >= 0) && Clock::now() < deadline) pump(remaining_ms(deadline));
  if (pid_ > 0) {
    const ChildEnd end = reap(pid_, deadline);
    result_.exited = end.exited;
    result_.status = end.status;
    result_.timed_out = end.timed_out;
  }
  pid_ = -1;
  return result_;
}

}  // namespace plyrupt::test
