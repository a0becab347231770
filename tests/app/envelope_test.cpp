// Analysis 2 in process: the angles of the table, every envelope type with
// every criterion, ratios in the header (and not where the type has none),
// and the saved message on the console once the file is complete.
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
                    EnvelopeRequest{static_cast<EnvelopeType>(envelope_type), k, k2}};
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
  EXPECT_TRUE(envelope_file_matches(read_file("Envelop.txt").value_or(""), expected));
  EXPECT_TRUE(lines_match(envelope_saved(), console.text()));
  for (std::size_t seen : console.file_lines_seen()) EXPECT_EQ(seen, 371U);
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
