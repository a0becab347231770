// Runs that cannot finish: a file that cannot be opened or written, and
// console input that ends before the dialogue is done. Each ends at once with
// "plyrupt: " and the reason on standard error and exit status 1, leaves on
// the console only what came before the failure, and never hangs.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>

#include "dialogue_script.h"
#include "expected_text.h"
#include "line_match.h"
#include "program_run.h"
#include "temp_folder.h"

namespace plyrupt::test {
namespace {

namespace fs = std::filesystem;

// The run ended by a fatal failure whose diagnostic holds every one of `parts`.
void expect_fatal(const RunResult& run, std::initializer_list<std::string> parts) {
  ASSERT_FALSE(run.timed_out) << "the run did not end";
  EXPECT_TRUE(run.exited);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err.rfind("plyrupt: ", 0), 0U) << run.err;
  for (const std::string& part : parts) EXPECT_NE(run.err.find(part), std::string::npos) << run.err;
}

Script single_angle_dialogue() {
  return reference_strengths_typed() + single_angle_choice("30", "  30.0") + criterion_choice(2);
}

Script envelope_dialogue() {
  return reference_strengths_typed() + envelope_choice(1) + criterion_choice(3);
}

TEST(FileFailure, AStrengthFileThatIsAFolderEndsTheRun) {
  const struct {
    const char* what;
    Script dialogue;  // up to the failure
  } kCases[] = {
      {"read when the strengths come from the file", ask(source_question(), "S")},
      {"saved after they were typed", reference_strengths_typed()},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    fs::create_directory(folder.file("maxstrs.txt"));
    const RunResult run =
        run_plyrupt_program({folder.path(), c.dialogue.typed_text() + "1\n30\nS\n1\n\n"});
    expect_fatal(run, {"maxstrs.txt", std::strerror(EISDIR)});
    EXPECT_TRUE(lines_match(banner() + c.dialogue.shown(), run.out));
  }
}

TEST(FileFailure, AResultFileOnAFullDeviceEndsTheRun) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "this system has no /dev/full";
  const struct {
    const char* file;
    Script dialogue;
  } kCases[] = {
      {"Answer.txt", single_angle_dialogue()},
      {"Envelop.txt", envelope_dialogue()},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.file);
    TempFolder folder;
    fs::create_symlink("/dev/full", folder.file(c.file));
    const RunResult run = run_plyrupt_program({folder.path(), c.dialogue.typed_text() + "\n"});
    expect_fatal(run, {c.file, std::strerror(ENOSPC)});
    // Nothing of the analysis reaches the console: the file's first line fails.
    EXPECT_TRUE(lines_match(banner() + c.dialogue.shown(), run.out));
  }
}

// A console that cannot take a line is a failure too, never a quiet run.
TEST(ConsoleFailure, StandardOutputOnAFullDeviceEndsTheRun) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "this system has no /dev/full";
  TempFolder folder;
  RunOptions options{folder.path(), reference_strengths_typed().typed_text()};
  options.output_file = "/dev/full";
  const RunResult run = run_plyrupt_program(options);
  expect_fatal(run, {"standard output", std::strerror(ENOSPC)});
  EXPECT_FALSE(fs::exists(folder.file("maxstrs.txt")));
}

// Read-only files and folders stop only an unprivileged user.
class UnprivilegedFailure : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why_not;
    if (!unprivileged_runs_possible(why_not)) GTEST_SKIP() << why_not;
    ::chmod(folder_.path().c_str(), 0777);
  }
  TempFolder folder_;
};

// A read-only strength file is still read; saving to it ends the run and
// leaves it as it was.
TEST_F(UnprivilegedFailure, AReadOnlyStrengthFileIsReadButCannotBeSaved) {
  const std::string strengths = folder_.file("maxstrs.txt");
  write_file(strengths, "1500 1200 40 200 70\r\n");
  ::chmod(strengths.c_str(), 0444);
  const Script dialogue = ask(source_question(), "S") + confirm_strengths(kReferenceFields);

  const RunResult run = run_plyrupt_program(
      {folder_.path(), dialogue.typed_text() + "1\n30\nS\n1\n\n", true, kRunDeadline});

  expect_fatal(run, {"maxstrs.txt", std::strerror(EACCES)});
  EXPECT_TRUE(lines_match(banner() + dialogue.shown(), run.out));
  EXPECT_EQ(read_file(strengths), "1500 1200 40 200 70\r\n");
}

