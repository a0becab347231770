// Analysis 2 in process: the angles of the table, every envelope type with
// every criterion (each row against the criterion, four rows against
// hand-worked values), ratios in the header (and not where the type has
// none), and the saved message on the console once the file is complete.
#include "app/envelope.h"

#include <gtest/gtest.h>

#include <cmath>

#include "console_spy.h"
#include "envelope_check.h"
#include "expected_text.h"
#include "line_match.h"
#include "temp_folder.h"

namespace plyrupt::test {
namespace {

// Analysis 2 on the reference strengths, with both ratios as the dialogue
// would leave them.
RunRequest envelope_request(int envelope_type, float k, float k2, int criterion_number) {
  return RunRequest{kReferenceStrengths, static_cast<Criterion>(criterion_number),
                    EnvelopeLoad{static_cast<EnvelopeType>(envelope_type), k, k2}};
}

// The angle runs down from pi/2 by repeated subtraction: it is never exactly
// 0 or -pi/2, yet every printed angle is an exact half degree.
TEST(EnvelopeTable, AnglesRunFromPlus90ToMinus90ByRepeatedSubtraction) {
  const std::vector<EnvelopeRow> table =
      envelope(Criterion::kMaxStress, Load::uniaxial_x(), kReferenceStrengths);

  ASSERT_EQ(table.size(), static_cast<std::size_t>(kDataLines));
  for (int row = 1; row <= kDataLines; ++row) {
    const EnvelopeRow& r = table[static_cast<std::size_t>(row) - 1];
    EXPECT_NEAR(r.degrees, 90.0 - 0.5 * (row - 1), 0.01) << "row " << row;
    EXPECT_EQ(r.theta_radians, envelope_row_angle(row)) << "row " << row;
  }
  EXPECT_NEAR(envelope_row_angle(181), 0.0000024, 0.0000005);
  EXPECT_NEAR(envelope_row_angle(361), -1.5707915, 0.0000005);
  EXPECT_NEAR(table[360].degrees, -89.9997, 0.00005);
}

struct TypeAndCriterion {
  int envelope_type;
  int criterion_number;
};

void PrintTo(const TypeAndCriterion& p, std::ostream* out) {
  *out << "envelope type " << p.envelope_type << ", criterion " << p.criterion_number;
}

// F+ and the magnitude F- of one data row of one envelope, worked by hand.
struct HandWorkedRow {
  int envelope_type;
  int criterion_number;
  int row;
  double positive;
  double negative;
};

// Hand-worked values for every envelope type with every criterion, strengths
// 1500, 1200, 40, 200, 70, k = k1 = 0.5 and k2 = -0.25, at the rows' own
// angles: row 1 at 90.0000025 degrees, 121 at 30.00015, 181 at 0.00014 and
// 241 at -29.99987 (pi/2 less pi/360 once a row, in single precision). Worked
// in double precision from the criteria's definitions: the state (1, 0, 0),
// (0, 1, 0), (0, 0, 1), (1, k, 0) or (1, k1, k2) turned into the fibre axes,
// SIG11 = c²·SIGxx + s²·SIGyy + 2sc·TAUxy, SIG22 = s²·SIGxx + c²·SIGyy -
// 2sc·TAUxy, TAU12 = sc·(SIGyy - SIGxx) + (c² - s²)·TAUxy; then
// - maximum stress: the least strength / |stress| over the three, the
//   tension or compression strength chosen by the sign of each normal stress;
// - Tsai-Hill: 1 / sqrt(SIG11²/X² - SIG11·SIG22/X² + SIG22²/Y² + TAU12²/S²),
//   X and Y chosen by the signs of SIG11 and SIG22, zero counting as tension;
// - Tsai-Wu: the roots of a·l² + b·l = 1, with a = F11·SIG11² + F22·SIG22² +
//   F66·TAU12² + 2·F12·SIG11·SIG22, b = F1·SIG11 + F2·SIG22 and F12 =
//   -sqrt(F11·F22)/2; F+ is the positive root, F- the magnitude of the other.
// For maximum stress and Tsai-Hill F- is F+ of the reversed state. Seven
// significant digits; the file shows six.
const HandWorkedRow kHandWorked[] = {
    // uniaxial SIGxx (1, 0, 0), maximum stress
    {1, 1, 1, 40.0, 200.0},
    {1, 1, 121, 159.9985, 161.6576},
    {1, 1, 181, 1500.0, 1200.0},
    {1, 1, 241, 160.0012, 161.6585},
    // uniaxial SIGxx (1, 0, 0), Tsai-Hill
    {1, 2, 1, 40.0, 200.0},
    {1, 2, 121, 113.5957, 157.9393},
    {1, 2, 181, 1500.0, 1200.0},
    {1, 2, 241, 113.597, 157.9402},
    // uniaxial SIGxx (1, 0, 0), Tsai-Wu
    {1, 3, 1, 40.0, 200.0},
    {1, 3, 121, 104.5718, 213.3214},
    {1, 3, 181, 1500.0, 1200.0},
    {1, 3, 241, 104.5729, 213.3223},
    // uniaxial SIGyy (0, 1, 0), maximum stress
    {2, 1, 1, 1500.0, 1200.0},
    {2, 1, 121, 53.3335, 161.6576},
    {2, 1, 181, 40.0, 200.0},
    {2, 1, 241, 53.3332, 161.6585},
    // uniaxial SIGyy (0, 1, 0), Tsai-Hill
    {2, 2, 1, 1500.0, 1200.0},
    {2, 2, 121, 50.65189, 138.3546},
    {2, 2, 181, 40.0, 200.0},
    {2, 2, 241, 50.65166, 138.355},
    // uniaxial SIGyy (0, 1, 0), Tsai-Wu
    {2, 3, 1, 1500.0, 1200.0},
    {2, 3, 121, 49.39297, 189.125},
    {2, 3, 181, 40.0, 200.0},
    {2, 3, 241, 49.39277, 189.1251},
    // shear (0, 0, 1), maximum stress
    {3, 1, 1, 70.0, 70.0},
    {3, 1, 121, 140.0013, 46.18788},
    {3, 1, 181, 70.0, 70.0},
    {3, 1, 241, 46.18814, 139.9989},
    // shear (0, 0, 1), Tsai-Hill
    {3, 2, 1, 70.0, 70.0},
    {3, 2, 121, 119.1522, 43.81862},
    {3, 2, 181, 70.0, 70.0},
    {3, 2, 241, 43.81877, 119.1509},
    // shear (0, 0, 1), Tsai-Wu
    {3, 3, 1, 70.0, 70.0},
    {3, 3, 121, 157.3061, 41.97813},
    {3, 3, 181, 70.00024, 69.99976},
    {3, 3, 241, 41.97823, 157.3051},
    // biaxial (1, 0.5, 0), maximum stress
    {4, 1, 1, 40.0, 200.0},
    {4, 1, 121, 63.99988, 319.9994},
    {4, 1, 181, 80.0, 400.0},
    {4, 1, 241, 64.0001, 320.0005},
    // biaxial (1, 0.5, 0), Tsai-Hill
    {4, 2, 1, 40.00356, 200.6981},
    {4, 2, 121, 62.76966, 226.5486},
    {4, 2, 181, 79.94317, 389.3314},
    {4, 2, 241, 62.76988, 226.5496},
    // biaxial (1, 0.5, 0), Tsai-Wu
    {4, 3, 1, 40.32995, 204.9683},
    {4, 3, 121, 63.32886, 291.0024},
    {4, 3, 181, 82.54396, 438.3229},
    {4, 3, 241, 63.32909, 291.0036},
    // plane stress (1, 0.5, -0.25), maximum stress
    {5, 1, 1, 40.0, 200.0},
    {5, 1, 121, 47.5337, 204.9745},
    {5, 1, 181, 79.99981, 279.9986},
    {5, 1, 241, 97.92084, 489.6042},
    // plane stress (1, 0.5, -0.25), Tsai-Hill
    {5, 2, 1, 39.60143, 163.1222},
    {5, 2, 121, 46.30758, 155.3781},
    {5, 2, 181, 76.87119, 227.3169},
    {5, 2, 241, 96.9769, 395.3406},
    // plane stress (1, 0.5, -0.25), Tsai-Wu
    {5, 3, 1, 39.65224, 188.5872},
    {5, 3, 121, 46.09215, 200.9948},
    {5, 3, 181, 77.20756, 320.6421},
    {5, 3, 241, 100.5102, 509.8668},
};

// Within two units of the sixth significant digit of `want`: the file's
// E12.6 rounding and the single-precision arithmetic both fit in that.
bool within_sixth_digit(double got, double want) {
  const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(want))) - 5.0);
  return std::fabs(got - want) <= 2.0 * unit;
}

