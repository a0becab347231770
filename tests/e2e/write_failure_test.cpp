// Writes that fail part-way through a file, made real with a file-size limit
// (a full disk or a quota gives the same short write): plyrupt's result file
// and strength file, plyrupt-plot's figure, and a standard output nobody
// reads. Each run ends with status 1 and the file and the reason on standard
// error, never by a signal (but for plyrupt-plot's closed pipe, status 141
// and no word); a result file keeps only the whole lines written
// before the failure, the strength file never holds part of a record, and
// plyrupt-plot leaves no temporary file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "dialogue_script.h"
#include "expected_text.h"
#include "limited_run.h"
#include "line_match.h"
#include "temp_folder.h"

namespace plyrupt::test {
namespace {

namespace fs = std::filesystem;

const std::string kFileTooLarge = std::strerror(EFBIG);

// The run ended by a diagnosed failure: status 1 and exactly `diagnostic`.
void expect_diagnosed(const LimitedRunResult& run, const std::string& diagnostic) {
  ASSERT_FALSE(run.timed_out) << "the run did not end";
  EXPECT_TRUE(run.exited) << "killed by signal " << run.signal << " (" << strsignal(run.signal)
                          << ")";
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, diagnostic);
}

Lines first_lines(const Lines& lines, std::size_t count) {
  return Lines(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(count));
}

LimitedRunResult run_plyrupt_limited(const std::string& folder, const std::string& input,
                                     rlim_t limit) {
  return run_with_file_size_limit({{PLYRUPT_BINARY}, folder, input, limit});
}

// How far a limit lets a result file go: the whole lines before the one it
// falls in (or the one it ends), and the bytes they take with their CR LF.
struct Cut {
  rlim_t limit;
  std::size_t lines;
  std::size_t bytes;
};

// Envelope type 1 (uniaxial SIGxx) with maximum stress, reference ply. The
// header lines are 37, 0, 73, 62, 0, 57, 0, 0, 38 and 35 characters long:
// with CR LF they end at bytes 39, 41, 116, 180, 182, 241, 243, 245, 285 and
// 322. Each data line is 37 characters, 39 bytes: row 1 ends at 361, row 2 at
// 400, row 3 at 439.
// Per unit SIGxx at fibre angle t the ply carries SIG11 = cos^2 t, SIG22 =
// sin^2 t and |TAU12| = sin t cos t, so F+ = min(1500 / cos^2 t, 40 / sin^2 t,
// 70 / (sin t cos t)) and F- the same with 1200 and 200.
// Row 1, 90 degrees: sin^2 t = 1, F+ = 40, F- = 200.
// Row 2, 89.5 degrees: cos t = 0.0087265, sin^2 t = 0.99992385, so
// F+ = 40 / 0.99992385 = 40.00305 and F- = 200 / 0.99992385 = 200.0152; the
// other two ratios are above 8000.
Lines sigxx_maximum_stress_envelope_start() {
  return envelope_title() + Lines{envelope_header(1)} + envelope_criterion(1) +
         envelope_columns(1) +
         Lines{"  90.0  0.400000E+02     -.200000E+03", "  89.5  0.400030E+02     -.200015E+03"};
}

TEST(WriteFailure, EnvelopeFileKeepsTheWholeLinesBeforeTheFailure) {
  const Script dialogue = reference_strengths_typed() + envelope_choice(1) + criterion_choice(1);
  const Cut kCuts[] = {
      {200, 5, 182},   // inside the criterion line
      {361, 11, 361},  // at the end of row 1: nothing of row 2 goes out
      {420, 12, 400},  // inside row 3
  };
  for (const Cut& cut : kCuts) {
    SCOPED_TRACE("file-size limit " + std::to_string(cut.limit));
    TempFolder folder;
    const LimitedRunResult run =
        run_plyrupt_limited(folder.path(), dialogue.typed_text() + "\n", cut.limit);

    expect_diagnosed(run, "plyrupt: Envelop.txt: " + kFileTooLarge + "\n");
    // No saved message: the console ends with the dialogue.
    EXPECT_TRUE(lines_match(banner() + dialogue.shown(), run.out));
    const std::string envelope = read_file(folder.file("Envelop.txt")).value_or("");
    EXPECT_EQ(envelope, joined(first_lines(sigxx_maximum_stress_envelope_start(), cut.lines)));
    EXPECT_EQ(envelope.size(), cut.bytes);
    EXPECT_EQ(read_file(folder.file("maxstrs.txt")), kReferenceRecord + "\r\n");
    EXPECT_EQ(folder_entries(folder.path()),
              (std::vector<std::string>{"Envelop.txt", "maxstrs.txt"}));
  }
}

// Analysis 1 with Tsai-Hill at 30 degrees, reference ply (the worked values
// of the single-angle runs). The report's lines are 44, 0, 53, 73, 33, 0, 0,
// 51, 0, 53, 53, 28, 0, 0, 51, 60, 0, 53, 53, 53, 0 and 0 characters long:
// with CR LF line 2 ends at byte 48, line 3 at 103, line 14 at 416, line 18
// at 588 and line 19 at 643. The results reach the console before the
// report's copy of them is written.
TEST(WriteFailure, AnswerFileKeepsTheWholeLinesBeforeTheFailure) {
  const ResultFields results = {about(113.60), about(157.94), about(50.652),
                                about(138.35), about(119.15), about(43.819)};
  const Script dialogue =
      reference_strengths_typed() + single_angle_choice("30", "  30.0") + criterion_choice(2);
  const struct {
    Cut cut;
    Lines console;  // what the analysis shows before the failure
  } kCases[] = {
      {{100, 2, 48}, {}},                                  // inside the title's third line
      {{416, 14, 416}, results_block("  30.0", results)},  // at the end of the strengths
      {{600, 18, 588}, results_block("  30.0", results)},  // inside the second result line
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE("file-size limit " + std::to_string(c.cut.limit));
    TempFolder folder;
    const LimitedRunResult run =
        run_plyrupt_limited(folder.path(), dialogue.typed_text() + "\n", c.cut.limit);

    expect_diagnosed(run, "plyrupt: Answer.txt: " + kFileTooLarge + "\n");
    EXPECT_TRUE(lines_match(banner() + dialogue.shown() + c.console, run.out));
    const std::string answer = read_file(folder.file("Answer.txt")).value_or("");
    EXPECT_TRUE(lines_match(
        first_lines(answer_file("  30.0", 2, kReferenceFields, results), c.cut.lines), answer));
    EXPECT_EQ(answer.size(), c.cut.bytes);
    EXPECT_EQ(folder_entries(folder.path()),
              (std::vector<std::string>{"Answer.txt", "maxstrs.txt"}));
  }
}

// The new record is 77 bytes. A limit of 40 lets part of it out, and the
// file is left empty; a limit of 0 lets nothing out, and the old record stays.
TEST(WriteFailure, StrengthFileHoldsNoPartOfARecord) {
  const std::string kOldRecord = "1500 1200 40 200 70\r\n";
  const Script typed = reference_strengths_typed();
  const Script from_file = ask(source_question(), "S") + confirm_strengths(kReferenceFields);
  const struct {
    const char* what;
    const char* old_record;  // null: no file before the run
    Script dialogue;
    rlim_t limit;
    std::string after;
  } kCases[] = {
      {"typed, no file before", nullptr, typed, 40, ""},
      {"typed, part of the record out", kOldRecord.c_str(), typed, 40, ""},
      {"typed, nothing out", kOldRecord.c_str(), typed, 0, kOldRecord},
      {"read from the file, part of the record out", kOldRecord.c_str(), from_file, 40, ""},
      {"read from the file, nothing out", kOldRecord.c_str(), from_file, 0, kOldRecord},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    if (c.old_record != nullptr) write_file(folder.file("maxstrs.txt"), c.old_record);
    const LimitedRunResult run =
        run_plyrupt_limited(folder.path(), c.dialogue.typed_text() + "2\n1\n1\n\n", c.limit);

    expect_diagnosed(run, "plyrupt: maxstrs.txt: " + kFileTooLarge + "\n");
    EXPECT_TRUE(lines_match(banner() + c.dialogue.shown(), run.out));
    EXPECT_EQ(read_file(folder.file("maxstrs.txt")), c.after);
    EXPECT_EQ(folder_entries(folder.path()), std::vector<std::string>{"maxstrs.txt"});
  }
}

// The figure of a whole envelope is far longer than 1000 bytes.
TEST(WriteFailure, FigureThatCannotBeWrittenWholeLeavesNoTemporaryFile) {
  const struct {
    const char* what;
    std::vector<std::string> arguments;
    const char* figure;
    const char* earlier;  // the figure already there, or null
  } kCases[] = {
      {"the default figure, none before", {}, "envelope.svg", nullptr},
      {"a named figure over an earlier one",
       {"-o", "figure.svg"},
       "figure.svg",
       "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"/>\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    const Script dialogue = reference_strengths_typed() + envelope_choice(1) + criterion_choice(1);
    ASSERT_EQ(
        run_plyrupt_limited(folder.path(), dialogue.typed_text() + "\n", RLIM_INFINITY).status, 0);
    std::vector<std::string> expected_entries = {"Envelop.txt", "maxstrs.txt"};
    if (c.earlier != nullptr) {
      write_file(folder.file(c.figure), c.earlier);
      expected_entries.push_back(c.figure);
      std::sort(expected_entries.begin(), expected_entries.end());
    }
    std::vector<std::string> command = {PLYRUPT_PLOT_BINARY};
    command.insert(command.end(), c.arguments.begin(), c.arguments.end());

    const LimitedRunResult run = run_with_file_size_limit({command, folder.path(), "", 1000});

    expect_diagnosed(run, std::string("plyrupt-plot: ") + c.figure + ": " + kFileTooLarge + "\n");
    EXPECT_EQ(folder_entries(folder.path()), expected_entries);
    if (c.earlier != nullptr) {
      EXPECT_EQ(read_file(folder.file(c.figure)), c.earlier);
    }
  }
}

// Standard output is a pipe whose reader has gone: the first write fails
// with EPIPE, never a death by SIGPIPE. plyrupt, a dialogue whose user must
// learn that the run did not finish, says so and ends with status 1;
// plyrupt-plot, whose reader stopped reading on purpose (`| head -1`), ends
// silently with 141, the status a shell reports for a broken pipe.
TEST(WriteFailure, StandardOutputOnAClosedPipe) {
  TempFolder folder;
  write_file(folder.file("maxstrs.txt"), kReferenceRecord + "\r\n");
  const Script dialogue = ask(source_question(), "S") + confirm_strengths(kReferenceFields) +
                          envelope_choice(1) + criterion_choice(1);
  ASSERT_EQ(run_plyrupt_limited(folder.path(), dialogue.typed_text() + "\n", RLIM_INFINITY).status,
            0);
  const std::string broken_pipe = std::strerror(EPIPE);
  const struct {
    std::vector<std::string> command;
    int status;
    std::string diagnostic;
  } kCases[] = {
      {{PLYRUPT_BINARY}, 1, "plyrupt: standard output: " + broken_pipe + "\n"},
      {{PLYRUPT_PLOT_BINARY, "-o", "-"}, 141, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.command.front());
    LimitedRunOptions options{c.command, folder.path(), dialogue.typed_text() + "\n"};
    options.output_closed = true;
    const LimitedRunResult run = run_with_file_size_limit(options);
    ASSERT_FALSE(run.timed_out) << "the run did not end";
    EXPECT_TRUE(run.exited) << "killed by signal " << run.signal << " (" << strsignal(run.signal)
                            << ")";
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, c.diagnostic);
  }
}

}  // namespace
}  // namespace plyrupt::test
