// plyrupt-calc's laminate modes in-process, against laminates worked by hand:
// a [0/90]s cross-ply of a ply with nu12 = 0 (Q is then diagonal: E1, E2,
// G12), whose A, D, compliance, strains and stresses are small fractions,
// and a published three-ply T300/5208 laminate in Pa and m. Then every way
// the laminate words can be wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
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

// The same cross-ply's flexural constants and free expansion. Efx =
// 12/(h³ d11) = 12 D11/h³ with h = 4: 12 (1420/3)/64 = 88.75, Efy =
// 12 (340/3)/64 = 21.25, Gfxy = 12 (80/3)/64 = 5. Heated by 1 with
// alpha = (0.0011, 0.011): N^T_x = 2 (100 x 0.0011) + 2 (10 x 0.011) = 0.44,
// so alpha_x = 0.44/220 = 0.002, and alpha_y alike; swelling (0, 0.022):
// N^C_x = 2 (10 x 0.022) = 0.44, beta_x = 0.002. Symmetric: no curvature.
TEST(CalcLaminate, FlexuralConstantsAndExpansionOfACrossPlyWorkedByHand) {
  const JsonValue json =
      json_of(kCrossPly + std::vector<std::string>{"--expansion", "0.0011,0.011", "--swelling",
                                                   "0,0.022", "--abd"});
  const JsonValue& flexural = member(json, "flexural_constants");
  const std::pair<const char*, double> constants[] = {
      {"efx", 88.75}, {"efy", 21.25}, {"gfxy", 5}, {"nufxy", 0}, {"nufyx", 0}};
  for (const auto& [name, expected] : constants) {
    SCOPED_TRACE(name);
    expect_close(number(member(flexural, name)), expected);
  }
  const JsonValue& expansion = member(json, "expansion");
  const std::pair<const char*, std::array<double, 3>> vectors[] = {{"alpha", {0.002, 0.002, 0}},
                                                                   {"beta", {0.002, 0.002, 0}},
                                                                   {"alpha_curvature", {0, 0, 0}},
                                                                   {"beta_curvature", {0, 0, 0}}};
  for (const auto& [name, expected] : vectors) {
    SCOPED_TRACE(name);
    const JsonValue& values = member(expansion, name);
    ASSERT_EQ(values.items.size(), 3U);
    for (std::size_t i = 0; i < 3; ++i) expect_close(number(values.items[i]), expected[i]);
    EXPECT_EQ(values.items[2].text, "0");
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

// [0/90/0] of plies 1 thick, nu12 = 0, strengths X 1000/800, Y 20/100,
// S 40. A11 = 2·100 + 10 = 210, A22 = 2·10 + 100 = 120, A66 = 3·5 = 15,
// A12 = B = 0. Under Nx = 1, eps_x = 1/210: the 0 plies carry
// sigma1 = 10/21, the 90 ply sigma2 = 1/21. Each stress is uniaxial in its
// ply, so every criterion fails it at its strength (Tsai-Wu's uniaxial
// roots are the strengths): the 90 ply at R = 20·21 = 420, in matrix
// tension, both faces alike (the bottom is reported); the 0 plies at
// 1000·21/10 = 2100 in fibre tension. Under Nxy = 1, tau12 = 5/15 = 1/3 in
// every ply: R = 40·3 = 120 in shear, ply 1 first.
const std::vector<std::string> kCrossPly3 = {
    "--layup",     "[0/90/0]",           "--stiffness",     "100,10,5,0",
    "--strengths", "1000,800,20,100,40", "--ply-thickness", "1"};

const char* const kCriterionWords[] = {"max-stress", "tsai-hill", "tsai-wu"};

std::vector<std::string> fields_of(std::string_view line) {
  std::vector<std::string> fields;
  for (;;) {
    const std::size_t comma = line.find(',');
    fields.emplace_back(line.substr(0, comma));
    if (comma == std::string_view::npos) return fields;
    line.remove_prefix(comma + 1);
  }
}

// The lines of the CSV block that opens with `header`, up to an empty line.
std::vector<std::vector<std::string>> csv_block(const std::string& csv, const std::string& header) {
  std::vector<std::vector<std::string>> rows;
  std::size_t at = csv.find(header + "\n");
  EXPECT_NE(at, std::string::npos) << header << "\n" << csv;
  if (at == std::string::npos) return rows;
  at += header.size() + 1;
  while (at < csv.size() && csv[at] != '\n') {
    const std::size_t end = csv.find('\n', at);
    rows.push_back(fields_of(std::string_view(csv).substr(at, end - at)));
    at = end + 1;
  }
  return rows;
}

double number_of(const std::string& text) {
  double d = 0.0;
  const auto read = std::from_chars(text.data(), text.data() + text.size(), d);
  EXPECT_TRUE(read.ec == std::errc() && read.ptr == text.data() + text.size()) << text;
  return d;
}

TEST(CalcLaminateFailure, FirstPlyFailureOfTheCrossPlyInJson) {
  struct Case {
    std::string load;
    double ratio;
    double ply;
    std::string face;
    std::string mode;
    double failure_load[6];
  };
  const Case cases[] = {
      {"1,0,0", 420, 2, "bottom", "matrix-tension", {420, 0, 0, 0, 0, 0}},
      {"0,0,1", 120, 1, "bottom", "shear", {0, 0, 120, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.load);
    const JsonValue json =
        json_of(kCrossPly3 + std::vector<std::string>{"--load", c.load, "--factor-of-safety", "2"});
    const JsonValue& failures = member(json, "first_ply_failure");
    ASSERT_EQ(failures.items.size(), 3U);
    for (std::size_t i = 0; i < 3; ++i) {
      const JsonValue& f = failures.items[i];
      SCOPED_TRACE(kCriterionWords[i]);
      EXPECT_EQ(member(f, "criterion").text, kCriterionWords[i]);
      expect_close(number(member(f, "ratio")), c.ratio);
      EXPECT_EQ(number(member(f, "ply")), c.ply);
      EXPECT_EQ(member(f, "face").text, c.face);
      EXPECT_EQ(member(f, "mode").text, c.mode);
      const JsonValue& load = member(f, "load");
      ASSERT_EQ(load.items.size(), 6U);
      for (std::size_t j = 0; j < 6; ++j) expect_close(number(load.items[j]), c.failure_load[j]);
      // R/2 - 1.
      expect_close(number(member(f, "margin_of_safety")), c.ratio / 2 - 1);
    }
  }
  // Each face's ratio and mode under Nx, keyed by criterion in the order
  // asked for: the 0 plies at 2100, the 90 ply at 420, middle faces too.
  const JsonValue json =
      json_of(kCrossPly3 +
              std::vector<std::string>{"--load", "1,0,0", "--criterion", "tsai-wu,max-stress"});
  const JsonValue& plies = member(json, "plies");
  ASSERT_EQ(plies.items.size(), 3U);
  for (std::size_t k = 0; k < 3; ++k) {
    for (const JsonValue& face : member(plies.items[k], "faces").items) {
      const JsonValue& ratio = member(face, "ratio");
      const JsonValue& mode = member(face, "mode");
      ASSERT_EQ(ratio.members.size(), 2U);
      ASSERT_EQ(mode.members.size(), 2U);
      for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(ratio.members[i].first, i == 0 ? "tsai-wu" : "max-stress");
        EXPECT_EQ(mode.members[i].first, ratio.members[i].first);
        expect_close(number(ratio.members[i].second), k == 1 ? 420 : 2100);
        EXPECT_EQ(mode.members[i].second.text, k == 1 ? "matrix-tension" : "fibre-tension");
      }
    }
  }
  EXPECT_EQ(member(member(json, "first_ply_failure").items.at(0), "criterion").text, "tsai-wu");
  EXPECT_EQ(member(member(json, "first_ply_failure").items.at(1), "criterion").text, "max-stress");
}

// No load never fails: +Infinity is null in JSON, with no ply, face or mode,
// and the resultants at failure stay 0.
TEST(CalcLaminateFailure, ANoLoadNeverFails) {
  const JsonValue json = json_of(kCrossPly3 + std::vector<std::string>{"--load", "0,0,0"});
  for (const JsonValue& f : member(json, "first_ply_failure").items) {
    for (const char* name : {"ratio", "ply", "face", "mode"}) {
      EXPECT_EQ(member(f, name).kind, JsonValue::Kind::kNull) << name;
    }
    for (const JsonValue& value : member(f, "load").items) EXPECT_EQ(value.text, "0");
  }
  const JsonValue& bottom = member(member(json, "plies").items.at(0), "faces").items.at(0);
  EXPECT_EQ(member(member(bottom, "ratio"), "tsai-hill").kind, JsonValue::Kind::kNull);
  EXPECT_EQ(member(member(bottom, "mode"), "tsai-hill").kind, JsonValue::Kind::kNull);
  const CalcRun csv = run_calc(
      kCrossPly3 + std::vector<std::string>{"--load", "0,0,0", "--criterion", "tsai-wu", "--format",
                                            "csv", "--factor-of-safety", "1.5"});
  ASSERT_EQ(csv.status, 0) << csv.err;
  const auto rows = csv_block(csv.out, "criterion,ratio,ply,face,mode,nx,ny,nxy,mx,my,mxy,margin");
  ASSERT_EQ(rows.size(), 1U);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"tsai-wu", "inf", "", "", "", "0", "0", "0", "0",
                                               "0", "0", "inf"}));
}

