// The course of a whole run: a run writes only the result file of its own
// analysis, cuts a longer old one to the new report, takes the strengths
// from "maxstrs.txt" when asked and rewrites it in the record form, and ends
// at the closing pause whatever is typed there, or when input ends there.
#include <gtest/gtest.h>

#include <filesystem>

#include "dialogue_script.h"
#include "envelope_check.h"
#include "expected_text.h"
#include "line_match.h"
#include "program_run.h"
#include "temp_folder.h"

namespace plyrupt::test {
namespace {

namespace fs = std::filesystem;

const ResultFields kStrengthsAtZero = {"0.150000E+04", "0.120000E+04", "0.400000E+02",
                                       "0.200000E+03", "0.700000E+02", "0.700000E+02"};

// Analysis 1, maximum stress at 0 degrees: results the strengths themselves.
Script single_angle_session() {
  return reference_strengths_typed() + single_angle_choice("0", "   0.0") + criterion_choice(1) +
         shows(single_angle_console("   0.0", kStrengthsAtZero)) + ask(closing_pause(), "");
}

Script envelope_session() {
  return reference_strengths_typed() + envelope_choice(1) + criterion_choice(1) +
         shows(envelope_saved()) + ask(closing_pause(), "");
}

const EnvelopeExpectation kUniaxialMaximumStress{1, 1, 0.0f, 0.0f, envelope_header(1), {}};

std::string many_lines(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += " AN OLDER REPORT LINE " + std::to_string(i) + "\r\n";
  return text;
}

// Sets a file's modification time an hour back, so that any rewrite shows.
fs::file_time_type age(const std::string& path) {
  const fs::file_time_type old = fs::last_write_time(path) - std::chrono::hours(1);
  fs::last_write_time(path, old);
  return old;
}

TEST(RunFlow, AnalysisOneLeavesAnOldEnvelopeFileUntouched) {
  TempFolder folder;
  const std::string envelope = folder.file("Envelop.txt");
  write_file(envelope, many_lines(3));
  const fs::file_time_type written = age(envelope);

  const RunResult run = run_plyrupt_program({folder.path(), single_angle_session().typed_text()});

  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(read_file(envelope), many_lines(3));
  EXPECT_EQ(fs::last_write_time(envelope), written);
  EXPECT_TRUE(fs::exists(folder.file("Answer.txt")));
}

TEST(RunFlow, AnalysisTwoLeavesAnOldAnswerFileUntouched) {
  TempFolder folder;
  const std::string answer = folder.file("Answer.txt");
  write_file(answer, many_lines(3));
  const fs::file_time_type written = age(answer);

  const RunResult run = run_plyrupt_program({folder.path(), envelope_session().typed_text()});

  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(read_file(answer), many_lines(3));
  EXPECT_EQ(fs::last_write_time(answer), written);
  EXPECT_TRUE(fs::exists(folder.file("Envelop.txt")));
}

TEST(RunFlow, LongerOldResultFilesAreCutToTheNewOnes) {
  TempFolder folder;
  write_file(folder.file("Answer.txt"), many_lines(40));
  write_file(folder.file("Envelop.txt"), many_lines(500));

  ASSERT_EQ(run_plyrupt_program({folder.path(), single_angle_session().typed_text()}).status, 0);
  ASSERT_EQ(run_plyrupt_program({folder.path(), envelope_session().typed_text()}).status, 0);

  EXPECT_TRUE(lines_match(answer_file("   0.0", 1, kReferenceFields, kStrengthsAtZero),
                          read_file(folder.file("Answer.txt")).value_or("")));
  EXPECT_TRUE(envelope_file_matches(read_file(folder.file("Envelop.txt")).value_or(""),
                                    kUniaxialMaximumStress));
}

// A strength file typed by hand with commas is read, shown, and rewritten
// as the record once the user confirms it.
TEST(RunFlow, StrengthsFromTheFileAreShownConfirmedAndRewritten) {
  TempFolder folder;
  write_file(folder.file("maxstrs.txt"), "1500,1200,40,200,70\n");
  const Script session = ask(source_question(), "S") + confirm_strengths(kReferenceFields) +
                         single_angle_choice("0", "   0.0") + criterion_choice(1) +
                         shows(single_angle_console("   0.0", kStrengthsAtZero)) +
                         ask(closing_pause(), "");

  const RunResult run = run_plyrupt_program({folder.path(), session.typed_text()});

  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(lines_match(banner() + session.shown(), run.out));
  EXPECT_EQ(read_file(folder.file("maxstrs.txt")), kReferenceRecord + "\r\n");
}

// A strength file far longer than the record: its record first, then an
// older record with other strengths and notes, 298 bytes in all. The
// free-form read takes the first five values; the save rewrites the record
// and cuts everything that followed, leaving exactly its 77 bytes.
TEST(RunFlow, ALongerStrengthFileIsCutToTheRecord) {
  TempFolder folder;
  std::string longer = kReferenceRecord + "\r\n";
  longer += "   1062.000       610.0000       31.00000       118.0000       72.00000    \r\n";
  for (int note = 0; note < 3; ++note)
    longer += "an older set kept below the record, never read\r\n";
  ASSERT_EQ(longer.size(), 298U);
  write_file(folder.file("maxstrs.txt"), longer);
  const Script session = ask(source_question(), "S") + confirm_strengths(kReferenceFields) +
                         single_angle_choice("0", "   0.0") + criterion_choice(1) +
                         shows(single_angle_console("   0.0", kStrengthsAtZero)) +
                         ask(closing_pause(), "");

  const RunResult run = run_plyrupt_program({folder.path(), session.typed_text()});

  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(lines_match(banner() + session.shown(), run.out));
  EXPECT_EQ(read_file(folder.file("maxstrs.txt")), kReferenceRecord + "\r\n");
  EXPECT_TRUE(lines_match(answer_file("   0.0", 1, kReferenceFields, kStrengthsAtZero),
                          read_file(folder.file("Answer.txt")).value_or("")));
}

// Whatever reaches the closing pause (an empty line, text, several lines,
// or the end of input) ends the run with status 0 and nothing more written.
TEST(RunFlow, TheClosingPauseEndsTheRunWhateverComes) {
  const Script dialogue =
      reference_strengths_typed() + single_angle_choice("0", "   0.0") + criterion_choice(1);
  const Lines console = banner() + dialogue.shown() +
                        single_angle_console("   0.0", kStrengthsAtZero) + closing_pause();
  const struct {
    const char* what;
    std::string at_pause;
  } kAnswers[] = {
      {"an empty line", "\n"},
      {"a line of text", "SIGA\n"},
      {"several lines", "1\n2\nS\n"},
      {"the end of input", ""},
  };
  for (const auto& answer : kAnswers) {
    SCOPED_TRACE(answer.what);
    TempFolder folder;
    const RunResult run =
        run_plyrupt_program({folder.path(), dialogue.typed_text() + answer.at_pause});
    ASSERT_FALSE(run.timed_out);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(lines_match(console, run.out));
  }
}

}  // namespace
}  // namespace plyrupt::test
