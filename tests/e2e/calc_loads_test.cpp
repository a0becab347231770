// The built plyrupt-calc's --loads as a shell runs it: a load-case table
// through a pipe and from a real file, against ratios worked by hand for a
// [0/90]s cross-ply; the columns passed through as they stand; a bad row in
// the middle of a table longer than one block; and every header and row
// that is refused, with the line it names.
//
// The cross-ply: E1 = 100, E2 = 10, G12 = 5, nu12 = 0, plies 1 thick, so
// Q is diagonal and A11 = A22 = 2·100 + 2·10 = 220, A12 = 0, B = 0. Under
// Nx alone eps_x = Nx/220 and eps_y = 0: the 0 plies (1 and 4) carry
// sigma1 = 100·Nx/220 = 5·Nx/11, the 90 plies (2 and 3) sigma2 =
// 10·Nx/220 = Nx/22. With X = 1000, Y = 20 the 90 ply's matrix reaches its
// strength first, at Nx = 20·22 = 440, for every criterion: maximum stress
// and Tsai-Hill read (sigma2/Y) = 1; Tsai-Wu's F2·s + F22·s² = 1 with
// F2 = 1/20 - 1/100 and F22 = 1/(20·100) has the root s = 20 as well. The
// 0 plies would need 1000·11/5 = 2200. Ny alone is the same turned by 90
// degrees: ply 1 fails first, at 440, in matrix tension.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "calc_run.h"
#include "output_lines.h"
#include "temp_folder.h"