TEST(CalcLaminateFailure, FirstPlyFailureOfTheCrossPlyInCsv) {
  const CalcRun run =
      run_calc(kCrossPly3 + std::vector<std::string>{"--load", "1,0,0", "--criterion",
                                                     "max-stress,tsai-hill", "--format", "csv"});
  ASSERT_EQ(run.status, 0) << run.err;
  // Each face once per criterion, the criterion's columns last.
  const auto faces = csv_block(run.out,
                               "ply,angle,face,z,ex,ey,gxy,sx,sy,sxy,e1,e2,g12,s1,s2,s12,"
                               "criterion,ratio,mode");
  ASSERT_EQ(faces.size(), 3U * 3U * 2U);
  for (std::size_t i = 0; i < faces.size(); ++i) {
    const std::vector<std::string>& row = faces[i];
    ASSERT_EQ(row.size(), 19U);
    const std::size_t ply = i / 6 + 1;
    EXPECT_EQ(row[0], std::to_string(ply));
    const char* const faces_in_order[] = {"bottom", "middle", "top"};
    EXPECT_EQ(row[2], faces_in_order[i / 2 % 3]);
    EXPECT_EQ(row[16], i % 2 == 0 ? "max-stress" : "tsai-hill");
    expect_close(number_of(row[17]), ply == 2 ? 420 : 2100);
    EXPECT_EQ(row[18], ply == 2 ? "matrix-tension" : "fibre-tension");
  }
  const auto first = csv_block(run.out, "criterion,ratio,ply,face,mode,nx,ny,nxy,mx,my,mxy");
  ASSERT_EQ(first.size(), 2U);
  for (std::size_t i = 0; i < 2; ++i) {
    const std::vector<std::string>& row = first[i];
    ASSERT_EQ(row.size(), 11U);
    EXPECT_EQ(row[0], kCriterionWords[i]);
    expect_close(number_of(row[1]), 420);
    EXPECT_EQ(std::vector<std::string>(row.begin() + 2, row.begin() + 5),
              (std::vector<std::string>{"2", "bottom", "matrix-tension"}));
    expect_close(number_of(row[5]), 420);
    EXPECT_EQ(std::vector<std::string>(row.begin() + 6, row.end()),
              (std::vector<std::string>{"0", "0", "0", "0", "0"}));
  }
}

