// The built plyrupt-calc's laminate modes as a shell runs them: the published
// [0/30/-45] T300/5208 laminate (plies 5 mm, Pa and m) read back from its
// JSON, the first-ply failure of a cross-ply worked by hand in CSV, and a
// layup that does not parse as a usage error naming the column.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "calc_run.h"
#include "json_reader.h"
#include "temp_folder.h"

namespace plyrupt::test {
namespace {

const std::vector<std::string> kPublished = {"--layup",
                                             "[0/30/-45]",
                                             "--stiffness",
                                             "181e9,10.3e9,7.17e9,0.28",
                                             "--strengths",
                                             "1500e6,1500e6,40e6,246e6,68e6",
                                             "--ply-thickness",
                                             "0.005",
                                             "--abd",
                                             "--format",
                                             "json"};

double number(const JsonValue& value) {
  double d = 0.0;
  std::from_chars(value.text.data(), value.text.data() + value.text.size(), d);
  return d;
}

TEST(CalcLaminateProgram, ThePublishedLaminateInJson) {
  TempFolder folder;
  const LimitedRunResult run = run_calc_program(folder.path(), kPublished);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::optional<JsonValue> json = read_json(run.out);
  ASSERT_TRUE(json) << run.out;
  const JsonValue* abd = nullptr;
  for (const auto& [key, value] : json->members) {
    if (key == "abd") abd = &value;
  }
  ASSERT_NE(abd, nullptr);
  struct Term {
    std::size_t row;
    std::size_t column;
    double printed;
    double last_digit;
  };
  // A11, A16, B11, D11, D16 as published, to the digits printed.
  const Term terms[] = {{0, 0, 1.739e9, 1e6},
                        {0, 2, 5.663e7, 1e4},
                        {0, 3, -3.129e6, 1e3},
                        {3, 3, 3.343e4, 10},
                        {3, 5, -5.240e3, 1}};
  for (const Term& term : terms) {
    SCOPED_TRACE(std::to_string(term.row) + "," + std::to_string(term.column));
    const double value = number(abd->items.at(term.row).items.at(term.column));
    EXPECT_LE(std::fabs(value - term.printed), term.last_digit / 2);
    // The 6x6 is symmetric to the bit.
    EXPECT_EQ(abd->items.at(term.column).items.at(term.row).text,
              abd->items.at(term.row).items.at(term.column).text);
  }
}

// [0/90/0], plies 1 thick, nu12 = 0: under Nx = 1 the 90 ply's sigma2 is
// 10/210 = 1/21 and reaches its strength 20 at R = 420, in matrix tension,
// first at its bottom face; the failure load is Nx = 420.
TEST(CalcLaminateProgram, FirstPlyFailureOfACrossPlyInCsv) {
  TempFolder folder;
  const LimitedRunResult run = run_calc_program(
      folder.path(),
      {"--layup", "[0/90/0]", "--stiffness", "100,10,5,0", "--strengths", "1000,800,20,100,40",
       "--ply-thickness", "1", "--load", "1,0,0", "--criterion", "tsai-wu", "--format", "csv"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string header = "\ncriterion,ratio,ply,face,mode,nx,ny,nxy,mx,my,mxy\ntsai-wu,";
  const std::size_t at = run.out.find(header);
  ASSERT_NE(at, std::string::npos) << run.out;
  const std::string row = run.out.substr(at + header.size());
  double ratio = 0.0;
  const auto read = std::from_chars(row.data(), row.data() + row.size(), ratio);
  EXPECT_NEAR(ratio, 420.0, 1e-12);
  const std::string rest(read.ptr, row.data() + row.size());
  EXPECT_TRUE(rest.starts_with(",2,bottom,matrix-tension,")) << rest;
  EXPECT_TRUE(rest.ends_with(",0,0,0,0,0\n")) << rest;
}

TEST(CalcLaminateProgram, ALayupThatDoesNotParseIsAUsageError) {
  TempFolder folder;
  const LimitedRunResult run = run_calc_program(
      folder.path(),
      {"--layup", "[0/45]]", "--material", "t300-5208", "--ply-thickness", "1", "--abd"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(run.err.starts_with("plyrupt-calc: --layup: ")) << run.err;
  EXPECT_NE(run.err.find("column 7"), std::string::npos) << run.err;
  EXPECT_TRUE(run.err.ends_with("\nTry 'plyrupt-calc --help' for more information.\n")) << run.err;
}

}  // namespace
}  // namespace plyrupt::test
