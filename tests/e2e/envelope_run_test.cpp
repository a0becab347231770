// Whole runs of analysis 2 with the reference ply typed at the keyboard, for
// every envelope type and every criterion: the console from the banner to the
// closing pause, and "Envelop.txt" (371 lines, the header word for word, the
// 361 data lines of 37 characters with their exact angles and the criterion's
// values, and hand-worked values at some rows).
#include <gtest/gtest.h>

#include <filesystem>

#include "dialogue_script.h"
#include "envelope_check.h"
#include "expected_text.h"
#include "line_match.h"
#include "program_run.h"
#include "temp_folder.h"

namespace plyrupt::test {
namespace {

struct EnvelopeRunCase {
  const char* name;
  std::string typed_k;
  std::string typed_k2;
  EnvelopeExpectation expected;
};

void PrintTo(const EnvelopeRunCase& c, std::ostream* out) { *out << c.name; }

// Rows: 1 is 90 degrees, 91 is 45, 121 is 30, 181 is 0, 241 is -30.
const EnvelopeRunCase kCases[] = {
    {"UniaxialSigxxMaximumStress",
     "",
     "",
     {1,
      1,
      0.0f,
      0.0f,
      envelope_header(1),
      {{1, 40.0, 200.0}, {121, 160.0, 161.66}, {181, 1500.0, 1200.0}}}},
    {"UniaxialSigyyTsaiHill",
     "",
     "",
     {2,
      2,
      0.0f,
      0.0f,
      envelope_header(2),
      {{1, 1500.0, 1200.0}, {121, 50.652, 138.35}, {181, 40.0, 200.0}}}},
    {"ShearTsaiWu",
     "",
     "",
     {3,
      3,
      0.0f,
      0.0f,
      envelope_header(3),
      {{91, 189.94, 39.322}, {121, 157.31, 41.978}, {181, 70.0, 70.0}, {241, 41.978, 157.31}}}},
    {"BiaxialMaximumStress",
     "0.5",
     "",
     {4, 1, 0.5f, 0.0f, envelope_header(4, " 0.500"), {{181, 80.0, 400.0}}}},
    {"BiaxialNegativeTsaiWu",
     "-0.5",
     "",
     {4, 3, -0.5f, 0.0f, envelope_header(4, "-0.500"), {{121, 121.70, 92.411}}}},
    {"PlaneStressTsaiHill",
     "0.5",
     "-0.25",
     {5, 2, 0.5f, -0.25f, envelope_header(5, " 0.500", "-0.250"), {{121, 46.308, 155.38}}}},
    {"PlaneStressTsaiWu",
     "-0.5",
     "0.25",
     {5, 3, -0.5f, 0.25f, envelope_header(5, "-0.500", " 0.250"), {{121, 173.31, 78.490}}}},
};

class EnvelopeRun : public ::testing::TestWithParam<EnvelopeRunCase> {};

TEST_P(EnvelopeRun, ConsoleAndEnvelopeFile) {
  const EnvelopeRunCase& c = GetParam();
  TempFolder folder;
  const Script session = reference_strengths_typed() +
                         envelope_choice(c.expected.envelope_type, c.typed_k, c.typed_k2) +
                         criterion_choice(c.expected.criterion_number) + shows(envelope_saved()) +
                         ask(closing_pause(), "");

  const RunResult run = run_plyrupt_program({folder.path(), session.typed_text()});

  ASSERT_FALSE(run.timed_out);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(lines_match(banner() + session.shown(), run.out));
  const auto envelope = read_file(folder.file("Envelop.txt"));
  ASSERT_TRUE(envelope.has_value());
  EXPECT_TRUE(envelope_file_matches(*envelope, c.expected));
  EXPECT_FALSE(std::filesystem::exists(folder.file("Answer.txt")));
}

INSTANTIATE_TEST_SUITE_P(EveryTypeAndCriterion, EnvelopeRun, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace plyrupt::test
