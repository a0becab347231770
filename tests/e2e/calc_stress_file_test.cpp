// The built plyrupt-calc's --stress-file as a shell runs it: a table of
// stress states through a pipe, against ratios worked by hand and against
// what --stress writes for each state alone; --angle for a table without an
// angle column; and refused tables, each with its line.
//
// The strengths are X = 1500, X' = 1200, Y = 40, Y' = 200, S = 70. With the
// fibres at 0 degrees a state of sigma1 alone fails at X/sigma1 and, reversed,
// at X'/sigma1 by every criterion (Tsai-Wu's quadratic in R has the roots X
// and -X' for a uniaxial stress); sigma2 alone at Y and Y'; tau12 alone at
// S both ways. So sxx = 100 gives 15 and 12, syy = 10 gives 4 and 20, txy = 7
// gives 10 and 10. Fibres at 90 degrees turn sxx into sigma2.
#include <gtest/gtest.h>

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

const Args kStrengths = {"--strengths", "1500,1200,40,200,70"};

LimitedRunResult run_with_input(const TempFolder& folder, const Args& arguments,
                                const std::string& input) {
  Args command = {PLYRUPT_CALC_BINARY};
  command.insert(command.end(), kStrengths.begin(), kStrengths.end());
  command.insert(command.end(), arguments.begin(), arguments.end());
  return run_with_file_size_limit({command, folder.path(), input});
}

// The last five fields of an output line: criterion, ratio_pos, ratio_neg,
// mode_pos, mode_neg.
std::vector<std::string> result_fields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t end = line.size();
  for (int i = 0; i < 5; ++i) {
    const std::size_t comma = line.rfind(',', end - 1);
    fields.insert(fields.begin(), line.substr(comma + 1, end - comma - 1));
    end = comma;
  }
  return fields;
}

float number(const std::string& text) {
  float value = 0.0F;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

struct Row {
  const char* fields;  // as in the table: id,sxx,syy,txy,angle
  const char* stress;  // the same state for --stress
  const char* angle;
  float positive;
  float negative;
  const char* mode_pos;  // the same for both criteria: one stress alone
  const char* mode_neg;
};

TEST(CalcStressFile, RatiosWorkedByHandAndAsStressWritesThem) {
  TempFolder folder;
  const Row rows[] = {
      {"\"a,1\",100,0,0,0", "100,0,0", "0", 15, 12, "fibre-tension", "fibre-compression"},
      {"b,0,10,0,0", "0,10,0", "0", 4, 20, "matrix-tension", "matrix-compression"},
      {"c,0,0,7,0", "0,0,7", "0", 10, 10, "shear", "shear"},
      {"\"say \"\"d\"\"\",10,0,0,90", "10,0,0", "90", 4, 20, "matrix-tension",
       "matrix-compression"},
      // No hand value: --stress alone.
      {"e,1.5E2,-20,35,30", "1.5E2,-20,35", "30", 0, 0, nullptr, nullptr},
  };
  std::string table = "id,sxx,syy,txy,angle\r\n";
  for (const Row& row : rows) table += std::string(row.fields) + "\r\n";
  const LimitedRunResult run =
      run_with_input(folder, {"--stress-file", "-", "--criterion", "tsai-wu,max-stress"}, table);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> lines = lines_of(run.out);
  ASSERT_EQ(lines.size(), 1 + 2 * std::size(rows)) << run.out;
  EXPECT_EQ(lines[0], "id,sxx,syy,txy,angle,criterion,ratio_pos,ratio_neg,mode_pos,mode_neg");
  for (std::size_t r = 0; r < std::size(rows); ++r) {
    const char* const criteria[] = {"tsai-wu", "max-stress"};
    for (std::size_t c = 0; c < 2; ++c) {
      const std::string& line = lines[1 + 2 * r + c];
      SCOPED_TRACE(line);
      EXPECT_TRUE(line.starts_with(std::string(rows[r].fields) + "," + criteria[c] + ","));
      const std::vector<std::string> fields = result_fields(line);
      EXPECT_EQ(fields[0], criteria[c]);
      if (rows[r].positive > 0) {
        EXPECT_NEAR(number(fields[1]), rows[r].positive, 2e-6F * rows[r].positive);
        EXPECT_NEAR(number(fields[2]), rows[r].negative, 2e-6F * rows[r].negative);
        EXPECT_EQ(fields[3], rows[r].mode_pos);
        EXPECT_EQ(fields[4], rows[r].mode_neg);
      }
      // The same digits and modes as --stress --modes gives for the state alone.
      const LimitedRunResult alone =
          run_with_input(folder,
                         {"--stress", rows[r].stress, "--angle", rows[r].angle, "--criterion",
                          criteria[c], "--format", "csv", "--modes"},
                         "");
      ASSERT_EQ(alone.status, 0) << alone.err;
      const std::vector<std::string> alone_lines = lines_of(alone.out);
      ASSERT_EQ(alone_lines.size(), 2U) << alone.out;
      const std::vector<std::string> expected = result_fields(alone_lines[1]);
      for (std::size_t i = 1; i < 5; ++i) EXPECT_EQ(fields[i], expected[i]) << i;
    }
  }
}

TEST(CalcStressFile, AngleFromTheOptionAndColumnsThatAreNotThere) {
  TempFolder folder;
  write_file(folder.file("states.csv"), "note,syy\nacross,10\n");
  const LimitedRunResult run = run_with_input(
      folder,
      {"--stress-file", folder.file("states.csv"), "--angle", "0", "--criterion", "tsai-hill"}, "");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = lines_of(run.out);
  ASSERT_EQ(lines.size(), 2U) << run.out;
  EXPECT_EQ(lines[0], "note,syy,criterion,ratio_pos,ratio_neg,mode_pos,mode_neg");
  EXPECT_TRUE(lines[1].starts_with("across,10,tsai-hill,")) << lines[1];
  const std::vector<std::string> fields = result_fields(lines[1]);
  EXPECT_NEAR(number(fields[1]), 4.0F, 1e-5F);
  EXPECT_NEAR(number(fields[2]), 20.0F, 2e-5F);
}

TEST(CalcStressFile, RefusedTablesNameTheirLine) {
  TempFolder folder;
  struct Case {
    Args arguments;
    const char* input;
    const char* message;
  };
  const Case cases[] = {
      {{}, "sxx,syy\n1,2\n", "line 1: no column 'angle'; give one, or --angle DEG"},
      {{"--angle", "30"},
       "sxx,angle\n1,2\n",
       "line 1: the column 'angle' and --angle both give the fibre angle; give one"},
      {{"--angle", "30"},
       "sxx,mode_pos\n",
       "line 1: the column 'mode_pos' is one the output adds; rename it"},
      {{"--angle", "30"}, "sxx,txy,sxx\n", "line 1: the column 'sxx' is named twice"},
      {{"--angle", "30"}, "id,sxx\na,\n", "line 2: column sxx: an empty cell"},
      {{}, "sxx,angle\n1,0\n2\n", "line 3: the row has 1 field; the header has 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    Args arguments = {"--stress-file", "-", "--criterion", "max-stress"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const LimitedRunResult run = run_with_input(folder, arguments, c.input);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, std::string("plyrupt-calc: --stress-file: ") + c.message + "\n");
  }
}

}  // namespace
}  // namespace plyrupt::test
