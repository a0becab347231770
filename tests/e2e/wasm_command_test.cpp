// plyrupt compiled to WebAssembly as a WASI command and run under Node's
// node:wasi, against the native program: for every end-to-end dialogue that
// comes through standard input, the same bytes on standard output, the same
// first line on standard error, the same exit status and the same
// "Answer.txt", "Envelop.txt" and "maxstrs.txt". Each run of a case happens
// in a fresh folder for each build, set up alike. What only a native process
// has (a terminal, a file-size limit, a closed pipe, another user, a device
// outside the folder the WASI program may reach) is left to the native
// tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dialogue_script.h"
#include "expected_text.h"
#include "outside_tool.h"
#include "program_run.h"
#include "temp_folder.h"

#ifndef PLYRUPT_NODE
#error "PLYRUPT_NODE must name node, or be empty where it is missing"
#endif
#ifndef PLYRUPT_WASM_PROGRAM
#error "PLYRUPT_WASM_PROGRAM must name plyrupt.wasm, or be empty without the WASI toolchain"
#endif
#ifndef PLYRUPT_WASI_RUNNER
#error "PLYRUPT_WASI_RUNNER must name wasi_run.mjs"
#endif
#ifndef PLYRUPT_WASM_PACKAGES
#error "PLYRUPT_WASM_PACKAGES must name the Debian packages of the WASI toolchain"
#endif

