// plyrupt-calc's laminate modes in-process, against laminates worked by hand:
// a [0/90]s cross-ply of a ply with nu12 = 0 (Q is then diagonal: E1, E2,
// G12), whose A, D, compliance, strains and stresses are small fractions,
// and a published three-ply T300/5208 laminate in Pa and m. Then every way
// the laminate words can be wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "calc_run.h"
#include "json_reader.h"

namespace plyrupt::test {
namespace {

// E1 = 100, E2 = 10, G12 = 5, nu12 = 0; plies 1 thick at z = -2, -1, 0, 1, 2.
const std::vector<std::string> kCrossPly = {
    "--layup",     "[0/90]s",   "--stiffness",     "100,10,5,0",
    "--strengths", "1,1,1,1,1", "--ply-thickness", "1"};

double number(const JsonValue& value) {
  EXPECT_EQ(value.kind, JsonValue::Kind::kNumber);
  double d = 0.0;
  std::from_chars(value.text.data(), value.text.data() + value.text.size(), d);
  return d;
}

const JsonValue& member(const JsonValue& object, std::string_view name) {
  for (const auto& [key, value] : object.members) {
    if (key == name) return value;
  }
  ADD_FAILURE() << "no member " << name;
  static const JsonValue kNone;
  return kNone;
}

// Within a few units in the last place of the value worked by hand.
void expect_close(double actual, double expected) {
  EXPECT_NEAR(actual, expected, 1e-14 * std::max(1.0, std::fabs(expected)));
}

JsonValue json_of(const std::vector<std::string>& arguments) {
  const CalcRun run = run_calc(arguments + std::vector<std::string>{"--format", "json"});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::optional<JsonValue> json = read_json(run.out);
  EXPECT_TRUE(json) << run.out;
  return json.value_or(JsonValue{});
}

TEST(CalcLaminate, AbdOfACrossPlyWorkedByHand) {
  const JsonValue json = json_of(kCrossPly + std::vector<std::string>{"--abd"});
  // A = sum of Q-bar t; D = sum of Q-bar (z_top^3 - z_bottom^3)/3: the 0
  // plies give 7/3 each, the 90 plies 1/3 each.
  const double d11 = 1420.0 / 3.0;
  const double d22 = 340.0 / 3.0;
  const double d66 = 80.0 / 3.0;
  const double abd[6][6] = {{220, 0, 0, 0, 0, 0}, {0, 220, 0, 0, 0, 0}, {0, 0, 20, 0, 0, 0},
                            {0, 0, 0, d11, 0, 0}, {0, 0, 0, 0, d22, 0}, {0, 0, 0, 0, 0, d66}};
  const double compliance[6] = {1 / 220.0, 1 / 220.0, 1 / 20.0, 1 / d11, 1 / d22, 1 / d66};
  const JsonValue& rows = member(json, "abd");
  const JsonValue& inverse = member(json, "compliance");
  ASSERT_EQ(rows.items.size(), 6U);
  ASSERT_EQ(inverse.items.size(), 6U);
  for (std::size_t r = 0; r < 6; ++r) {
    ASSERT_EQ(rows.items[r].items.size(), 6U);
    ASSERT_EQ(inverse.items[r].items.size(), 6U);
    for (std::size_t c = 0; c < 6; ++c) {
      SCOPED_TRACE(std::to_string(r) + "," + std::to_string(c));
      expect_close(number(rows.items[r].items[c]), abd[r][c]);
      expect_close(number(inverse.items[r].items[c]), r == c ? compliance[r] : 0.0);
      // What vanishes by symmetry is written 0, never 1e-17 or -0.
      if (abd[r][c] == 0.0) {
        EXPECT_EQ(rows.items[r].items[c].text, "0");
      }
    }
  }
  const JsonValue& plies = member(json, "plies");
  ASSERT_EQ(plies.items.size(), 4U);
  const double angles[] = {0, 90, 90, 0};
  for (std::size_t k = 0; k < 4; ++k) {
    const JsonValue& ply = plies.items[k];
    EXPECT_EQ(number(member(ply, "ply")), k + 1.0);
    EXPECT_EQ(number(member(ply, "angle")), angles[k]);
    EXPECT_EQ(number(member(ply, "thickness")), 1.0);
    EXPECT_EQ(member(ply, "material").text, "custom");
    EXPECT_EQ(number(member(ply, "z_bottom")), k - 2.0);
    EXPECT_EQ(number(member(ply, "z_top")), k - 1.0);
  }
  // Ex = 1/(h a11) = 220/4, Gxy = 20/4; no Poisson coupling with nu12 = 0.
  const JsonValue& constants = member(json, "engineering_constants");
  const double expected[] = {55, 55, 5, 0, 0};
  const char* names[] = {"ex", "ey", "gxy", "nuxy", "nuyx"};
  for (std::size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(names[i]);
    expect_close(number(member(constants, names[i])), expected[i]);
  }
}

// [0/30/-45] of T300/5208 (E1 181 GPa, E2 10.3 GPa, G12 7.17 GPa, nu12
// 0.28), plies 5 mm, in Pa and m: the published A, B and D terms agree to
// the digits printed.
TEST(CalcLaminate, AbdOfThePublishedThreePlyLaminate) {
  const CalcRun run = run_calc({"--layup", "[0/30/-45]", "--stiffness", "181e9,10.3e9,7.17e9,0.28",
                                "--strengths", "1500e6,1500e6,40e6,246e6,68e6", "--ply-thickness",
                                "0.005", "--abd", "--format", "csv"});
  ASSERT_EQ(run.status, 0) << run.err;
  struct Term {
    const char* row_column;  // "abd,R,C,"
    double printed;
    double last_digit;  // one unit of the last digit printed
  };
  const Term terms[] = {{"abd,1,1,", 1.739e9, 1e6},
                        {"abd,1,3,", 5.663e7, 1e4},
                        {"abd,1,4,", -3.129e6, 1e3},
                        {"abd,4,4,", 3.343e4, 10},
                        {"abd,4,6,", -5.240e3, 1}};
  for (const Term& term : terms) {
    SCOPED_TRACE(term.row_column);
    const std::size_t at = run.out.find(std::string("\n") + term.row_column);
    ASSERT_NE(at, std::string::npos) << run.out;
    const double value = std::stod(run.out.substr(at + 1 + std::string(term.row_column).size()));
    EXPECT_LE(std::fabs(value - term.printed), term.last_digit / 2);
  }
  EXPECT_TRUE(
      run.out.starts_with("quantity,row,column,value\nangle,1,,0\nthickness,1,,0.005\n"
                          "z_bottom,1,,-0.0075\nz_top,1,,-0.0025\n"))
      << run.out;
}

TEST(CalcLaminate, TheTextTableSaysItsRoundingAndWhereThePliesLie) {
  const CalcRun run = run_calc(kCrossPly + std::vector<std::string>{"--abd"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("rounded to 6 significant digits"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("ply 1 is the bottom ply, at z = -h/2"), std::string::npos);
  // D11 = 1420/3 to six digits.
  EXPECT_NE(run.out.find(" 473.333 "), std::string::npos) << run.out;
}

// The cross-ply under loads worked by hand: NX = 220 stretches it by 1 (a11 =
// 1/220); MX = 1420 bends it to kappa_x = 1420 d11 = 3, strain 3z; equal
// expansion and swelling in both directions let it grow freely without
// stress: 1e-5 x 100 + 0.002 x 0.5 = 0.002.
TEST(CalcLaminate, LoadOnACrossPlyWorkedByHand) {
  struct Case {
    std::vector<std::string> load;
    double midplane[6];  // strains, then curvatures
    // Ply 2 (90 degrees) at its bottom, z = -1: strain_xy, stress_xy,
    // strain_12, stress_12.
    double ply2_bottom[12];
    double ply4_top_sx;  // ply 4 (0 degrees) at z = 2
  };
  const Case cases[] = {
      {{"--load", "220,0,0"}, {1, 0, 0, 0, 0, 0}, {1, 0, 0, 10, 0, 0, 0, 1, 0, 0, 10, 0}, 100},
      {{"--load", "0,0,0,1420,0,0"},
       {0, 0, 0, 3, 0, 0},
       {-3, 0, 0, -30, 0, 0, 0, -3, 0, 0, -30, 0},
       600},
      {{"--load", "0,0,0", "--expansion", "1e-5,1e-5", "--temperature-change", "100", "--swelling",
        "0.002,0.002", "--moisture-change", "0.5"},
       {0.002, 0.002, 0, 0, 0, 0},
       {0.002, 0.002, 0, 0, 0, 0, 0.002, 0.002, 0, 0, 0, 0},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.load[1]);
    const JsonValue json = json_of(kCrossPly + c.load);
    const JsonValue& midplane = member(json, "midplane");
    for (std::size_t i = 0; i < 3; ++i) {
      expect_close(number(member(midplane, "strain").items.at(i)), c.midplane[i]);
      expect_close(number(member(midplane, "curvature").items.at(i)), c.midplane[3 + i]);
    }
    const JsonValue& plies = member(json, "plies");
    ASSERT_EQ(plies.items.size(), 4U);
    for (const JsonValue& ply : plies.items) {
      const JsonValue& faces = member(ply, "faces");
      ASSERT_EQ(faces.items.size(), 3U);
      EXPECT_EQ(member(faces.items[0], "face").text, "bottom");
      EXPECT_EQ(member(faces.items[1], "face").text, "middle");
      EXPECT_EQ(member(faces.items[2], "face").text, "top");
    }
    const JsonValue& bottom = member(plies.items[1], "faces").items[0];
    EXPECT_EQ(number(member(bottom, "z")), -1.0);
    const char* vectors[] = {"strain_xy", "stress_xy", "strain_12", "stress_12"};
    for (std::size_t v = 0; v < 4; ++v) {
      for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(std::string(vectors[v]) + std::to_string(i));
        // Free growth leaves stresses of rounding size against moduli of 100.
        EXPECT_NEAR(number(member(bottom, vectors[v]).items.at(i)), c.ply2_bottom[3 * v + i],
                    1e-12);
      }
    }
    const JsonValue& top = member(plies.items[3], "faces").items[2];
    EXPECT_EQ(number(member(top, "z")), 2.0);
    EXPECT_NEAR(number(member(top, "stress_xy").items.at(0)), c.ply4_top_sx, 1e-12);
  }
}

TEST(CalcLaminate, ANegativeZeroIsWrittenZero) {
  const CalcRun run =
      run_calc(kCrossPly + std::vector<std::string>{"--load", "-0,0,-0", "--format", "json"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("\"resultants\":[0,0,0,0,0,0]"), std::string::npos) << run.out;
  for (const char* negative_zero : {"-0,", "-0]", "-0}"}) {
    EXPECT_EQ(run.out.find(negative_zero), std::string::npos) << run.out;
  }
}

// A temperature change whose resultants overflow: JSON stays JSON (null
// where a number is not finite), CSV says nan as the other modes do.
TEST(CalcLaminate, ANumberThatOverflowsIsNullInJsonAndNanInCsv) {
  const std::vector<std::string> hot = {"--expansion", "1,0",    "--temperature-change",
                                        "1e307",       "--load", "0,0,0"};
  const JsonValue json = json_of(kCrossPly + hot);
  const JsonValue& strain = member(member(json, "midplane"), "strain");
  ASSERT_EQ(strain.items.size(), 3U);
  EXPECT_EQ(strain.items[0].kind, JsonValue::Kind::kNull);
  const CalcRun csv = run_calc(kCrossPly + hot + std::vector<std::string>{"--format", "csv"});
  ASSERT_EQ(csv.status, 0) << csv.err;
  EXPECT_NE(csv.out.find("\n1,0,bottom,-2,nan,nan,nan,"), std::string::npos) << csv.out;
}

TEST(CalcLaminate, ThroughThicknessIsOneCsvRowPerPlyFace) {
  const CalcRun run =
      run_calc(kCrossPly + std::vector<std::string>{"--load", "220,0,0", "--through-thickness"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(
      run.out.starts_with("ply,angle,face,z,sx,sy,sxy,s1,s2,s12\n"
                          "1,0,bottom,-2,100,0,0,100,0,0\n"
                          "1,0,middle,-1.5,100,0,0,100,0,0\n"
                          "1,0,top,-1,100,0,0,100,0,0\n"
                          "2,90,bottom,-1,10,0,0,0,10,0\n"))
      << run.out;
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 13);
}

// Status 2, nothing on standard output, and one line naming the option
// before the hint.
TEST(CalcLaminate, EveryBadLaminateWordIsOneLineNamingTheOption) {
  using Args = std::vector<std::string>;
  const Args material = {"--material", "t300-5208", "--ply-thickness", "0.125"};
  struct Case {
    Args arguments;
    std::string line;
  };
  const Case cases[] = {
      {Args{"--layup", "[0/9x]"} + material + Args{"--abd"},
       "--layup: expected '/' or ']' at column 5, found 'x'"},
      {{"--layup", "[0/90]s", "--strengths", "1,1,1,1,1", "--ply-thickness", "1", "--abd"},
       "--stiffness: needed with --strengths"},
      {{"--layup", "[0/90]s", "--stiffness", "100,10,5,0", "--ply-thickness", "1", "--abd"},
       "--strengths: needed with --stiffness"},
      {{"--layup", "[0/90]s", "--stiffness", "100,10,5", "--strengths", "1,1,1,1,1",
        "--ply-thickness", "1", "--abd"},
       "--stiffness: needs 4 values, not 3"},
      {{"--layup", "[0/90]s", "--stiffness", "100,10,5,4", "--strengths", "1,1,1,1,1",
        "--ply-thickness", "1", "--abd"},
       "--stiffness: nu12 squared must be below E1/E2 (10), not nu12 = 4"},
      {{"--layup", "[0/90]s", "--stiffness", "100,0,5,0", "--strengths", "1,1,1,1,1",
        "--ply-thickness", "1", "--abd"},
       "--stiffness: E2 must be a positive finite number, not 0"},
      {Args{"--layup", "[0/90]s", "--stiffness", "100,10,5,0"} + material + Args{"--abd"},
       "--material: not with typed values (--stiffness, --strengths, ...); give one of them"},
      {{"--layup", "[0/90]s", "--material", "glass", "--ply-thickness", "1", "--abd"},
       "--material: unknown material 'glass' ("},
      {Args{"--layup", "[0/90]s"} + material + Args{"--load", "1,2,3,4"},
       "--load: needs 3 values (NX,NY,NXY) or 6 (NX,NY,NXY,MX,MY,MXY), not 4"},
      {Args{"--layup", "[0/90]s"} + material + Args{"--load", "1,2,3,4,5"},
       "--load: needs 3 values (NX,NY,NXY) or 6 (NX,NY,NXY,MX,MY,MXY), not 5"},
      {Args{"--layup", "[0/90]s"} + material + Args{"--load", "1,x,3"},
       "--load: 'x' is not a number"},
      {Args{"--layup", "[0/90]s"} + material +
           Args{"--load", "1,2,3", "--temperature-change", "1e999"},
       "--temperature-change: '1e999' is out of range"},
      {{"--layup", "[0/90]s", "--material", "t300-5208", "--ply-thickness", "-1", "--abd"},
       "--ply-thickness: must be a positive number, not -1"},
      {{"--layup", "[0/90]s", "--material", "t300-5208", "--abd"},
       "--ply-thickness: needed with --layup"},
      {Args{"--layup", "[0/90]s"} + material, "--layup: give a mode, --abd or --load NX,NY,NXY"},
      {Args{"--layup", "[0/90]s"} + material + Args{"--abd", "--load", "1,2,3"},
       "--abd: not with --load; give one mode"},
      {Args{"--layup", "[0/90]s"} + material + Args{"--abd", "--angle", "30"},
       "--angle: a single-ply option, not with --layup"},
      {Args{"--layup", "[0/90]s"} + material +
           Args{"--load", "1,2,3", "--through-thickness", "--format", "json"},
       "--through-thickness: writes CSV; not with another --format"},
      {Args{"--layup", "[0/90]s"} + material + Args{"--abd", "--moisture-change", "1"},
       "--moisture-change: goes with --load, which is not given"},
      {{"--abd", "--material", "t300-5208"}, "--abd: needs --layup SPEC"},
      // Stiffnesses so small that D underflows to zero: no compliance.
      {{"--layup", "[0/90]s", "--stiffness", "1e-300,1e-300,1e-300,0", "--strengths", "1,1,1,1,1",
        "--ply-thickness", "1e-10", "--abd"},
       "--layup: the stiffness matrix cannot be inverted: pivot 4 of the elimination is 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const CalcRun run = run_calc(c.arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("plyrupt-calc: " + c.line)) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 2) << run.err;
  }
}

}  // namespace
}  // namespace plyrupt::test
