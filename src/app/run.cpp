/*
 * Runs the program once from banner to closing pause, on streams the caller supplies. run_plyrupt
 * wraps them as a Console inside run_reporting_fatal.
 */
#include "app/run.h"

#include <ostream>
#include <string>
#include <variant>

#include "app/banner.h"
#include "app/envelope.h"
#include "app/single_angle.h"
#include "input/dialogue.h"
#include "textio/layout/record_writer.h"
#include "textio/reading/console.h"
#include "textio/system/exit_status.h"
#include "textio/system/fatal.h"

namespace plyrupt {
namespace {

void run_steps(Console& console) {
  write_record(console.out, kBanner);

  const RunRequest request = ask_run_request(console);
  if (std::holds_alternative<SingleAngleRequest>(request.analysis)) {
    run_single_angle_analysis(console.out, request);
  } else {
    // Taken for whatever is not a SingleAngleRequest; the std::get inside then requires an
    // EnvelopeLoad.
    run_envelope_analysis(console.out, request);
  }

  write_record(console.out, kClosingPause);
  std::string ignored;
  // Both the typed text and the call's result are dropped.
  console.in.plain_line(ignored);
}

}  // namespace

int run_plyrupt(std::istream& input, std::ostream& output, std::ostream& error) {
  return run_reporting_fatal({error, "plyrupt", kExitWriteFailure}, [&] {
    ConsoleInput console_in(input);
    ConsoleOutput console_out(output);
    Console console{console_in, console_out};
    run_steps(console);
    // Reached only if run_steps returns normally.
    return kExitSuccess;
  });
}

}  // namespace plyrupt
