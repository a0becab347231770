// plyrupt-calc --loads keeps its memory whatever the length of the table:
// about two million generated rows are piped into the built program while
// its output is read away, and its peak resident size, as the system
// counts it for the ended child (wait4's ru_maxrss), must stay within a
// fixed margin of the peak of a run of a thousand rows. Under the
// sanitizers, whose bookkeeping is slower, the long run has fewer rows,
// and the freed memory they hold back for checking is kept small.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

namespace plyrupt::test {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr long kLongRun = 200000;
#else
constexpr long kLongRun = 2000000;
#endif
constexpr long kShortRun = 1000;
// What the long run may take beyond the short one's peak.
constexpr long kMarginKiB = 16 * 1024;

struct StreamedRun {
  int status = -1;
  long max_rss_kib = 0;
  long output_lines = 0;
  std::string err;
};

// The row `i` of the generated table: an id, a quoted note with a comma,
// and a load that changes from row to row.
void append_row(std::string& into, long i) {
  into += std::to_string(i);
  into += ",\"row, ";
  into += std::to_string(i % 97);
  into += "\",";
  into += std::to_string(i % 13 + 1);
  into += ",-";
  into += std::to_string(i % 7);
  into += ".5,";
  into += std::to_string(i % 5);
  into += "\n";
}

void set_nonblocking(int fd) { ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK); }

// Runs plyrupt-calc --loads - on `rows` generated rows, writing them as it
// reads its output, so neither side waits on a full pipe.
StreamedRun run_streamed(long rows) {
  int in[2];
  int out[2];
  int err[2];
  if (::pipe(in) != 0 || ::pipe(out) != 0 || ::pipe(err) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(in[0], 0);
    ::dup2(out[1], 1);
    ::dup2(err[1], 2);
    for (const int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) ::close(fd);
#if defined(__SANITIZE_ADDRESS__)
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string options = std::string(asan ? asan : "") + ":quarantine_size_mb=4";
    ::setenv("ASAN_OPTIONS", options.c_str(), 1);
#endif
    ::signal(SIGPIPE, SIG_DFL);
    const char* const argv[] = {PLYRUPT_CALC_BINARY,
                                "--layup",
                                "[0/45/-45/90]s",
                                "--material",
                                "t300-5208",
                                "--ply-thickness",
                                "0.125",
                                "--criterion",
                                "tsai-wu",
                                "--loads",
                                "-",
                                nullptr};
    ::execv(argv[0], const_cast<char* const*>(argv));
    ::_exit(127);
  }
  ::close(in[0]);
  ::close(out[1]);
  ::close(err[1]);
  int to_child = in[1];
  int from_child = out[0];
  int errors = err[0];
  set_nonblocking(to_child);
  StreamedRun run;
  std::string pending = "id,note,nx,ny,mxy\n";
  long next_row = 0;
  std::vector<char> buffer(1 << 16);
  while (from_child >= 0 || errors >= 0) {
    while (to_child >= 0 && pending.size() < (1 << 16) && next_row < rows) {
      append_row(pending, next_row++);
    }
    if (to_child >= 0 && pending.empty()) {
      ::close(to_child);
      to_child = -1;
    }
    pollfd fds[3] = {{to_child, POLLOUT, 0}, {from_child, POLLIN, 0}, {errors, POLLIN, 0}};
    if (::poll(fds, 3, 60000) <= 0) break;
    if (to_child >= 0 && (fds[0].revents & (POLLOUT | POLLERR))) {
      const ssize_t n = ::write(to_child, pending.data(), pending.size());
      if (n > 0) {
        pending.erase(0, static_cast<std::size_t>(n));
      } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
        ::close(to_child);
        to_child = -1;
      }
    }
    if (from_child >= 0 && (fds[1].revents & (POLLIN | POLLHUP))) {
      const ssize_t n = ::read(from_child, buffer.data(), buffer.size());
      for (ssize_t i = 0; i < n; ++i)
        run.output_lines += buffer[static_cast<std::size_t>(i)] == '\n';
      if (n == 0) {
        ::close(from_child);
        from_child = -1;
      }
    }
    if (errors >= 0 && (fds[2].revents & (POLLIN | POLLHUP))) {
      const ssize_t n = ::read(errors, buffer.data(), buffer.size());
      if (n > 0) run.err.append(buffer.data(), static_cast<std::size_t>(n));
      if (n == 0) {
        ::close(errors);
        errors = -1;
      }
    }
  }
  for (const int fd : {to_child, from_child, errors}) {
    if (fd >= 0) ::close(fd);
  }
  int status = 0;
  rusage usage{};
  if (::wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status)) {
    run.status = WEXITSTATUS(status);
  }
  run.max_rss_kib = usage.ru_maxrss;
  return run;
}

TEST(CalcLoadsMemory, TwoMillionRowsInTheMemoryOfAThousand) {
  const StreamedRun short_run = run_streamed(kShortRun);
  ASSERT_EQ(short_run.status, 0) << short_run.err;
  EXPECT_EQ(short_run.output_lines, 1 + kShortRun);
  const StreamedRun long_run = run_streamed(kLongRun);
  ASSERT_EQ(long_run.status, 0) << long_run.err;
  EXPECT_EQ(long_run.output_lines, 1 + kLongRun);
  EXPECT_LT(long_run.max_rss_kib, short_run.max_rss_kib + kMarginKiB)
      << "peak of " << kShortRun << " rows: " << short_run.max_rss_kib << " KiB; of " << kLongRun
      << ": " << long_run.max_rss_kib << " KiB";
}

}  // namespace
}  // namespace plyrupt::test