// The cross-ply under Nx by ply discount, d the default 1e-6:
// 1. the 90 ply fails at 420 in matrix tension (as above); its E2 becomes
//    10d, so A11 = 200 + 10d;
// 2. the 0 plies' sigma1 = 100/(200 + 10d) per unit Nx reaches 1000 at
//    2000 + 100d: ply 1, bottom, fibre tension (ply 3 ties). first-fibre
//    stops there;
// 3. with all, ply 3 fails next, in fibre tension at its bottom: with ply 1
//    discounted it carries Nx alone, off the mid-plane, and fails below the
//    level reached, so the level stays 2000 + 100d. The 90 ply's fibres
//    never see a stress (eps_y = 0 with nu12 = 0): no further failure.
TEST(CalcLaminateFailure, LastPlyEventsOfTheCrossPly) {
  const double ultimate = 2000 + 100 * 1e-6;
  const JsonValue json =
      json_of(kCrossPly3 + std::vector<std::string>{"--load", "1,0,0", "--criterion", "max-stress",
                                                    "--last-ply"});
  const JsonValue& last = member(json, "last_ply_failure");
  ASSERT_EQ(last.kind, JsonValue::Kind::kObject);
  EXPECT_EQ(member(last, "rule").text, "ply-discount");
  EXPECT_EQ(number(member(last, "discount")), 1e-6);
  EXPECT_EQ(member(last, "stop").text, "first-fibre");
  const JsonValue& events = member(last, "events");
  ASSERT_EQ(events.items.size(), 2U);
  const double levels[] = {420, ultimate};
  const char* plies[] = {"1", "2"};
  const char* modes[] = {"matrix-tension", "fibre-tension"};
  for (std::size_t i = 0; i < 2; ++i) {
    expect_close(number(member(events.items[i], "level")), levels[i]);
    EXPECT_EQ(member(events.items[i], "ply").text, plies[1 - i]);
    EXPECT_EQ(member(events.items[i], "face").text, "bottom");
    EXPECT_EQ(member(events.items[i], "mode").text, modes[i]);
  }
  expect_close(number(member(last, "ultimate")), ultimate);

  // Two criteria: a list, each naming its criterion.
  const JsonValue both = json_of(
      kCrossPly3 + std::vector<std::string>{"--load", "1,0,0", "--criterion", "tsai-wu,tsai-hill",
                                            "--last-ply", "--stop", "all"});
  const JsonValue& list = member(both, "last_ply_failure");
  ASSERT_EQ(list.items.size(), 2U);
  EXPECT_EQ(member(list.items[0], "criterion").text, "tsai-wu");
  EXPECT_EQ(member(list.items[1], "criterion").text, "tsai-hill");
  EXPECT_EQ(member(list.items[1], "stop").text, "all");
  EXPECT_EQ(member(list.items[1], "events").items.size(), 3U);

  const CalcRun csv =
      run_calc(kCrossPly3 + std::vector<std::string>{"--load", "1,0,0", "--criterion", "max-stress",
                                                     "--last-ply", "--stop", "all", "--discount",
                                                     "0.5e-6", "--format", "csv"});
  ASSERT_EQ(csv.status, 0) << csv.err;
  const auto rows = csv_block(csv.out, "criterion,stop,discount,event,level,ply,face,mode");
  ASSERT_EQ(rows.size(), 4U);
  const double level = 2000 + 100 * 0.5e-6;
  const std::vector<std::string> want[] = {
      {"max-stress", "all", "5e-07", "1", "", "2", "bottom", "matrix-tension"},
      {"max-stress", "all", "5e-07", "2", "", "1", "bottom", "fibre-tension"},
      {"max-stress", "all", "5e-07", "3", "", "3", "bottom", "fibre-tension"},
      {"max-stress", "all", "5e-07", "ultimate", "", "", "", ""}};
  const double want_levels[] = {420, level, level, level};
  for (std::size_t i = 0; i < 4; ++i) {
    ASSERT_EQ(rows[i].size(), 8U);
    expect_close(number_of(rows[i][4]), want_levels[i]);
    std::vector<std::string> words = rows[i];
    words[4] = "";
    EXPECT_EQ(words, want[i]) << i;
  }
}