namespace plyrupt::test {
namespace {

namespace fs = std::filesystem;

// A case: how its folder starts, and what is typed in each of its runs, one
// after the other in that folder.
struct WasmCase {
  std::string name;
  std::function<void(const TempFolder&)> setup;
  std::vector<std::string> inputs;
};

void PrintTo(const WasmCase& c, std::ostream* out) { *out << c.name; }

void nothing(const TempFolder&) {}

std::function<void(const TempFolder&)> with_file(const std::string& name,
                                                 const std::string& bytes) {
  return [name, bytes](const TempFolder& folder) { write_file(folder.file(name), bytes); };
}

std::string old_lines(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += " AN OLDER REPORT LINE " + std::to_string(i) + "\r\n";
  return text;
}

Script single_angle_session(int criterion, const std::string& angle, const std::string& echo) {
  return reference_strengths_typed() + single_angle_choice(angle, echo) +
         criterion_choice(criterion) + ask(closing_pause(), "");
}

Script envelope_session(int type, const std::string& k, const std::string& k2, int criterion) {
  return reference_strengths_typed() + envelope_choice(type, k, k2) + criterion_choice(criterion) +
         ask(closing_pause(), "");
}

std::vector<WasmCase> cases() {
  std::vector<WasmCase> all;
  const auto add = [&all](std::string name, std::function<void(const TempFolder&)> setup,
                          std::vector<std::string> inputs) {
    all.push_back({std::move(name), std::move(setup), std::move(inputs)});
  };

  // Analysis 1 for every criterion, and at 0 degrees.
  const struct {
    const char* name;
    int criterion;
    const char* angle;
    const char* echo;
  } kSingleAngle[] = {{"MaximumStressAt30", 1, "30", "  30.0"},
                      {"TsaiHillAt30", 2, "30", "  30.0"},
                      {"TsaiWuAt30", 3, "30", "  30.0"},
                      {"MaximumStressAt0", 1, "0", "   0.0"}};
  for (const auto& c : kSingleAngle) {
    add(c.name, nothing, {single_angle_session(c.criterion, c.angle, c.echo).typed_text()});
  }

  // Analysis 2 for every envelope type and criterion.
  const struct {
    const char* name;
    int type;
    const char* k;
    const char* k2;
    int criterion;
  } kEnvelopes[] = {{"UniaxialSigxxMaximumStress", 1, "", "", 1},
                    {"UniaxialSigyyTsaiHill", 2, "", "", 2},
                    {"ShearTsaiWu", 3, "", "", 3},
                    {"BiaxialMaximumStress", 4, "0.5", "", 1},
                    {"BiaxialNegativeTsaiWu", 4, "-0.5", "", 3},
                    {"PlaneStressTsaiHill", 5, "0.5", "-0.25", 2},
                    {"PlaneStressTsaiWu", 5, "-0.5", "0.25", 3}};
  for (const auto& c : kEnvelopes) {
    add(c.name, nothing, {envelope_session(c.type, c.k, c.k2, c.criterion).typed_text()});
  }

  // The course of a run: old result files, a hand-typed strength file, the
  // closing pause.
  const std::string single_angle = single_angle_session(1, "0", "   0.0").typed_text();
  const std::string envelope = envelope_session(1, "", "", 1).typed_text();
  add("AnalysisOneLeavesAnOldEnvelopeFile", with_file("Envelop.txt", old_lines(3)), {single_angle});
  add("AnalysisTwoLeavesAnOldAnswerFile", with_file("Answer.txt", old_lines(3)), {envelope});
  add("LongerOldResultFilesAreCut",
      [](const TempFolder& folder) {
        write_file(folder.file("Answer.txt"), old_lines(40));
        write_file(folder.file("Envelop.txt"), old_lines(500));
      },
      {single_angle, envelope});
  add("StrengthsFromAHandTypedFile", with_file("maxstrs.txt", "1500,1200,40,200,70\n"),
      {(ask(source_question(), "S") + confirm_strengths(kReferenceFields) +
        single_angle_choice("0", "   0.0") + criterion_choice(1) + ask(closing_pause(), ""))
           .typed_text()});
  const std::string up_to_pause =
      (reference_strengths_typed() + single_angle_choice("0", "   0.0") + criterion_choice(1))
          .typed_text();
  add("ClosingPauseEmptyLine", nothing, {up_to_pause + "\n"});
  add("ClosingPauseText", nothing, {up_to_pause + "SIGA\n"});
  add("ClosingPauseSeveralLines", nothing, {up_to_pause + "1\n2\nS\n"});
  add("ClosingPauseEndOfInput", nothing, {up_to_pause});

  // A strength file that is a folder, read or saved.
  const auto folder_for_strengths = [](const TempFolder& folder) {
    fs::create_directory(folder.file("maxstrs.txt"));
  };
  add("StrengthFileIsAFolderWhenRead", folder_for_strengths,
      {ask(source_question(), "S").typed_text() + "1\n30\nS\n1\n\n"});
  add("StrengthFileIsAFolderWhenSaved", folder_for_strengths,
      {reference_strengths_typed().typed_text() + "1\n30\nS\n1\n\n"});

  // Input that ends at every question of the dialogue.
  const Script typed_in =
      ask(source_question(), "N") + keyboard_strengths("1500 1200", "40 200", "70");
  const struct {
    const char* name;
    Script typed;
  } kEnds[] = {
      {"EndAtTheFileQuestion", Script{}},
      {"EndAtTheSig11Prompt", ask(source_question(), "N")},
      {"EndAtTheSig11PromptAfterAMissingFile", ask(source_question(), "S")},
      {"EndAtTheStrengthsConfirmation", typed_in},
      {"EndAtTheAnalysisMenu", reference_strengths_typed()},
      {"EndAtTheAnglePrompt", reference_strengths_typed() + ask(analysis_menu(), "1")},
      {"EndAtTheAngleConfirmation",
       reference_strengths_typed() + ask(analysis_menu(), "1") + ask(angle_prompt(), "30")},
      {"EndAtTheEnvelopeMenu", reference_strengths_typed() + ask(analysis_menu(), "2")},
      {"EndAtTheCriterionMenu", reference_strengths_typed() + envelope_choice(1)},
  };
  for (const auto& c : kEnds) add(c.name, nothing, {c.typed.typed_text()});

  // Input cut after every line, with the strengths typed, from a hand-typed
  // file, or asked from a missing one.
  const struct {
    const char* name;
    std::optional<std::string> strength_file;
    std::vector<std::string> answers;
  } kCuts[] = {
      {"CutTypedAnalysisOne",
       std::nullopt,
       {"N", "1500 1200", "40 200", "70", "S", "1", "30", "S", "2", ""}},
      {"CutFromAFileAnalysisTwoType5",
       std::string("1500,1200,40,200,70\n"),
       {"S", "S", "2", "5", "0.5", "-0.25", "3", ""}},
      {"CutMissingFileAnalysisTwoType4",
       std::nullopt,
       {"S", "1500 1200", "40 200", "70", "S", "2", "4", "0.5", "1", ""}},
  };
  for (const auto& c : kCuts) {
    std::string input;
    for (std::size_t cut = 0; cut <= c.answers.size(); ++cut) {
      const auto setup = c.strength_file ? with_file("maxstrs.txt", *c.strength_file) : nothing;
      add(std::string(c.name) + "After" + std::to_string(cut), setup, {input});
      if (cut < c.answers.size()) input += c.answers[cut] + "\n";
    }
  }
  return all;
}

// A file as a run leaves it: its bytes, or none when missing; a folder in its
// place shows as such.
std::optional<std::string> file_after(const std::string& path) {
  if (fs::is_directory(path)) return "(a folder)";
  return read_file(path);
}

// Where two texts first part, line by line, for a short failure message.
::testing::AssertionResult same_bytes(const std::optional<std::string>& native,
                                      const std::optional<std::string>& wasm) {
  if (native == wasm) return ::testing::AssertionSuccess();
  if (!native || !wasm) {
    return ::testing::AssertionFailure()
           << (native ? "the WebAssembly run left no file" : "only the WebAssembly run left one");
  }
  std::size_t start = 0;
  int line = 1;
  for (;; ++line) {
    const std::size_t native_end = native->find('\n', start);
    const std::size_t wasm_end = wasm->find('\n', start);
    const std::string native_line = native->substr(start, native_end - start);
    const std::string wasm_line = wasm->substr(start, wasm_end - start);
    if (native_line != wasm_line || native_end == std::string::npos ||
        wasm_end == std::string::npos) {
      return ::testing::AssertionFailure() << "line " << line << ": native \"" << native_line
                                           << "\", WebAssembly \"" << wasm_line << "\"";
    }
    start = native_end + 1;
  }
}

// What a run left: its streams and status, and the three files after it.
struct Observed {
  RunResult run;
  std::optional<std::string> answer;
  std::optional<std::string> envelope;
  std::optional<std::string> strengths;
};

std::vector<Observed> observe(const WasmCase& c, const std::vector<std::string>& command) {
  TempFolder folder;
  c.setup(folder);
  std::vector<Observed> runs;
  for (const std::string& input : c.inputs) {
    RunOptions options{folder.path(), input};
    options.command = command;
    Observed observed{run_plyrupt_program(options), file_after(folder.file("Answer.txt")),
                      file_after(folder.file("Envelop.txt")),
                      file_after(folder.file("maxstrs.txt"))};
    runs.push_back(std::move(observed));
  }
  return runs;
}

std::string first_line(const std::string& text) { return text.substr(0, text.find('\n') + 1); }

class WasmCommand : public ::testing::TestWithParam<WasmCase> {};

TEST_P(WasmCommand, SameBytesAsTheNativeProgram) {
  if (!outside_tool_present(PLYRUPT_NODE, "node", "nodejs")) return;
  if (!outside_tool_present(PLYRUPT_WASM_PROGRAM, "the WASI toolchain", PLYRUPT_WASM_PACKAGES)) {
    return;
  }
  const WasmCase& c = GetParam();
  const std::vector<Observed> native = observe(c, {});
  const std::vector<Observed> wasm =
      observe(c, {PLYRUPT_NODE, "--no-warnings", PLYRUPT_WASI_RUNNER, PLYRUPT_WASM_PROGRAM});

  ASSERT_EQ(native.size(), wasm.size());
  for (std::size_t i = 0; i < native.size(); ++i) {
    SCOPED_TRACE("run " + std::to_string(i + 1));
    const Observed& n = native[i];
    const Observed& w = wasm[i];
    ASSERT_FALSE(n.run.timed_out);
    ASSERT_FALSE(w.run.timed_out);
    ASSERT_TRUE(n.run.exited);
    EXPECT_TRUE(w.run.exited);
    EXPECT_EQ(w.run.status, n.run.status) << w.run.err;
    EXPECT_EQ(first_line(w.run.err), first_line(n.run.err));
    EXPECT_TRUE(same_bytes(n.run.out, w.run.out)) << "standard output";
    EXPECT_TRUE(same_bytes(n.answer, w.answer)) << "Answer.txt";
    EXPECT_TRUE(same_bytes(n.envelope, w.envelope)) << "Envelop.txt";
    EXPECT_TRUE(same_bytes(n.strengths, w.strengths)) << "maxstrs.txt";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryScriptedDialogue, WasmCommand, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace plyrupt::test
