#include "textio/system/fatal.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace plyrupt {
namespace {

// The report of the innermost entry point now running (used only where there
// are no exceptions).
const FatalReport* current_report = nullptr;

}  // namespace

int FatalReport::report(std::string_view what, int system_error) const {
  if (broken_pipe_status != 0 && system_error == EPIPE) return broken_pipe_status;
  error << program << ": " << what << '\n';
  error.flush();
  return status;
}

FatalReportScope::FatalReportScope(const FatalReport& report) : previous_(current_report) {
  current_report = &report;
}

FatalReportScope::~FatalReportScope() { current_report = previous_; }

void raise_fatal(const std::string& what, int system_error) {
#if defined(__cpp_exceptions)
  throw Fatal(what, system_error);
#else
  // The entry point's report, then the exit it would make: std::exit flushes
  // the standard streams as a return from main() does. A failure outside any
  // entry point ends the program as an uncaught exception would.
  if (current_report == nullptr) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
  }
  std::exit(current_report->report(what, system_error));
#endif
}

}  // namespace plyrupt
