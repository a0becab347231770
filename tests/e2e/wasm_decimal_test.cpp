// The decimal number reader as the WebAssembly build has it (the grammar, then
// wasi-libc's strtof and strtod) against std::from_chars of the native C++
// library: the same value bits, length read and error for the readers' texts
// and a million random ones, the hardest texts to round among them. The
// WebAssembly helper program reads the texts on standard input and writes a
// line for each.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "decimal_texts.h"
#include "outside_tool.h"
#include "program_run.h"
#include "temp_folder.h"

#ifndef PLYRUPT_WASM_DECIMAL_ECHO
#error "PLYRUPT_WASM_DECIMAL_ECHO must name decimal_echo.wasm, or be empty"
#endif

namespace plyrupt::test {
namespace {

TEST(WasmDecimalNumber, ReadsEveryTextAsNativeFromChars) {
  if (!outside_tool_present(PLYRUPT_NODE, "node", "nodejs")) return;
  if (!outside_tool_present(PLYRUPT_WASM_DECIMAL_ECHO, "the WASI toolchain",
                            PLYRUPT_WASM_PACKAGES)) {
    return;
  }
  std::vector<std::string> texts = reader_texts();
  RandomDecimalTexts random(1812);
  constexpr int kRandomTexts = 1000000;
  for (int i = 0; i < kRandomTexts; ++i) texts.push_back(random.next());
  std::string input;
  for (const std::string& text : texts) input += text + "\n";

  TempFolder folder;
  RunOptions options{folder.path(), input};
  options.command = {PLYRUPT_NODE, "--no-warnings", PLYRUPT_WASI_RUNNER, PLYRUPT_WASM_DECIMAL_ECHO};
  options.deadline = std::chrono::minutes(5);
  const RunResult run = run_plyrupt_program(options);
  ASSERT_FALSE(run.timed_out);
  ASSERT_TRUE(run.exited);
  ASSERT_EQ(run.status, 0) << run.err;

  std::size_t start = 0;
  int disagreements = 0;
  for (const std::string& text : texts) {
    const std::size_t end = run.out.find('\n', start);
    ASSERT_NE(end, std::string::npos) << "no line for '" << text << "'";
    const std::string line = run.out.substr(start, end - start);
    start = end + 1;
    if (line != from_chars_line(text)) {
      ADD_FAILURE() << "text '" << text << "': WebAssembly " << line << ", native "
                    << from_chars_line(text);
      if (++disagreements == 10) return;
    }
  }
  EXPECT_EQ(start, run.out.size()) << "more lines than texts";
}

}  // namespace
}  // namespace plyrupt::test