// In a read-only folder the result file cannot be created.
TEST_F(UnprivilegedFailure, AResultFileInAReadOnlyFolderCannotBeCreated) {
  const Script from_file = ask(source_question(), "S") + confirm_strengths(kReferenceFields);
  const struct {
    const char* file;
    Script dialogue;
  } kCases[] = {
      {"Answer.txt", from_file + single_angle_choice("30", "  30.0") + criterion_choice(2)},
      {"Envelop.txt", from_file + envelope_choice(1) + criterion_choice(3)},
  };
  const std::string strengths = folder_.file("maxstrs.txt");
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.file);
    ::chmod(folder_.path().c_str(), 0777);
    write_file(strengths, kReferenceRecord + "\r\n");
    ::chmod(strengths.c_str(), 0666);
    ::chmod(folder_.path().c_str(), 0555);

    const RunResult run =
        run_plyrupt_program({folder_.path(), c.dialogue.typed_text() + "\n", true, kRunDeadline});

    expect_fatal(run, {c.file, std::strerror(EACCES)});
    EXPECT_TRUE(lines_match(banner() + c.dialogue.shown(), run.out));
    EXPECT_FALSE(fs::exists(folder_.file(c.file)));
  }
}

// Input that ends at a one-letter question ends the run at once; at a number
// question the error block and the question come once more, then the run
// ends. Nothing unconfirmed is saved.
TEST(EndOfInput, EndsTheRunWithStatusOne) {
  const Script typed_in =
      ask(source_question(), "N") + keyboard_strengths("1500 1200", "40 200", "70");
  const struct {
    const char* where;
    Script dialogue;             // everything typed
    Lines after;                 // what follows on the console when input has ended
    const char* strengths_file;  // what "maxstrs.txt" holds after, or null
  } kCases[] = {
      {"the file question", Script{}, source_question(), nullptr},
      {"the SIG11 prompt", ask(source_question(), "N"),
       sig11_prompt() + entry_error() + sig11_prompt(), nullptr},
      {"the SIG11 prompt after a missing file", ask(source_question(), "S"),
       missing_file() + sig11_prompt() + entry_error() + sig11_prompt(), ""},
      {"the strengths confirmation", typed_in, strengths_display(kReferenceFields) + confirmation(),
       nullptr},
      {"the analysis menu", reference_strengths_typed(),
       analysis_menu() + analysis_error() + analysis_menu(), "saved"},
      {"the angle prompt", reference_strengths_typed() + ask(analysis_menu(), "1"),
       angle_prompt() + angle_error() + angle_prompt(), "saved"},
      {"the angle confirmation",
       reference_strengths_typed() + ask(analysis_menu(), "1") + ask(angle_prompt(), "30"),
       angle_echo("  30.0") + confirmation(), "saved"},
      {"the envelope menu", reference_strengths_typed() + ask(analysis_menu(), "2"),
       envelope_menu() + envelope_error() + envelope_menu(), "saved"},
      {"the criterion menu", reference_strengths_typed() + envelope_choice(1),
       criterion_menu() + criterion_error() + criterion_menu(), "saved"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.where);
    TempFolder folder;
    const RunResult run = run_plyrupt_program({folder.path(), c.dialogue.typed_text()});
    expect_fatal(run, {"end-of-file during read", "standard input"});
    EXPECT_TRUE(lines_match(banner() + c.dialogue.shown() + c.after, run.out));

    const auto strengths = read_file(folder.file("maxstrs.txt"));
    if (c.strengths_file == nullptr) {
      EXPECT_FALSE(strengths.has_value());
    } else if (std::string(c.strengths_file) == "saved") {
      EXPECT_EQ(strengths, kReferenceRecord + "\r\n");
    } else {
      EXPECT_EQ(strengths, c.strengths_file);
    }
    EXPECT_FALSE(fs::exists(folder.file("Answer.txt")));
    EXPECT_FALSE(fs::exists(folder.file("Envelop.txt")));
  }
}

}  // namespace
}  // namespace plyrupt::test
