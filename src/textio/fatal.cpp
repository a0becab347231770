#include "textio/fatal.h"

#include <cstdio>
#include <cstdlib>

namespace plyrupt {
namespace {

// The report of the innermost entry point now running (used only where there
// are no exceptions).
const FatalReport* current_report = nullptr;

}  // namespace

int FatalReport::report(std::string_view what) const {
  error << program << ": " << what << '\n';
  error.flush();
  return status;
}

FatalReportScope::FatalReportScope(const FatalReport& report) : previous_(current_report) {
  current_report = &report;
}

FatalReportScope::~FatalReportScope() { current_report = previous_; }

void raise_fatal(const std::string& what) {
#if defined(__cpp_exceptions)
  throw Fatal(what);
#else
  // The entry point's report, then the exit it would make: std::exit flushes
  // the standard streams as a return from main() does. A failure outside any
  // entry point ends the program as an uncaught exception would.
  if (current_report == nullptr) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
  }
  std::exit(current_report->report(what));
#endif
}

}  // namespace plyrupt
