// A failure that ends the run: a line that cannot be written, a file that
// cannot be opened, read or closed, console input that has ended for good.
// It is raised with raise_fatal() and travels to the run's single entry
// point, run_reporting_fatal(), which writes "<program>: <what>" on the
// run's error stream and ends with the program's failure status. Nothing
// else handles it.
//
// Where C++ has exceptions, raising throws Fatal and the entry point catches
// it. A WebAssembly build has none: there raising writes the entry point's
// line itself and exits the process with the entry point's status, so the
// program ends with the same diagnostic and status either way.
#pragma once

#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace plyrupt {

struct Fatal : std::runtime_error {
  // `what` names the condition and the destination or file, for example
  // "standard output: No space left on device"; `system_error` is the
  // system's error number behind it, 0 when the system reported nothing.
  explicit Fatal(const std::string& what, int system_error = 0)
      : std::runtime_error(what), system_error_(system_error) {}

  int system_error() const { return system_error_; }

 private:
  int system_error_;
};

// Ends the run with the failure `what` (see above); `system_error` is the
// system's error number behind it, 0 for none.
[[noreturn]] void raise_fatal(const std::string& what, int system_error = 0);

// What an entry point does with a fatal failure: writes "<program>: <what>"
// and a newline on `error`, flushes it, and gives `status`. Where
// `broken_pipe_status` is not 0, a failure that is a closed pipe (EPIPE: a
// reader such as `| head -1` that wanted no more) gives that status instead,
// without a message.
struct FatalReport {
  std::ostream& error;
  std::string_view program;
  int status;
  int broken_pipe_status = 0;

  int report(std::string_view what, int system_error) const;
};

// Makes `report` the one that raise_fatal() uses while it lives, where there
// are no exceptions to carry the failure to the entry point.
class FatalReportScope {
 public:
  explicit FatalReportScope(const FatalReport& report);
  ~FatalReportScope();
  FatalReportScope(const FatalReportScope&) = delete;
  FatalReportScope& operator=(const FatalReportScope&) = delete;

 private:
  const FatalReport* previous_;
};

// A program's entry point: runs `body` and gives the exit status it returns;
// a fatal failure raised inside ends it with `report`.
template <typename Body>
int run_reporting_fatal(const FatalReport& report, Body&& body) {
#if defined(__cpp_exceptions)
  try {
    return body();
  } catch (const Fatal& failure) {
    return report.report(failure.what(), failure.system_error());
  }
#else
  const FatalReportScope scope(report);
  return body();
#endif
}

}  // namespace plyrupt