// The cross-ply in the plane of the average stresses sx, sy (N = 3·s), four
// directions, by maximum stress:
//   0:   eps_x = 3/210 = 1/70; the 90 ply's sigma2 = 1/7 fails at 140
//        (the 0 plies' sigma1 = 10/7 only at 700): (140, 0), ply 2.
//   90:  eps_y = 3/120 = 1/40; the 0 plies' sigma2 = 1/4 fails at 80 (the
//        90 ply's sigma1 = 2.5 at 400): (0, 80), ply 1, matrix tension.
//   180: the 0 plies' sigma1 = -10/7 at 800·7/10 = 560 (the 90 ply's
//        sigma2 at 700): (-560, 0), ply 1, fibre compression.
//   270: the 90 ply's sigma1 = -2.5 at 800/2.5 = 320 (the 0 plies' sigma2
//        = -1/4 at 400): (0, -320), ply 2, fibre compression.
// Last-ply: at 0 the 90 ply's E2 becomes 10d, A11 = 200 + 10d, and the 0
// plies' sigma1 = 300/(200 + 10d) per unit sx reaches 1000 at
// (2000 + 100d)/3; at 90 both 0 plies' E2 become 10d, A22 = 100 + 20d,
// and the 90 ply's sigma1 = 300/(100 + 20d) reaches 1000 at
// (1000 + 200d)/3, ply 2; at 180 and 270 the first failure is already a
// fibre one.
TEST(CalcLaminateFailure, EnvelopeOfTheCrossPlyInFourDirections) {
  const CalcRun run =
      run_calc(kCrossPly3 + std::vector<std::string>{"--laminate-envelope", "sx,sy", "--directions",
                                                     "4", "--criterion", "max-stress", "--last-ply",
                                                     "--format", "csv"});
  ASSERT_EQ(run.status, 0) << run.err;
  const double d = 1e-6;
  struct Row {
    const char* kind;
    double direction, x, y, ratio;
    const char* ply;
    const char* mode;
  };
  const Row want[] = {
      {"first-ply", 0, 140, 0, 140, "2", "matrix-tension"},
      {"first-ply", 90, 0, 80, 80, "1", "matrix-tension"},
      {"first-ply", 180, -560, 0, 560, "1", "fibre-compression"},
      {"first-ply", 270, 0, -320, 320, "2", "fibre-compression"},
      {"last-ply", 0, (2000 + 100 * d) / 3, 0, (2000 + 100 * d) / 3, "1", "fibre-tension"},
      {"last-ply", 90, 0, (1000 + 200 * d) / 3, (1000 + 200 * d) / 3, "2", "fibre-tension"},
      {"last-ply", 180, -560, 0, 560, "1", "fibre-compression"},
      {"last-ply", 270, 0, -320, 320, "2", "fibre-compression"},
  };
  const auto rows =
      csv_block(run.out, "criterion,kind,x_name,y_name,direction,x,y,ratio,ply,face,mode");
  ASSERT_EQ(rows.size(), 8U);
  for (std::size_t i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    const std::vector<std::string>& row = rows[i];
    ASSERT_EQ(row.size(), 11U);
    EXPECT_EQ(std::vector<std::string>(row.begin(), row.begin() + 4),
              (std::vector<std::string>{"max-stress", want[i].kind, "sx", "sy"}));
    EXPECT_EQ(number_of(row[4]), want[i].direction);
    expect_close(number_of(row[5]), want[i].x);
    expect_close(number_of(row[6]), want[i].y);
    expect_close(number_of(row[7]), want[i].ratio);
    // The coordinate whose sine or cosine vanishes is exactly 0.
    EXPECT_EQ(row[i % 2 == 0 ? 6 : 5], "0");
    EXPECT_EQ(std::vector<std::string>(row.begin() + 8, row.end()),
              (std::vector<std::string>{want[i].ply, "bottom", want[i].mode}));
  }
  // Cooled by 21 degrees with alpha2 = 1e-3 (0 across the 0 plies' fibres
  // too): N^T_x = 10·1e-3·(-21) = -0.21 gives eps_x = -0.001, so the 90
  // ply's sigma2 = 10·(-0.001 + 0.021) = 0.2 before any load, and at
  // direction 0 it fails at (20 - 0.2)·7 = 138.6. The first-ply envelope
  // holds the temperature change.
  const CalcRun cooled = run_calc(
      kCrossPly3 + std::vector<std::string>{"--laminate-envelope", "sx,sy", "--directions", "4",
                                            "--criterion", "max-stress", "--expansion", "0,1e-3",
                                            "--temperature-change", "-21", "--format", "csv"});
  ASSERT_EQ(cooled.status, 0) << cooled.err;
  const auto cooled_rows =
      csv_block(cooled.out, "criterion,kind,x_name,y_name,direction,x,y,ratio,ply,face,mode");
  ASSERT_EQ(cooled_rows.size(), 4U);
  EXPECT_NEAR(number_of(cooled_rows[0][7]), 138.6, 1e-12);
  EXPECT_EQ(cooled_rows[0][8], "2");
  EXPECT_EQ(cooled_rows[0][10], "matrix-tension");

  // JSON holds the same points.
  const JsonValue json =
      json_of(kCrossPly3 + std::vector<std::string>{"--laminate-envelope", "sx,sy", "--directions",
                                                    "4", "--criterion", "tsai-wu"});
  EXPECT_EQ(member(json, "x_name").text, "sx");
  const JsonValue& envelopes = member(json, "envelopes");
  ASSERT_EQ(envelopes.items.size(), 1U);
  EXPECT_EQ(member(envelopes.items[0], "kind").text, "first-ply");
  const JsonValue& points = member(envelopes.items[0], "points");
  ASSERT_EQ(points.items.size(), 4U);
  for (std::size_t i = 0; i < 4; ++i) {
    expect_close(number(member(points.items[i], "ratio")), want[i].ratio);
    EXPECT_EQ(member(points.items[i], "ply").text, want[i].ply);
    EXPECT_EQ(member(points.items[i], "mode").text, want[i].mode);
  }
}