// Every row of the file follows the criterion at the row's angle; four rows
// of each envelope hold the hand-worked values.
class EveryEnvelope : public ::testing::TestWithParam<TypeAndCriterion> {};

TEST_P(EveryEnvelope, FileAndSavedMessage) {
  const TypeAndCriterion p = GetParam();
  InTempFolder here;
  ConsoleSpy console("Envelop.txt");
  run_envelope_analysis(console,
                        envelope_request(p.envelope_type, 0.5f, -0.25f, p.criterion_number));

  EnvelopeExpectation expected{p.envelope_type,
                               p.criterion_number,
                               0.5f,
                               -0.25f,
                               envelope_header(p.envelope_type, " 0.500", "-0.250"),
                               {}};
  const std::string bytes = read_file("Envelop.txt").value_or("");
  EXPECT_TRUE(envelope_file_matches(bytes, expected));
  EXPECT_TRUE(lines_match(envelope_saved(), console.text()));
  for (std::size_t seen : console.file_lines_seen()) EXPECT_EQ(seen, 371U);

  Lines lines;
  ASSERT_TRUE(split_lines(bytes, lines));
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kEnvelopeLines));
  int worked_rows = 0;
  for (const HandWorkedRow& worked : kHandWorked) {
    if (worked.envelope_type != p.envelope_type || worked.criterion_number != p.criterion_number) {
      continue;
    }
    ++worked_rows;
    const std::string& line =
        lines[static_cast<std::size_t>(kEnvelopeLines - kDataLines + worked.row - 1)];
    double positive = 0.0;
    double negated = 0.0;
    ASSERT_TRUE(line.size() == 37 && e12_6_value(line.substr(8, 12), positive) &&
                e12_6_value(line.substr(25, 12), negated))
        << "data row " << worked.row << " \"" << line << "\"";
    EXPECT_TRUE(within_sixth_digit(positive, worked.positive) &&
                within_sixth_digit(-negated, worked.negative))
        << "data row " << worked.row << " \"" << line << "\" is not the hand-worked "
        << worked.positive << " and -" << worked.negative;
  }
  EXPECT_EQ(worked_rows, 4);
}

