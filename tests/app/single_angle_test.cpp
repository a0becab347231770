// Analysis 1 in process: the order in which the report reaches "Answer.txt"
// and the console, and angles too wide for their field. The six results of
// each criterion against hand-worked values are the library's tests
// (tests/criteria/single_angle_test.cpp).
#include "app/single_angle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console_spy.h"
#include "envelope_check.h"
#include "expected_text.h"
#include "line_match.h"
#include "temp_folder.h"

namespace plyrupt::test {
namespace {

float radians(float degrees) { return (degrees * kPi) / 180.0f; }

// Analysis 1 at `degrees` on the reference strengths, the radians formed as
// the dialogue forms them.
RunRequest single_angle_request(float degrees, Criterion criterion) {
  return RunRequest{kReferenceStrengths, criterion, SingleAngleRequest{degrees, radians(degrees)}};
}

// The file's title, criterion and strengths blocks are written before
// anything reaches the console; the results block reaches the console before
// the file; the saved message comes once the file is complete.
TEST(SingleAngleAnalysis, FileAndConsoleInTheirOrder) {
  InTempFolder here;
  ConsoleSpy console("Answer.txt");
  run_single_angle_analysis(console, single_angle_request(30.0f, Criterion::kTsaiHill));

  const ResultFields results = {about(113.60), about(157.94), about(50.652),
                                about(138.35), about(119.15), about(43.819)};
  EXPECT_TRUE(lines_match(single_angle_console("  30.0", results), console.text()));
  const std::vector<std::size_t> file_lines_seen = console.file_lines_seen();
  ASSERT_EQ(file_lines_seen.size(), 16U);
  for (std::size_t i = 0; i < 10; ++i)
    EXPECT_EQ(file_lines_seen[i], 12U) << "console line " << i + 1;
  for (std::size_t i = 10; i < 16; ++i)
    EXPECT_EQ(file_lines_seen[i], 22U) << "console line " << i + 1;
  EXPECT_TRUE(lines_match(answer_file("  30.0", 2, kReferenceFields, results),
                          read_file("Answer.txt").value_or("")));
}

// Results are printed as the criterion returns them: F- without a sign.
// Angles beyond F6.1 are asterisks in both places, while the criteria see
// the whole angle. The expected results come from the library itself
// (criterion_pair), so this test checks the angle fields and that the
// report shows what the criteria return at the whole angle, not the
// criteria's values: hand-worked values carry those
// (tests/criteria/single_angle_test.cpp, tests/e2e/single_angle_run_test.cpp).
TEST(SingleAngleAnalysis, AnglesOfAnySize) {
  const struct {
    float degrees;
    const char* f61;
  } kAngles[] = {{-30.0f, " -30.0"},
                 {400.0f, " 400.0"},
                 {10000.0f, "******"},
                 {-1000.0f, "******"},
                 {-999.9f, "-999.9"}};
  for (const auto& a : kAngles) {
    SCOPED_TRACE(a.f61);
    InTempFolder here;
    ConsoleSpy console("Answer.txt");
    const float theta = radians(a.degrees);
    run_single_angle_analysis(console, single_angle_request(a.degrees, Criterion::kTsaiWu));

    ResultFields results;
    const Load kUnit[] = {Load::uniaxial_x(), Load::uniaxial_y(), Load::shear()};
    for (int loading = 0; loading < 3; ++loading) {
      const FailurePair pair = criterion_pair(3, theta, kUnit[loading], kReferenceStrengths);
      results[2 * static_cast<std::size_t>(loading)] = about(pair.positive, kSixDigits);
      results[2 * static_cast<std::size_t>(loading) + 1] = about(pair.negative, kSixDigits);
    }
    EXPECT_TRUE(lines_match(single_angle_console(a.f61, results), console.text()));
    EXPECT_TRUE(lines_match(answer_file(a.f61, 3, kReferenceFields, results),
                            read_file("Answer.txt").value_or("")));
  }
}

}  // namespace
}  // namespace plyrupt::test
