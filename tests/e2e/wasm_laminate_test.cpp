// The laminate library compiled to WebAssembly gives the same bits as the
// native build: sines and cosines of thousands of angles, and the interfaces,
// A, B, D, hygrothermal resultants, compliance, engineering constants and
// every ply's response of a few laminates, written by one helper program
// built both ways and run natively and under Node's node:wasi; and
// plyrupt-calc's laminate modes and a load-case table on standard input,
// the same bytes from both builds.
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>

#include "outside_tool.h"
#include "program_run.h"
#include "temp_folder.h"

#ifndef PLYRUPT_WASM_LAMINATE_BITS
#error "PLYRUPT_WASM_LAMINATE_BITS must name laminate_bits.wasm, or be empty"
#endif
#ifndef PLYRUPT_WASM_CALC_PROGRAM
#error "PLYRUPT_WASM_CALC_PROGRAM must name plyrupt-calc.wasm, or be empty"
#endif

namespace plyrupt::test {
namespace {

// Each call gets a folder of its own, so a native run and its WebAssembly counterpart cannot see
// each other's files. Both builds get the same two-minute deadline.
RunResult run(const std::vector<std::string>& command, const std::string& input = "") {
  TempFolder folder;
  RunOptions options{folder.path(), input};
  options.command = command;
  options.deadline = std::chrono::minutes(2);
  return run_plyrupt_program(options);
}

TEST(WasmLaminate, SameBitsAsTheNativeBuild) {
  // When a tool is missing the test ends before either build runs, so nothing is compared.
  if (!outside_tool_present(PLYRUPT_NODE, "node", "nodejs")) return;
  if (!outside_tool_present(PLYRUPT_WASM_LAMINATE_BITS, "the WASI toolchain",
                            PLYRUPT_WASM_PACKAGES)) {
    return;
  }
  const RunResult native = run({PLYRUPT_NATIVE_LAMINATE_BITS});
  ASSERT_TRUE(native.exited && native.status == 0) << native.err;
  const RunResult wasm =
      run({PLYRUPT_NODE, "--no-warnings", PLYRUPT_WASI_RUNNER, PLYRUPT_WASM_LAMINATE_BITS});
  ASSERT_TRUE(wasm.exited && wasm.status == 0) << wasm.err;
  // Two empty or badly cut outputs could still be equal to each other; this floor keeps such a
  // pair from passing.
  ASSERT_GT(native.out.size(), 100000U);
  // Equality of the whole text decides the test. The walk below runs only after a mismatch, to
  // show which lines differ.
  if (wasm.out == native.out) return;
  std::istringstream native_lines(native.out);
  std::istringstream wasm_lines(wasm.out);
  std::string native_line;
  std::string wasm_line;
  int differences = 0;
  // The native output sets the length of the walk, so surplus WebAssembly lines go unseen here and
  // are caught by the size check at the end.
  while (std::getline(native_lines, native_line)) {
    // Once the WebAssembly output runs out, each remaining native line is compared with this
    // placeholder and so counts as a difference.
    if (!std::getline(wasm_lines, wasm_line)) wasm_line = "(no line)";
    // The counter moves only on a differing line, and goes on past the ten that are printed: with
    // 25 differing lines, ten are shown and the check below reports 25.
    if (wasm_line != native_line && ++differences <= 10) {
      ADD_FAILURE() << "native " << native_line << ", WebAssembly " << wasm_line;
    }
  }
  EXPECT_EQ(differences, 0);
  EXPECT_EQ(wasm.out.size(), native.out.size());
}

TEST(WasmLaminate, CalcLaminateModesWriteTheSameBytes) {
  if (!outside_tool_present(PLYRUPT_NODE, "node", "nodejs")) return;
  if (!outside_tool_present(PLYRUPT_WASM_CALC_PROGRAM, "the WASI toolchain",
                            PLYRUPT_WASM_PACKAGES)) {
    return;
  }
  using Args = std::vector<std::string>;
  // In the usual laminate notation 90_2 is two plies and the closing s mirrors the stack: 0, 30,
  // -45, 90, 90 and their mirror image make 10 plies, 1.25 thick in all at 0.125 each.
  const Args laminate = {"--layup",   "[0/30/-45/90_2]s", "--material",
                         "t300-5208", "--ply-thickness",  "0.125"};
  const Args modes[] = {
      {"--abd"},
      {"--abd", "--format", "csv"},
      {"--abd", "--format", "json"},
      {"--load", "100,-20,5,3,-1,0.5", "--temperature-change", "-150", "--format", "json"},
      {"--load", "100,0,0", "--moisture-change", "0.01", "--through-thickness"},
      {"--load", "100,0,0,1"},
      {"--load", "100,-20,5,3,-1,0.5", "--last-ply", "--stop", "all", "--format", "csv"},
      {"--laminate-envelope", "nx,mxy", "--directions", "24", "--last-ply", "--format", "json"},
  };
  // The two command lines differ only in how the program is started; the laminate and mode
  // arguments after that are identical, so a difference in output comes from the builds.
  for (const Args& mode : modes) {
    Args arguments = laminate;
    arguments.insert(arguments.end(), mode.begin(), mode.end());
    Args native_command = {PLYRUPT_CALC_BINARY};
    native_command.insert(native_command.end(), arguments.begin(), arguments.end());
    Args wasm_command = {PLYRUPT_NODE, "--no-warnings", PLYRUPT_WASI_RUNNER,
                         PLYRUPT_WASM_CALC_PROGRAM};
    wasm_command.insert(wasm_command.end(), arguments.begin(), arguments.end());
    // A mode is named by its first two arguments, such as "--load 100,0,0". The size test is
    // needed because the first mode has just one.
    SCOPED_TRACE(mode.front() + " " + (mode.size() > 1 ? mode[1] : ""));
    const RunResult native = run(native_command);
    const RunResult wasm = run(wasm_command);
    // Status 0 is not demanded: a mode that ends in an error still passes if both builds give the
    // same status, output and diagnostic.
    ASSERT_TRUE(native.exited && wasm.exited);
    EXPECT_EQ(wasm.status, native.status);
    EXPECT_EQ(wasm.out, native.out);
    EXPECT_EQ(wasm.err, native.err);
  }
}

// --loads on standard input: every row answered, and a table refused at a
// bad row after the rows before it.
TEST(WasmLaminate, CalcLoadCasesWriteTheSameBytes) {
  if (!outside_tool_present(PLYRUPT_NODE, "node", "nodejs")) return;
  if (!outside_tool_present(PLYRUPT_WASM_CALC_PROGRAM, "the WASI toolchain",
                            PLYRUPT_WASM_PACKAGES)) {
    return;
  }
  const std::vector<std::string> arguments = {
      "--layup", "[0/30/-45/90_2]s", "--material", "t300-5208", "--ply-thickness",
      "0.125",   "--loads",          "-"};
  // The first table has CR LF line ends, a quoted id with a comma inside, exponents and an
  // all-zero row. The second has LF line ends and a single load column, with a good row on each
  // side of the "x" that is no number.
  const std::string tables[] = {
      "id,nx,ny,nxy,mx,my,mxy,dt,dc\r\n\"e,1\",100,-20,5,3,-1,0.5,-150,0.01\r\n"
      "e2,0,0,0,0,0,0,0,0\r\ne3,-1e3,2.5e2,0,0,0,0,-150,0\r\n",
      "note,nx\nfirst,100\nsecond,x\nthird,1\n"};
  for (const std::string& table : tables) {
    SCOPED_TRACE(table);
    std::vector<std::string> native_command = {PLYRUPT_CALC_BINARY};
    native_command.insert(native_command.end(), arguments.begin(), arguments.end());
    std::vector<std::string> wasm_command = {PLYRUPT_NODE, "--no-warnings", PLYRUPT_WASI_RUNNER,
                                             PLYRUPT_WASM_CALC_PROGRAM};
    wasm_command.insert(wasm_command.end(), arguments.begin(), arguments.end());
    const RunResult native = run(native_command, table);
    const RunResult wasm = run(wasm_command, table);
    // Both programs must end by themselves, but the status is only compared, since the second
    // table has to be refused alike by both builds.
    ASSERT_TRUE(native.exited && wasm.exited);
    EXPECT_EQ(wasm.status, native.status);
    // For the refused table this also checks that both builds had written the same rows before
    // they stopped.
    EXPECT_EQ(wasm.out, native.out);
    EXPECT_EQ(wasm.err, native.err);
  }
}

}  // namespace
}  // namespace plyrupt::test
