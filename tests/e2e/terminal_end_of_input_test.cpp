// The end of input as a user at a terminal gives it, with the terminal's own
// end-of-file key (Ctrl-D). Once at a number question it is an unreadable
// answer: the error block, the question again, and the program waits for the
// user to go on. Twice in a row it ends the run with the diagnostic and
// status 1; at a yes/no question it ends the run at once; at the closing
// pause it ends the run normally. The key in the middle of a line hands over
// what was typed so far, and the line typed after it completes the same
// answer. While the closing pause waits, the result file is whole and the
// program no longer holds it open. Each answer is typed only once everything
// before it has shown, so a program that ends or stalls where it should wait
// fails the comparison.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "dialogue_script.h"
#include "envelope_check.h"
#include "expected_text.h"
#include "line_match.h"
#include "temp_folder.h"
#include "terminal_run.h"

namespace plyrupt::test {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::milliseconds kShowWait{10000};

const std::string kEndOfInputDiagnostic = "plyrupt: standard input: end-of-file during read\n";

// Maximum stress at 0 degrees: the results are the strengths themselves.
const ResultFields kStrengthsAtZero = {"0.150000E+04", "0.120000E+04", "0.400000E+02",
                                       "0.200000E+03", "0.700000E+02", "0.700000E+02"};

// --- A session at the terminal: blocks shown, keys typed, the end-of-file key ---

struct Step {
  enum class Kind { kShows, kTypes, kEndOfFile } kind;
  std::string bytes;  // the block's bytes, or the keys typed
};

using Session = std::vector<Step>;

Session operator+(Session first, const Session& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// A stretch of dialogue: each typed line followed by Enter.
Session keys(const Script& script) {
  Session session;
  for (const ScriptStep& step : script.steps) {
    if (step.typed) {
      session.push_back({Step::Kind::kTypes, step.lines.front() + "\n"});
    } else {
      session.push_back({Step::Kind::kShows, joined(step.lines)});
    }
  }
  return session;
}

// Keys typed as they are, with no Enter.
Session keys(const std::string& typed) { return {{Step::Kind::kTypes, typed}}; }

Session end_of_file() { return {{Step::Kind::kEndOfFile, ""}}; }

// Plays `session` after the banner: before each key the test waits until all
// that the program must show before it has arrived, and compares it; at the
// end it waits for the last blocks. `expected` receives the whole output.
::testing::AssertionResult play(TerminalRun& run, const Session& session, std::string& expected) {
  expected = joined(banner());
  for (const Step& step : session) {
    if (step.kind == Step::Kind::kShows) {
      expected += step.bytes;
      continue;
    }
    const std::string& arrived = run.output_after(expected.size(), kShowWait);
    if (arrived != expected) {
      return ::testing::AssertionFailure()
             << "before "
             << (step.kind == Step::Kind::kTypes ? "typing \"" + step.bytes + "\""
                                                 : std::string("the end-of-file key"))
             << ", the terminal showed\n"
             << arrived << "\ninstead of\n"
             << expected;
    }
    if (step.kind == Step::Kind::kTypes) {
      run.type(step.bytes);
    } else {
      run.press_end_of_file();
    }
  }
  const std::string& arrived = run.output_after(expected.size(), kShowWait);
  if (arrived != expected) {
    return ::testing::AssertionFailure() << "the terminal showed\n"
                                         << arrived << "\ninstead of\n"
                                         << expected;
  }
  return ::testing::AssertionSuccess();
}

// --- Pieces of the dialogue ---

Script strengths_typed() {
  return keyboard_strengths("1500 1200", "40 200", "70") + confirm_strengths(kReferenceFields);
}

// From the analysis menu to the closing pause, analysis 1 at 0 degrees with
// maximum stress; the pause is shown, not yet answered.
Script single_angle_to_pause() {
  return single_angle_choice("0", "   0.0") + criterion_choice(1) +
         shows(single_angle_console("   0.0", kStrengthsAtZero)) + shows(closing_pause());
}

// From the criterion menu to the closing pause, analysis 2 with maximum stress.
Script envelope_to_pause() {
  return criterion_choice(1) + shows(envelope_saved()) + shows(closing_pause());
}

// The result files a finished run must leave: "Answer.txt" of analysis 1 at
// 0 degrees, or "Envelop.txt" as `envelope` says; and the typed strengths'
// record in "maxstrs.txt".
struct ResultFiles {
  std::optional<EnvelopeExpectation> envelope;  // none: analysis 1
};

// Hand-worked rows of maximum stress at 90 and 0 degrees. Type 1 loads the
// fibres alone at 0 degrees and the transverse direction alone at 90. Type 4
// with k = 0.5 at 0 degrees: SIG22 = 0.5 SIG11, so F+ = min(1500, 40/0.5) =
// 80 and F- = min(1200, 200/0.5) = 400. Type 5 with k1 = 0.5, k2 = -0.25 at
// 0 degrees adds |TAU12| = 0.25 SIG11: F+ = min(1500, 80, 70/0.25) = 80 and
// F- = min(1200, 400, 280) = 280.
const ResultFiles kAnswerFile{};
const ResultFiles kUniaxialEnvelope{EnvelopeExpectation{
    1, 1, 0.0f, 0.0f, envelope_header(1), {{1, 40.0, 200.0}, {181, 1500.0, 1200.0}}}};
const ResultFiles kBiaxialEnvelope{
    EnvelopeExpectation{4, 1, 0.5f, 0.0f, envelope_header(4, " 0.500"), {{181, 80.0, 400.0}}}};
const ResultFiles kPlaneStressEnvelope{EnvelopeExpectation{
    5, 1, 0.5f, -0.25f, envelope_header(5, " 0.500", "-0.250"), {{181, 80.0, 280.0}}}};

void expect_result_files(const TempFolder& folder, const ResultFiles& files) {
  if (files.envelope) {
    EXPECT_FALSE(fs::exists(folder.file("Answer.txt")));
    EXPECT_TRUE(
        envelope_file_matches(read_file(folder.file("Envelop.txt")).value_or(""), *files.envelope));
  } else {
    EXPECT_FALSE(fs::exists(folder.file("Envelop.txt")));
    EXPECT_TRUE(lines_match(answer_file("   0.0", 1, kReferenceFields, kStrengthsAtZero),
                            read_file(folder.file("Answer.txt")).value_or("")));
  }
  EXPECT_EQ(read_file(folder.file("maxstrs.txt")),
            "   1500.000       1200.000       40.00000       200.0000       70.00000    \r\n");
}

// --- The cases ---

struct SessionCase {
  const char* name;
  Session session;  // up to the point where the run ends, or to the closing pause
  ResultFiles files{};
};

void PrintTo(const SessionCase& c, std::ostream* out) { *out << c.name; }

// Plays a session that reaches the closing pause, answers it with Enter and
// checks a normal end and the result files.
void expect_complete_run(const SessionCase& c) {
  TempFolder folder;
  TerminalRun run(folder.path());
  ASSERT_EQ(run.start_error(), "");
  std::string expected;
  ASSERT_TRUE(play(run, c.session, expected));
  run.type("\n");
  const RunResult end = run.finish(kShowWait);
  ASSERT_FALSE(end.timed_out);
  EXPECT_EQ(end.status, 0);
  EXPECT_EQ(end.err, "");
  EXPECT_EQ(end.out, expected);
  expect_result_files(folder, c.files);
}

// Once at each number question: the error block and the question again, then
// the user finishes the run.
class EndOfFileOnce : public ::testing::TestWithParam<SessionCase> {};

TEST_P(EndOfFileOnce, ShowsTheErrorAsksAgainAndTheRunGoesOn) { expect_complete_run(GetParam()); }

const Script kToStrengths = ask(source_question(), "N");
const Script kToAnalysis = kToStrengths + strengths_typed();
const Script kToEnvelopeMenu = kToAnalysis + ask(analysis_menu(), "2");

INSTANTIATE_TEST_SUITE_P(
    TerminalEndOfInput, EndOfFileOnce,
    ::testing::Values(
        SessionCase{"TwoStrengthQuestion",
                    keys(kToStrengths + shows(sig11_prompt())) + end_of_file() +
                        keys(shows(entry_error()) + strengths_typed() + single_angle_to_pause()),
                    kAnswerFile},
        // An unreadable shear strength starts the entry again with SIG11.
        SessionCase{"ShearStrengthQuestion",
                    keys(kToStrengths + ask(sig11_prompt(), "1500 1200") +
                         ask(sig22_prompt(), "40 200") + shows(tau12_prompt())) +
                        end_of_file() +
                        keys(shows(entry_error()) + strengths_typed() + single_angle_to_pause()),
                    kAnswerFile},
        SessionCase{"AnalysisMenu",
                    keys(kToAnalysis + shows(analysis_menu())) + end_of_file() +
                        keys(shows(analysis_error()) + single_angle_to_pause()),
                    kAnswerFile},
        SessionCase{
            "FibreAngle",
            keys(kToAnalysis + ask(analysis_menu(), "1") + shows(angle_prompt())) + end_of_file() +
                keys(shows(angle_error()) + ask(angle_prompt(), "0") + shows(angle_echo("   0.0")) +
                     ask(confirmation(), "S") + criterion_choice(1) +
                     shows(single_angle_console("   0.0", kStrengthsAtZero)) +
                     shows(closing_pause())),
            kAnswerFile},
        SessionCase{
            "EnvelopeMenu",
            keys(kToEnvelopeMenu + shows(envelope_menu())) + end_of_file() +
                keys(shows(envelope_error()) + ask(envelope_menu(), "1") + envelope_to_pause()),
            kUniaxialEnvelope},
        // An unreadable ratio brings back the envelope menu.
        SessionCase{"RatioK",
                    keys(kToEnvelopeMenu + ask(envelope_menu(), "4") + shows(k_prompt())) +
                        end_of_file() +
                        keys(shows(ratio_error()) + ask(envelope_menu(), "4") +
                             ask(k_prompt(), "0.5") + envelope_to_pause()),
                    kBiaxialEnvelope},
        SessionCase{
            "RatioK1",
            keys(kToEnvelopeMenu + ask(envelope_menu(), "5") + shows(k1_prompt())) + end_of_file() +
                keys(shows(ratio_error()) + ask(envelope_menu(), "5") + ask(k1_prompt(), "0.5") +
                     ask(k2_prompt(), "-0.25") + envelope_to_pause()),
            kPlaneStressEnvelope},
        SessionCase{
            "RatioK2",
            keys(kToEnvelopeMenu + ask(envelope_menu(), "5") + ask(k1_prompt(), "0.5") +
                 shows(k2_prompt())) +
                end_of_file() +
                keys(shows(shear_ratio_error()) + ask(envelope_menu(), "5") +
                     ask(k1_prompt(), "0.5") + ask(k2_prompt(), "-0.25") + envelope_to_pause()),
            kPlaneStressEnvelope},
        SessionCase{"CriterionMenu",
                    keys(kToEnvelopeMenu + ask(envelope_menu(), "1") + shows(criterion_menu())) +
                        end_of_file() + keys(shows(criterion_error()) + envelope_to_pause()),
                    kUniaxialEnvelope}),
    [](const ::testing::TestParamInfo<SessionCase>& info) { return std::string(info.param.name); });

// A line typed in two pieces with the end-of-file key between them is one
// answer: the pieces joined give 1500 and 1200, and the run goes straight on
// to the SIG22 question. Had the first piece counted as a line of its own,
// "1500 12" would give SIG11(-) = 12, and "15" would leave the pair unread
// before "00 1200" gave SIG11(-) = 0, a value error.
class LineInTwoPieces : public ::testing::TestWithParam<SessionCase> {};

TEST_P(LineInTwoPieces, IsOneAnswer) { expect_complete_run(GetParam()); }

Session sig11_in_two_pieces(const std::string& first, const std::string& rest) {
  return keys(kToStrengths + shows(sig11_prompt())) + keys(first) + end_of_file() + keys(rest) +
         keys(ask(sig22_prompt(), "40 200") + ask(tau12_prompt(), "70") +
              confirm_strengths(kReferenceFields) + single_angle_to_pause());
}

INSTANTIATE_TEST_SUITE_P(
    TerminalEndOfInput, LineInTwoPieces,
    ::testing::Values(SessionCase{"AfterABlank", sig11_in_two_pieces("1500 ", "1200\n")},
                      SessionCase{"InsideTheSecondNumber", sig11_in_two_pieces("1500 12", "00\n")},
                      SessionCase{"InsideTheFirstNumber", sig11_in_two_pieces("15", "00 1200\n")}),
    [](const ::testing::TestParamInfo<SessionCase>& info) { return std::string(info.param.name); });

// Sessions that end the run with the end-of-input diagnostic: the key twice
// in a row at free-form reads, or once at a yes/no question.
class EndOfFileEndsTheRun : public ::testing::TestWithParam<SessionCase> {};

TEST_P(EndOfFileEndsTheRun, WithTheDiagnosticAndStatusOne) {
  TempFolder folder;
  TerminalRun run(folder.path());
  ASSERT_EQ(run.start_error(), "");
  std::string expected;
  ASSERT_TRUE(play(run, GetParam().session, expected));
  const RunResult end = run.finish(kShowWait);
  ASSERT_FALSE(end.timed_out);
  ASSERT_TRUE(end.exited) << "ended by a signal";
  EXPECT_EQ(end.status, 1);
  EXPECT_EQ(end.err, kEndOfInputDiagnostic);
  EXPECT_EQ(end.out, expected);  // nothing more after the last question
}

INSTANTIATE_TEST_SUITE_P(
    TerminalEndOfInput, EndOfFileEndsTheRun,
    ::testing::Values(
        SessionCase{"TwiceAtTheTwoStrengthQuestion",
                    keys(kToStrengths + shows(sig11_prompt())) + end_of_file() +
                        keys(shows(entry_error()) + shows(sig11_prompt())) + end_of_file()},
        SessionCase{"TwiceAtTheFibreAngle",
                    keys(kToAnalysis + ask(analysis_menu(), "1") + shows(angle_prompt())) +
                        end_of_file() + keys(shows(angle_error()) + shows(angle_prompt())) +
                        end_of_file()},
        // In a row across two questions: the ratio, then the envelope menu it
        // brings back.
        SessionCase{"AtTheRatioThenAtTheEnvelopeMenu",
                    keys(kToEnvelopeMenu + ask(envelope_menu(), "4") + shows(k_prompt())) +
                        end_of_file() + keys(shows(ratio_error()) + shows(envelope_menu())) +
                        end_of_file()},
        SessionCase{"AtTheFileQuestion", keys(shows(source_question())) + end_of_file()},
        SessionCase{"AtTheStrengthsConfirmation",
                    keys(kToStrengths + keyboard_strengths("1500 1200", "40 200", "70") +
                         shows(strengths_display(kReferenceFields)) + shows(confirmation())) +
                        end_of_file()},
        SessionCase{"AtTheAngleConfirmation",
                    keys(kToAnalysis + ask(analysis_menu(), "1") + ask(angle_prompt(), "0") +
                         shows(angle_echo("   0.0")) + shows(confirmation())) +
                        end_of_file()}),
    [](const ::testing::TestParamInfo<SessionCase>& info) { return std::string(info.param.name); });

TEST(TerminalEndOfInput, AtTheClosingPauseEndsTheRunNormally) {
  TempFolder folder;
  TerminalRun run(folder.path());
  ASSERT_EQ(run.start_error(), "");
  std::string expected;
  ASSERT_TRUE(play(run, keys(kToAnalysis + single_angle_to_pause()) + end_of_file(), expected));
  const RunResult end = run.finish(kShowWait);
  ASSERT_FALSE(end.timed_out);
  EXPECT_EQ(end.status, 0);
  EXPECT_EQ(end.err, "");
  EXPECT_EQ(end.out, expected);
  expect_result_files(folder, kAnswerFile);
}

// Whether the process `pid` holds a descriptor open on the file at `path`.
// The listing must show the process's descriptors at all (its terminal
// among them), or the answer would mean nothing.
bool holds_open(pid_t pid, const std::string& path) {
  std::error_code error;
  const fs::path file = fs::canonical(path, error);
  EXPECT_FALSE(error) << path << ": " << error.message();
  int descriptors = 0;
  bool held = false;
  for (const fs::directory_entry& entry :
       fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
    ++descriptors;
    std::error_code ignored;
    if (fs::read_symlink(entry.path(), ignored) == file) held = true;
  }
  EXPECT_FALSE(error) << "cannot list the descriptors of process " << pid << ": "
                      << error.message();
  EXPECT_GE(descriptors, 3) << "process " << pid;
  return held;
}

// While the closing pause waits for the user, the result file is whole and
// closed: another program can take it at once.
TEST(TerminalEndOfInput, TheResultFileIsWholeAndClosedWhileTheClosingPauseWaits) {
  const SessionCase kCases[] = {
      {"analysis 1", keys(kToAnalysis + single_angle_to_pause()), kAnswerFile},
      {"analysis 2", keys(kToEnvelopeMenu + ask(envelope_menu(), "1") + envelope_to_pause()),
       kUniaxialEnvelope},
  };
  for (const SessionCase& c : kCases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    TerminalRun run(folder.path());
    ASSERT_EQ(run.start_error(), "");
    std::string expected;
    ASSERT_TRUE(play(run, c.session, expected));

    expect_result_files(folder, c.files);
    const std::string result = folder.file(c.files.envelope ? "Envelop.txt" : "Answer.txt");
    EXPECT_FALSE(holds_open(run.pid(), result));
    EXPECT_FALSE(holds_open(run.pid(), folder.file("maxstrs.txt")));

    run.type("\n");
    const RunResult end = run.finish(kShowWait);
    ASSERT_FALSE(end.timed_out);
    EXPECT_EQ(end.status, 0);
  }
}

}  // namespace
}  // namespace plyrupt::test
