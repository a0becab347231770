// Every question must be on the console before the program waits for its
// answer. The test reads the program's standard output through a pipe and
// types each answer only once everything up to the question has arrived; a
// program that held its output back would leave the test waiting for it
// until the deadline, and fail.
#include <gtest/gtest.h>

#include "dialogue_script.h"
#include "expected_text.h"
#include "program_run.h"
#include "temp_folder.h"

namespace plyrupt::test {
namespace {

constexpr std::chrono::milliseconds kPromptWait{10000};

TEST(PromptArrival, EachQuestionArrivesBeforeItsAnswerIsTyped) {
  const ResultFields at_zero = {"0.150000E+04", "0.120000E+04", "0.400000E+02",
                                "0.200000E+03", "0.700000E+02", "0.700000E+02"};
  const Script session = shows(banner()) + ask(source_question(), "x") + shows(answer_error()) +
                         ask(source_question(), "N") +
                         keyboard_strengths("1500 1200", "40 200", "70") +
                         confirm_strengths(kReferenceFields) + single_angle_choice("0", "   0.0") +
                         criterion_choice(1) + shows(single_angle_console("   0.0", at_zero)) +
                         ask(closing_pause(), "");
  TempFolder folder;
  InteractiveRun run(folder.path());

  std::string expected;
  for (const ScriptStep& step : session.steps) {
    if (!step.typed) {
      expected += joined(step.lines);
      continue;
    }
    const std::string& arrived = run.output_after(expected.size(), kPromptWait);
    ASSERT_EQ(arrived, expected) << "before typing \"" << step.lines.front() << "\"";
    run.type(step.lines.front());
  }
  const RunResult end = run.finish(kPromptWait);
  ASSERT_FALSE(end.timed_out);
  EXPECT_EQ(end.status, 0);
  EXPECT_EQ(end.out, expected);
  EXPECT_EQ(end.err, "");
}

}  // namespace
}  // namespace plyrupt::test