std::vector<TypeAndCriterion> every_type_and_criterion() {
  std::vector<TypeAndCriterion> all;
  for (int type = 1; type <= 5; ++type) {
    for (int criterion = 1; criterion <= 3; ++criterion) all.push_back({type, criterion});
  }
  return all;
}

INSTANTIATE_TEST_SUITE_P(Types1To5, EveryEnvelope, ::testing::ValuesIn(every_type_and_criterion()),
                         [](const auto& info) {
                           return "Type" + std::to_string(info.param.envelope_type) + "Criterion" +
                                  std::to_string(info.param.criterion_number);
                         });

// Ratios too wide for F6.3 are asterisks in the header; the table still uses
// them whole. Types 1 to 3 show no ratio whatever the dialogue left.
TEST(EnvelopeHeader, RatiosAsTheyFitOrNot) {
  const struct {
    int envelope_type;
    float k;
    float k2;
    std::string header;
  } kCases[] = {
      {4, 100.0f, 0.0f, envelope_header(4, "******")},
      {4, -10.0f, 0.0f, envelope_header(4, "******")},
      {4, 99.999f, 0.0f, envelope_header(4, "99.999")},
      {5, -9.999f, 250.0f, envelope_header(5, "-9.999", "******")},
      {5, 0.0f, 0.0f, envelope_header(5, " 0.000", " 0.000")},
      {1, 7.0f, 3.0f, envelope_header(1)},
      {2, 7.0f, 3.0f, envelope_header(2)},
      {3, 7.0f, 3.0f, envelope_header(3)},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.header);
    InTempFolder here;
    ConsoleSpy console("Envelop.txt");
    run_envelope_analysis(console, envelope_request(c.envelope_type, c.k, c.k2, 2));
    EnvelopeExpectation expected{c.envelope_type, 2, c.k, c.k2, c.header, {}};
    EXPECT_TRUE(envelope_file_matches(read_file("Envelop.txt").value_or(""), expected));
  }
}

}  // namespace
}  // namespace plyrupt::test
