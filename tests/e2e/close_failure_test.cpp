// A file whose close fails, as a network file system or a quota reports a
// write it could not keep only then: the run ends with status 1 and the
// file's name and the reason on standard error, and never says the file was
// saved. The close is made to fail for real, in the built program, by a
// library loaded ahead of the C library (tests/support/fail_close.cpp);
// a program that left its files to close silently at exit would report
// success here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "dialogue_script.h"
#include "expected_text.h"
#include "line_match.h"
#include "program_run.h"
#include "temp_folder.h"

namespace plyrupt::test {
namespace {

// The settings that make the close of `file` fail in the run. An
// AddressSanitizer build must be told that a library comes before its
// runtime.
std::vector<std::string> failing_close_of(const std::string& file) {
  const char* sanitizer = std::getenv("ASAN_OPTIONS");
  std::string asan = sanitizer != nullptr ? std::string(sanitizer) + ":" : "";
  return {std::string("LD_PRELOAD=") + PLYRUPT_FAIL_CLOSE_LIBRARY, "PLYRUPT_FAIL_CLOSE=" + file,
          "ASAN_OPTIONS=" + asan + "verify_asan_link_order=0"};
}

void expect_failed_close(const RunResult& run, const std::string& file) {
  ASSERT_FALSE(run.timed_out);
  EXPECT_TRUE(run.exited);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "plyrupt: " + file + ": Input/output error\n");
}

// Tsai-Hill at 30 degrees: the results reach the console before the report
// is complete; the saved message would follow the close.
TEST(CloseFailure, AnswerFileIsNeverSaidToBeSaved) {
  TempFolder folder;
  const ResultFields results = {about(113.60), about(157.94), about(50.652),
                                about(138.35), about(119.15), about(43.819)};
  const Script dialogue =
      reference_strengths_typed() + single_angle_choice("30", "  30.0") + criterion_choice(2);
  RunOptions options{folder.path(), dialogue.typed_text() + "\n"};
  options.environment = failing_close_of("Answer.txt");

  const RunResult run = run_plyrupt_program(options);

  expect_failed_close(run, "Answer.txt");
  EXPECT_TRUE(lines_match(banner() + dialogue.shown() + results_block("  30.0", results), run.out));
}

// The strengths are saved once confirmed, before the analysis is chosen.
TEST(CloseFailure, StrengthFileEndsTheRunBeforeTheAnalysis) {
  TempFolder folder;
  const Script dialogue = reference_strengths_typed();
  RunOptions options{folder.path(), dialogue.typed_text() + "1\n30\nS\n1\n\n"};
  options.environment = failing_close_of("maxstrs.txt");

  const RunResult run = run_plyrupt_program(options);

  expect_failed_close(run, "maxstrs.txt");
  EXPECT_TRUE(lines_match(banner() + dialogue.shown(), run.out));
  EXPECT_FALSE(read_file(folder.file("Answer.txt")).has_value());
}

TEST(CloseFailure, EnvelopeFileIsNeverSaidToBeSaved) {
  TempFolder folder;
  const Script dialogue = reference_strengths_typed() + envelope_choice(1) + criterion_choice(1);
  RunOptions options{folder.path(), dialogue.typed_text() + "\n"};
  options.environment = failing_close_of("Envelop.txt");

  const RunResult run = run_plyrupt_program(options);

  expect_failed_close(run, "Envelop.txt");
  EXPECT_TRUE(lines_match(banner() + dialogue.shown(), run.out));
}

}  // namespace
}  // namespace plyrupt::test