// The text table states the last-ply rule with its discount and stop rule,
// and rounds the cross-ply's levels to 420 and 2000 (2000 + 100d).
TEST(CalcLaminateFailure, TheTextTableStatesTheLastPlyRule) {
  const CalcRun run =
      run_calc(kCrossPly3 + std::vector<std::string>{"--load", "1,0,0", "--criterion", "max-stress",
                                                     "--factor-of-safety", "2", "--last-ply"});
  ASSERT_EQ(run.status, 0) << run.err;
  for (const char* text :
       {"\nFirst-ply failure: ", "   max-stress          420          209     2       bottom",
        "  matrix-tension\n", "\nLast-ply failure by ply discount, d = 1e-06, stop: first-fibre\n",
        "a fibre failure sets its E1, E2, G12 and nu12 to d\n",
        "   max-stress            2         2000     1       bottom  fibre-tension\n",
        "   max-stress     ultimate         2000\n"}) {
    EXPECT_NE(run.out.find(text), std::string::npos) << text << "\n" << run.out;
  }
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
       "--angle: a single-ply option, not with --layup or --plies"},
      {Args{"--layup", "[0/90]s"} + material +
           Args{"--load", "1,2,3", "--through-thickness", "--format", "json"},
       "--through-thickness: writes CSV; not with another --format"},
      {Args{"--layup", "[0/90]s"} + material + Args{"--abd", "--moisture-change", "1"},
       "--moisture-change: goes with --load, which is not given"},
      {{"--abd", "--material", "t300-5208"}, "--abd: needs --layup SPEC or --plies FILE"},
      // Stiffnesses so small that D underflows to zero: no compliance.
      {{"--layup", "[0/90]s", "--stiffness", "1e-300,1e-300,1e-300,0", "--strengths", "1,1,1,1,1",
        "--ply-thickness", "1e-10", "--abd"},
       "--layup: the stiffness matrix cannot be inverted: pivot 4 of the elimination is 0"},
      {kCrossPly3 + Args{"--load", "1,0,0", "--last-ply", "--discount", "1"},
       "--discount: must lie between 0 and 1, not 1"},
      {kCrossPly3 + Args{"--load", "1,0,0", "--last-ply", "--discount", "0"},
       "--discount: must lie between 0 and 1, not 0"},
      {kCrossPly3 + Args{"--load", "1,0,0", "--last-ply", "--discount", "-0.5"},
       "--discount: must lie between 0 and 1, not -0.5"},
      {kCrossPly3 + Args{"--load", "1,0,0", "--discount", "0.1"},
       "--discount: goes with --last-ply, which is not given"},
      {kCrossPly3 + Args{"--load", "1,0,0", "--last-ply", "--stop", "last"},
       "--stop: unknown stop rule 'last' (first-fibre, all)"},
      {kCrossPly3 + Args{"--laminate-envelope", "nx,nz"},
       "--laminate-envelope: unknown load component 'nz' (nx, ny, nxy, mx, my, mxy, sx, sy, "
       "sxy)"},
      {kCrossPly3 + Args{"--laminate-envelope", "nx,sx"},
       "--laminate-envelope: an envelope needs two different load components, not nx and sx"},
      {kCrossPly3 + Args{"--laminate-envelope", "nx"},
       "--laminate-envelope: needs two load components X,Y, not 1"},
      {kCrossPly3 + Args{"--laminate-envelope", "nx,ny", "--directions", "0"},
       "--directions: needs a whole number from 1 to 100000, not '0'"},
      {kCrossPly3 + Args{"--laminate-envelope", "nx,ny", "--load", "1,0,0"},
       "--laminate-envelope: not with --load; give one mode"},
      {kCrossPly3 + Args{"--load", "1,0,0", "--last-ply", "--temperature-change", "-100"},
       "--last-ply: not with --temperature-change; last-ply failure is for mechanical loads "
       "only"},
      {kCrossPly3 + Args{"--laminate-envelope", "nx,ny", "--last-ply", "--moisture-change", "0.01"},
       "--last-ply: not with --moisture-change; last-ply failure is for mechanical loads only"},
      {kCrossPly3 + Args{"--load", "1,0,0", "--factor-of-safety", "0"},
       "--factor-of-safety: must be a positive number, not 0"},
      {kCrossPly3 + Args{"--abd", "--criterion", "tsai-wu"},
       "--criterion: goes with --load or --laminate-envelope, which is not given"},
      {kCrossPly3 + Args{"--load", "1,0,0", "--criterion", "hashin"},
       "--criterion: unknown criterion 'hashin'"},
      // --loads writes CSV alone, takes its temperature and moisture change
      // from the table's dt and dc columns, and is a mode of its own.
      {kCrossPly3 + Args{"--loads", "-", "--format", "text"},
       "--loads: writes CSV; not with another --format"},
      {kCrossPly3 + Args{"--loads", "-", "--format", "json"},
       "--loads: writes CSV; not with another --format"},
      {kCrossPly3 + Args{"--loads", "-", "--load", "1,0,0"},
       "--loads: not with --load; give one mode"},
      {kCrossPly3 + Args{"--abd", "--loads", "-"}, "--loads: not with --abd; give one mode"},
      {kCrossPly3 + Args{"--loads", "-", "--laminate-envelope", "nx,ny"},
       "--loads: not with --laminate-envelope; give one mode"},
      {kCrossPly3 + Args{"--loads", "-", "--temperature-change", "10"},
       "--temperature-change: not with --loads; give the dt column"},
      {kCrossPly3 + Args{"--loads", "-", "--moisture-change", "0.01"},
       "--moisture-change: not with --loads; give the dc column"},
      {kCrossPly3 + Args{"--loads", "-", "--last-ply"}, "--last-ply: not with --loads"},
      {kCrossPly3 + Args{"--loads", "-", "--through-thickness"},
       "--through-thickness: not with --loads"},
      {kCrossPly3 + Args{"--loads", "-", "--factor-of-safety", "1.5"},
       "--factor-of-safety: not with --loads"},
      {kCrossPly3 + Args{"--loads", "-", "--criterion", "hashin"},
       "--criterion: unknown criterion 'hashin'"},
      {{"--loads", "-", "--material", "t300-5208"}, "--loads: needs --layup SPEC"},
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
