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
#include <thread>

#ifndef PLYRUPT_BINARY
#error "PLYRUPT_BINARY must name the built plyrupt program"
#endif

namespace plyrupt::test {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kExitPoll{5};

int remaining_ms(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Reads what is there into `into`. False once the other side is gone: end of
// file on a pipe, EIO on a terminal whose program has closed it.
bool drain(int fd, std::string& into) {
  char buffer[4096];
  const ssize_t n = ::read(fd, buffer, sizeof buffer);
  if (n > 0) {
    into.append(buffer, static_cast<std::size_t>(n));
    return true;
  }
  return n < 0 && (errno == EINTR || errno == EAGAIN);
}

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
  if (pid == 0) {
    // A session of its own with the terminal as its controlling terminal,
    // as a login shell would start it.
    if (::setsid() < 0 || ::ioctl(slave, TIOCSCTTY, 0) != 0) ::_exit(125);
    ::dup2(slave, 0);
    ::dup2(slave, 1);
    ::dup2(err[1], 2);
    if (slave > 2) ::close(slave);
    if (::chdir(folder.c_str()) != 0) ::_exit(126);
    ::execl(PLYRUPT_BINARY, PLYRUPT_BINARY, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(slave);
  ::close(err[1]);
  err_ = err[0];
  if (pid < 0) {
    start_error_ = system_error("fork");
    return;
  }
  pid_ = pid;
}

TerminalRun::~TerminalRun() {
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  if (terminal_ >= 0) ::close(terminal_);
  if (err_ >= 0) ::close(err_);
}

void TerminalRun::pump(int timeout_ms) {
  pollfd fds[2] = {{terminal_, POLLIN, 0}, {err_, POLLIN, 0}};
  if (::poll(fds, 2, timeout_ms) <= 0) return;
  if (terminal_ >= 0 && (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) &&
      !drain(terminal_, result_.out)) {
    ::close(terminal_);
    terminal_ = -1;
  }
  if (err_ >= 0 && (fds[1].revents & (POLLIN | POLLHUP | POLLERR)) && !drain(err_, result_.err)) {
    ::close(err_);
    err_ = -1;
  }
}

const std::string& TerminalRun::output_after(std::size_t size, std::chrono::milliseconds wait) {
  const Clock::time_point deadline = Clock::now() + wait;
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
  const Clock::time_point deadline = Clock::now() + wait;
  while ((terminal_ >= 0 || err_ >= 0) && Clock::now() < deadline) pump(remaining_ms(deadline));
  int status = 0;
  for (;;) {
    if (pid_ <= 0) break;
    const pid_t done = ::waitpid(pid_, &status, WNOHANG);
    if (done == pid_) break;
    if (Clock::now() >= deadline) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, &status, 0);
      result_.timed_out = true;
      break;
    }
    std::this_thread::sleep_for(kExitPoll);
  }
  pid_ = -1;
  result_.exited = WIFEXITED(status);
  result_.status = result_.exited ? WEXITSTATUS(status) : -1;
  return result_;
}

}  // namespace plyrupt::test