namespace plyrupt::test {
namespace {

using Args = std::vector<std::string>;

Args operator+(Args first, const Args& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

const Args kCrossPly = {
    "--layup",         "[0/90]s", "--stiffness", "100,10,5,0", "--strengths", "1000,800,20,100,40",
    "--ply-thickness", "1"};

// An output row split into what came before the result columns (the input's
// fields, verbatim) and the five result columns, which hold no commas.
struct ResultRow {
  std::string input;
  std::string criterion;
  double ratio = 0.0;
  std::string ratio_text;
  std::string place;  // ply,face,mode
};

ResultRow result_row(const std::string& line) {
  std::size_t at = line.size();
  for (int commas = 0; commas < 5; ++commas) at = line.rfind(',', at - 1);
  ResultRow row;
  row.input = line.substr(0, at);
  const std::size_t criterion_end = line.find(',', at + 1);
  row.criterion = line.substr(at + 1, criterion_end - at - 1);
  const std::size_t ratio_end = line.find(',', criterion_end + 1);
  row.ratio_text = line.substr(criterion_end + 1, ratio_end - criterion_end - 1);
  std::from_chars(row.ratio_text.data(), row.ratio_text.data() + row.ratio_text.size(), row.ratio);
  row.place = line.substr(ratio_end + 1);
  return row;
}

void expect_row(const std::string& line, const std::string& input, const std::string& criterion,
                double ratio, const std::string& place) {
  SCOPED_TRACE(line);
  const ResultRow row = result_row(line);
  EXPECT_EQ(row.input, input);
  EXPECT_EQ(row.criterion, criterion);
  EXPECT_NEAR(row.ratio, ratio, 1e-12 * ratio);
  EXPECT_EQ(row.place, place);
}

LimitedRunResult run_with_input(const TempFolder& folder, const Args& arguments,
                                const std::string& input) {
  Args command = {PLYRUPT_CALC_BINARY};
  command.insert(command.end(), kCrossPly.begin(), kCrossPly.end());
  command.insert(command.end(), arguments.begin(), arguments.end());
  return run_with_file_size_limit({command, folder.path(), input});
}

TEST(CalcLoads, ColumnsPassedThroughAndCriteriaInTheirOrder) {
  TempFolder folder;
  const LimitedRunResult run =
      run_with_input(folder, {"--loads", "-", "--criterion", "tsai-wu,max-stress"},
                     "id,\"note\",nx,ny,weight\r\n"
                     "\"E1,a\",x,1,0,3\r\n"
                     "E2,\"say \"\"hi\"\"\",0,0.5,4\r\n"
                     "E3,\"two\nlines\",2,0,5");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> lines = lines_of(run.out);
  ASSERT_EQ(lines.size(), 9U) << run.out;
  EXPECT_EQ(lines[0], "id,\"note\",nx,ny,weight,criterion,ratio,ply,face,mode");
  expect_row(lines[1], "\"E1,a\",x,1,0,3", "tsai-wu", 440, "2,bottom,matrix-tension");
  expect_row(lines[2], "\"E1,a\",x,1,0,3", "max-stress", 440, "2,bottom,matrix-tension");
  // Ny = 0.5: ply 1's sigma2 = 0.5/22 reaches 20 at 880.
  expect_row(lines[3], "E2,\"say \"\"hi\"\"\",0,0.5,4", "tsai-wu", 880, "1,bottom,matrix-tension");
  expect_row(lines[4], "E2,\"say \"\"hi\"\"\",0,0.5,4", "max-stress", 880,
             "1,bottom,matrix-tension");
  // A field holding a line end is passed on as it stands, quotes and all.
  EXPECT_EQ(lines[5], "E3,\"two");
  expect_row(lines[6], "lines\",2,0,5", "tsai-wu", 220, "2,bottom,matrix-tension");
  EXPECT_EQ(lines[7], "E3,\"two");
  expect_row(lines[8], "lines\",2,0,5", "max-stress", 220, "2,bottom,matrix-tension");
}

// The thermal expansion alpha2 = 0.011 and dT = 10 give a free strain of
// 0.11 across the fibres. The laminate, free to expand, takes eps_x =
// eps_y = N^T/A11 = (2·10·0.11)/220 = 0.01, so every ply holds sigma1 =
// 100·0.01 = 1 and sigma2 = 10·(0.01 - 0.11) = -1. Nx then adds Nx/22 to
// the 90 plies' sigma2, which reaches 20 at Nx = 21·22 = 462.
TEST(CalcLoads, ColumnsThatAreNotThereAreZeroAndDtIsTheTemperatureChange) {
  TempFolder folder;
  write_file(folder.file("cases.csv"),
             "dt,case,nx\n"
             "10,hot,1\n"
             "0,cold,1\n"
             "10,unloaded,0\n");
  write_file(folder.file("pulled.csv"), "case,ny\nA,2\nB,0\n");
  Args arguments = {"--expansion", "0,0.011", "--criterion", "max-stress", "--loads"};
  LimitedRunResult run = run_with_input(folder, arguments + Args{folder.file("cases.csv")}, "");
  ASSERT_EQ(run.status, 0) << run.err;
  std::vector<std::string> lines = lines_of(run.out);
  ASSERT_EQ(lines.size(), 4U) << run.out;
  EXPECT_EQ(lines[0], "dt,case,nx,criterion,ratio,ply,face,mode");
  expect_row(lines[1], "10,hot,1", "max-stress", 462, "2,bottom,matrix-tension");
  expect_row(lines[2], "0,cold,1", "max-stress", 440, "2,bottom,matrix-tension");
  // No mechanical load: the ratio never comes, as the other laminate CSV
  // outputs write it.
  EXPECT_EQ(lines[3], "10,unloaded,0,max-stress,inf,,,");

  run = run_with_input(folder, arguments + Args{folder.file("pulled.csv")}, "");
  ASSERT_EQ(run.status, 0) << run.err;
  lines = lines_of(run.out);
  ASSERT_EQ(lines.size(), 3U) << run.out;
  // Ny = 2 alone (nx and the rest zero): ply 1's sigma2 = 2/22 reaches 20 at 220.
  expect_row(lines[1], "A,2", "max-stress", 220, "1,bottom,matrix-tension");
  EXPECT_EQ(lines[2], "B,0,max-stress,inf,,,");

  // A spreadsheet's byte order mark before the first column's name: nx is
  // read, and the mark passed on as the input has it.
  write_file(folder.file("marked.csv"), "\xEF\xBB\xBFnx\n2\n");
  run = run_with_input(folder, arguments + Args{folder.file("marked.csv")}, "");
  ASSERT_EQ(run.status, 0) << run.err;
  lines = lines_of(run.out);
  ASSERT_EQ(lines.size(), 2U) << run.out;
  EXPECT_EQ(lines[0], "\xEF\xBB\xBFnx,criterion,ratio,ply,face,mode");
  expect_row(lines[1], "2", "max-stress", 220, "2,bottom,matrix-tension");
}

// 5000 good rows, more than a block, then a bad one and more good ones.
TEST(CalcLoads, ABadRowInTheMiddleEndsTheRunAfterTheRowsBeforeIt) {
  TempFolder folder;
  std::string table = "n,nx\n";
  for (int i = 1; i <= 5000; ++i) table += std::to_string(i) + "," + std::to_string(i) + "\n";
  table += "5001,1x\n5002,1\n";
  write_file(folder.file("cases.csv"), table);
  const LimitedRunResult run = run_with_input(
      folder, {"--criterion", "max-stress,tsai-hill", "--loads", folder.file("cases.csv")}, "");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "plyrupt-calc: --loads: line 5002: column nx: '1x' is not a number\n");
  const std::vector<std::string> lines = lines_of(run.out);
  ASSERT_EQ(lines.size(), 1U + 2 * 5000) << run.out.substr(run.out.size() - 200);
  EXPECT_TRUE(run.out.ends_with("\n"));
  // Nx = 5000 fails the 90 plies at 440/5000.
  expect_row(lines[10000], "5000,5000", "tsai-hill", 440.0 / 5000, "2,bottom,matrix-tension");
}

// Each row's failure is, digit for digit, the first-ply failure --load
// writes for that load alone, in a laminate with every kind of term: a
// published material, angle plies, moments, temperature and moisture.
TEST(CalcLoads, EveryRowAsLoadWritesItAlone) {
  TempFolder folder;
  const Args laminate = {"--layup",   "[0/45/-45/90]",   "--material",
                         "t300-5208", "--ply-thickness", "0.125"};
  const char* const loads[] = {"100,-20,5,3,-1,0.5,-150,0.01", "0,0,0,0,0,0,-150,0",
                               "-1e3,250,0,0,0,0,0,0", "1,2,3,0.1,0.2,0.3,20,0.005"};
  std::string table = "nx,ny,nxy,mx,my,mxy,dt,dc\n";
  for (const char* load : loads) table += std::string(load) + "\n";
  Args command = {PLYRUPT_CALC_BINARY};
  command.insert(command.end(), laminate.begin(), laminate.end());
  Args table_command = command;
  table_command.insert(table_command.end(), {"--loads", "-"});
  const LimitedRunResult run = run_with_file_size_limit({table_command, folder.path(), table});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = lines_of(run.out);
  const char* const criteria[] = {"max-stress", "tsai-hill", "tsai-wu"};
  ASSERT_EQ(lines.size(), 1 + std::size(loads) * std::size(criteria)) << run.out;
  for (std::size_t i = 0; i < std::size(loads); ++i) {
    const std::string load(loads[i]);
    std::vector<std::string> values;
    for (std::size_t at = 0; at <= load.size();) {
      const std::size_t comma = std::min(load.find(',', at), load.size());
      values.push_back(load.substr(at, comma - at));
      at = comma + 1;
    }
    Args alone_command = command;
    alone_command.insert(alone_command.end(), {"--load",
                                               values[0] + "," + values[1] + "," + values[2] + "," +
                                                   values[3] + "," + values[4] + "," + values[5],
                                               "--temperature-change", values[6],
                                               "--moisture-change", values[7], "--format", "csv"});
    const LimitedRunResult alone = run_with_file_size_limit({alone_command, folder.path()});
    ASSERT_EQ(alone.status, 0) << alone.err;
    const std::size_t block = alone.out.find("\ncriterion,ratio,ply,face,mode,");
    ASSERT_NE(block, std::string::npos) << alone.out;
    const std::vector<std::string> first_ply = lines_of(alone.out.substr(block + 1));
    for (std::size_t c = 0; c < std::size(criteria); ++c) {
      SCOPED_TRACE(load + " " + criteria[c]);
      // criterion,ratio,ply,face,mode then the load at failure.
      std::string expected = first_ply.at(1 + c);
      for (int k = 0; k < 6; ++k) expected.erase(expected.rfind(','));
      const std::string& line = lines[1 + i * std::size(criteria) + c];
      EXPECT_EQ(line, load + "," + expected);
    }
  }
}

// A reader that stops early (`| head -1`) ends the streamed run silently,
// with the status of a broken pipe, as for every other output.
TEST(CalcLoads, AReaderThatStopsEarly) {
  TempFolder folder;
  std::string table = "nx\n";
  for (int i = 1; i <= 20000; ++i) table += std::to_string(i) + "\n";
  write_file(folder.file("cases.csv"), table);
  Args command = {PLYRUPT_CALC_BINARY};
  command.insert(command.end(), kCrossPly.begin(), kCrossPly.end());
  command.insert(command.end(), {"--loads", folder.file("cases.csv")});
  LimitedRunOptions options{command, folder.path()};
  options.output_closed = true;
  const LimitedRunResult run = run_with_file_size_limit(options);
  EXPECT_TRUE(run.exited);
  EXPECT_EQ(run.status, 141);
  EXPECT_EQ(run.err, "");
}

TEST(CalcLoads, RefusedHeadersAndRowsNameTheirLine) {
  TempFolder folder;
  struct Case {
    const char* input;
    const char* written;  // the output before the refusal
    const char* message;
  };
  const Case cases[] = {
      {"id,criterion\n", "", "line 1: the column 'criterion' is one the output adds; rename it"},
      {"nx,ratio\n", "", "line 1: the column 'ratio' is one the output adds; rename it"},
      {"ply,nx\n", "", "line 1: the column 'ply' is one the output adds; rename it"},
      {"nx,\"face\"\n", "", "line 1: the column 'face' is one the output adds; rename it"},
      {"mode\n", "", "line 1: the column 'mode' is one the output adds; rename it"},
      {"nx,ny,nx\n1,2,3\n", "", "line 1: the column 'nx' is named twice"},
      {"", "", "line 1: no header: the input is empty"},
      {"id,\"nx\n", "", "line 1: a quoted field is not closed"},
      // A record that spans lines is named by the line where it starts.
      {"id,nx\n\"a\nb\",1\nc,1,2\nd,1\n", "id,nx,criterion,ratio,ply,face,mode\n\"a\nb\",1,",
       "line 4: the row has 3 fields; the header has 2"},
      {"id,nx\na,1\nb\nc,1\n", "id,nx,criterion,ratio,ply,face,mode\na,1,",
       "line 3: the row has 1 field; the header has 2"},
      {"id,nx\na,\n", "id,nx,criterion,ratio,ply,face,mode\n", "line 2: column nx: an empty cell"},
      {"id,dt\na,\"\"\n", "id,dt,criterion,ratio,ply,face,mode\n",
       "line 2: column dt: an empty cell"},
      {"id,mxy\na,1e999\n", "id,mxy,criterion,ratio,ply,face,mode\n",
       "line 2: column mxy: '1e999' is out of range"},
      // A line end quoted in the message is shown as '?': the message stays one line.
      {"id,nx\na,\"1\n2\"\n", "id,nx,criterion,ratio,ply,face,mode\n",
       "line 2: column nx: '1?2' is not a number"},
      {"id,nx\na,1\nb\"c,1\n", "id,nx,criterion,ratio,ply,face,mode\na,1,",
       "line 3: a quote inside a field that does not start with one"},
      {"id,nx\na,1\n\"b\nc\"d,1\n", "id,nx,criterion,ratio,ply,face,mode\na,1,",
       "line 3: text after the closing quote of a field"},
      {"id,nx\na,1\n\"b,1\n", "id,nx,criterion,ratio,ply,face,mode\na,1,",
       "line 3: a quoted field is not closed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    const LimitedRunResult run =
        run_with_input(folder, {"--criterion", "tsai-wu", "--loads", "-"}, c.input);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, std::string("plyrupt-calc: --loads: ") + c.message + "\n");
    // The rows before the refused one are written whole, and nothing after.
    const std::string written = c.written;
    EXPECT_TRUE(run.out.starts_with(written)) << run.out;
    if (written.ends_with(",")) {
      ASSERT_EQ(
          std::count(run.out.begin() + static_cast<long>(written.size()), run.out.end(), '\n'), 1)
          << run.out;
      EXPECT_TRUE(run.out.ends_with(",tsai-wu,440,2,bottom,matrix-tension\n")) << run.out;
    } else {
      EXPECT_EQ(run.out, written);
    }
  }
}

TEST(CalcLoads, AFileThatCannotBeOpened) {
  TempFolder folder;
  const LimitedRunResult run = run_with_input(folder, {"--loads", folder.file("absent.csv")}, "");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "plyrupt-calc: --loads: " + folder.file("absent.csv") +
                         ": No such file or directory\n");
  // A folder opens as a file does, and is refused before any reading.
  const LimitedRunResult folder_run = run_with_input(folder, {"--loads", folder.path()}, "");
  EXPECT_EQ(folder_run.status, 2);
  EXPECT_EQ(folder_run.out, "");
  EXPECT_EQ(folder_run.err, "plyrupt-calc: --loads: " + folder.path() + ": Is a directory\n");
}

}  // namespace
}  // namespace plyrupt::test
