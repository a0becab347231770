// plyrupt-calc --plies FILE: a laminate of plies each with its own angle,
// thickness and material, read from a CSV file on the file system; the same
// laminate as its layup shorthand gives the same numbers, a mixed one the
// sums worked by hand, and every way the file can be wrong is one line
// naming the file, the line and what is wrong.
#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <vector>

#include "calc_run.h"
#include "json_reader.h"
#include "temp_folder.h"

namespace plyrupt::test {
namespace {

using Args = std::vector<std::string>;

double number_of(const JsonValue& value) {
  double d = 0.0;
  std::from_chars(value.text.data(), value.text.data() + value.text.size(), d);
  return d;
}

const JsonValue& member(const JsonValue& object, const std::string& name) {
  for (const auto& [key, value] : object.members) {
    if (key == name) return value;
  }
  ADD_FAILURE() << "no member " << name;
  static const JsonValue kNone;
  return kNone;
}

// The same four plies as a file and as the shorthand: every number the
// same, only the heading's layup text differs.
TEST(CalcPlyTable, TheSameLaminateAsItsLayup) {
  TempFolder folder;
  const std::string path = folder.file("plies.csv");
  write_file(path,
             "angle,thickness,material\n0,0.125,as4-3501-6\n90,0.125,as4-3501-6\n"
             "90,0.125,as4-3501-6\n0,0.125,as4-3501-6\n");
  for (const Args& mode : {Args{"--abd"}, Args{"--load", "100,20,5,1,2,3"}}) {
    const CalcRun from_file = run_calc(Args{"--plies", path, "--format", "json"} + mode);
    const CalcRun from_layup = run_calc(Args{"--layup", "[0/90]s", "--material", "as4-3501-6",
                                             "--ply-thickness", "0.125", "--format", "json"} +
                                        mode);
    ASSERT_EQ(from_file.status, 0) << from_file.err;
    ASSERT_EQ(from_layup.status, 0) << from_layup.err;
    EXPECT_TRUE(from_file.out.starts_with("{\"layup\":\"0/90/90/0\",")) << from_file.out;
    const std::size_t file_plies = from_file.out.find(",\"thickness\"");
    const std::size_t layup_plies = from_layup.out.find(",\"thickness\"");
    EXPECT_EQ(from_file.out.substr(file_plies), from_layup.out.substr(layup_plies));
  }
}

// Two materials and two thicknesses, the columns in another order, a quoted
// field, a CR LF line end and an empty line: plies 0.125, 0.25, 0.25, 0.125
// thick lie at z = -0.375, -0.25, 0, 0.25, 0.375. With nu21 = nu12 E2/E1
// and Q11 = E1/(1 - nu12 nu21), Q22 = E2/(1 - nu12 nu21):
//   A11 = Q11(as4) 0.125 + Q11(t300) 0.25 + Q22(t300) 0.25 + Q22(as4) 0.125
// and no 16 term in a laminate of 0 and 90 degree plies.
TEST(CalcPlyTable, PliesOfTwoMaterialsWorkedByHand) {
  TempFolder folder;
  const std::string path = folder.file("mixed.csv");
  write_file(path,
             "material,angle,thickness\nas4-3501-6,0,0.125\n\"t300-5208\",0,0.25\n\n"
             "t300-5208,90,0.25\r\nas4-3501-6,90,0.125\n");
  const CalcRun run = run_calc({"--plies", path, "--abd", "--format", "json"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::optional<JsonValue> json = read_json(run.out);
  ASSERT_TRUE(json) << run.out;
  EXPECT_EQ(member(*json, "layup").text, "0/0/90/90");
  const JsonValue& plies = member(*json, "plies");
  ASSERT_EQ(plies.items.size(), 4u);
  const char* materials[] = {"as4-3501-6", "t300-5208", "t300-5208", "as4-3501-6"};
  const double z[] = {-0.375, -0.25, 0, 0.25, 0.375};
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(member(plies.items[k], "material").text, materials[k]) << k;
    EXPECT_EQ(number_of(member(plies.items[k], "z_bottom")), z[k]) << k;
    EXPECT_EQ(number_of(member(plies.items[k], "z_top")), z[k + 1]) << k;
  }
  const auto q = [](double e1, double e2, double nu12) {
    const double nu21 = nu12 * e2 / e1;
    return std::pair{e1 / (1 - nu12 * nu21), e2 / (1 - nu12 * nu21)};
  };
  const auto [as4_11, as4_22] = q(126000, 11000, 0.28);
  const auto [t300_11, t300_22] = q(181000, 10300, 0.28);
  const double a11 = as4_11 * 0.125 + t300_11 * 0.25 + t300_22 * 0.25 + as4_22 * 0.125;
  const JsonValue& abd = member(*json, "abd");
  EXPECT_NEAR(number_of(abd.items[0].items[0]), a11, 1e-12 * a11);
  EXPECT_EQ(abd.items[0].items[2].text, "0");
  EXPECT_NE(abd.items[0].items[3].text, "0");  // unsymmetric: B11 is not zero
}

TEST(CalcPlyTable, EveryBadFileIsOneLine) {
  TempFolder folder;
  const struct {
    const char* name;
    std::string bytes;
    std::string message;  // after "plyrupt-calc: --plies: FILE: "
  } kCases[] = {
      {"unknown.csv", "angle,thickness,material,colour\n0,1,as4-3501-6,red\n",
       "line 1: unknown column 'colour' (angle, thickness, material)"},
      {"missing.csv", "angle,material\n0,as4-3501-6\n", "line 1: no column 'thickness'"},
      {"twice.csv", "angle,angle,material\n", "line 1: column 'angle' given twice"},
      {"fields.csv", "angle,thickness,material\n0,1,as4-3501-6\n45,1\n", "line 3: 2 fields, not 3"},
      {"number.csv", "angle,thickness,material\n0,1,as4-3501-6\n4S,1,as4-3501-6\n",
       "line 3: angle: '4S' is not a number"},
      {"empty-number.csv", "angle,thickness,material\n0,,as4-3501-6\n",
       "line 2: thickness: a missing value in ''"},
      {"material.csv", "angle,thickness,material\n0,1,glass\n",
       "line 2: material: unknown material 'glass' (t300-5208, b4-5505"},
      {"quote.csv", "angle,thickness,material\n0,1,\"as4-3501-6\n", "line 2: a quote misplaced"},
      {"empty.csv", "", "empty: no header and no plies"},
      {"header.csv", "angle,thickness,material\n", "no plies under the header"},
      {"thin.csv", "angle,thickness,material\n0,1,as4-3501-6\n90,0,as4-3501-6\n",
       "ply 2: the thickness must be a positive finite number, not 0"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder.file(c.name);
    write_file(path, c.bytes);
    const CalcRun run = run_calc({"--plies", path, "--abd"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("plyrupt-calc: --plies: " + path + ": " + c.message))
        << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.find("\nTry ")) << run.err;
  }
  // Plies so thin that D underflows to zero: the file is sound, the
  // laminate has no compliance.
  const std::string singular = folder.file("singular.csv");
  write_file(singular, "angle,thickness,material\n0,1e-110,as4-3501-6\n");
  const CalcRun thin = run_calc({"--plies", singular, "--abd"});
  EXPECT_EQ(thin.status, 2);
  EXPECT_TRUE(thin.err.starts_with(
      "plyrupt-calc: --plies: the stiffness matrix cannot be inverted: pivot 4"))
      << thin.err;
  const CalcRun absent = run_calc({"--plies", folder.file("absent.csv"), "--abd"});
  EXPECT_EQ(absent.status, 2);
  EXPECT_TRUE(absent.err.starts_with("plyrupt-calc: --plies: " + folder.file("absent.csv") +
                                     ": No such file or directory\n"))
      << absent.err;
  for (const Args& other :
       {Args{"--layup", "[0]"}, Args{"--material", "t300-5208"}, Args{"--ply-thickness", "1"}}) {
    const CalcRun conflict = run_calc(Args{"--plies", folder.file("absent.csv"), "--abd"} + other);
    EXPECT_EQ(conflict.status, 2);
    EXPECT_TRUE(conflict.err.starts_with("plyrupt-calc: " + other[0] +
                                         ": not with --plies, whose file gives the plies\n"))
        << conflict.err;
  }
}

}  // namespace
}  // namespace plyrupt::test
