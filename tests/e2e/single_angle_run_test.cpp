// Whole runs of analysis 1 with the reference ply (1500, 1200, 40, 200, 70)
// typed at the keyboard: the console from the banner to the closing pause,
// "Answer.txt" and "maxstrs.txt", byte for byte. The failure strengths are
// hand-worked values to five significant digits; where one is not plain, it
// is worked out in a comment.
#include <gtest/gtest.h>

#include <filesystem>

#include "dialogue_script.h"
#include "expected_text.h"
#include "line_match.h"
#include "program_run.h"
#include "temp_folder.h"

namespace plyrupt::test {
namespace {

struct SingleAngleCase {
  const char* name;
  int criterion_number;
  std::string typed_angle;
  std::string degrees_f61;
  ResultFields results;
};

void PrintTo(const SingleAngleCase& c, std::ostream* out) { *out << c.name; }

const SingleAngleCase kCases[] = {
    // Maximum stress at 30 degrees. SIGxx: SIG11 = 0.75, SIG22 = 0.25,
    // |TAU12| = 0.4330; F+ = 40 / 0.25 = 160.0, F- = 70 / 0.4330 = 161.66.
    // SIGyy: SIG11 = 0.25, SIG22 = 0.75, |TAU12| = 0.4330; F+ = 40 / 0.75,
    // F- = 70 / 0.4330 (shear beats 200 / 0.75). TAUxy: SIG11 = 0.8660,
    // SIG22 = -0.8660, TAU12 = 0.5; F+ = 70 / 0.5, F- = 40 / 0.8660.
    {"MaximumStressAt30",
     1,
     "30",
     "  30.0",
     {about(160.0), about(161.66), about(53.333), about(161.66), about(140.00), about(46.188)}},
    {"TsaiHillAt30",
     2,
     "30",
     "  30.0",
     {about(113.60), about(157.94), about(50.652), about(138.35), about(119.15), about(43.819)}},
    {"TsaiWuAt30",
     3,
     "30",
     "  30.0",
     {about(104.57), about(213.32), about(49.393), about(189.13), about(157.31), about(41.978)}},
    // At 0 degrees maximum stress returns the strengths themselves, to the
    // six digits shown.
    {"MaximumStressAt0",
     1,
     "0",
     "   0.0",
     {"0.150000E+04", "0.120000E+04", "0.400000E+02", "0.200000E+03", "0.700000E+02",
      "0.700000E+02"}},
    // Maximum stress at -85.7 degrees, where the angle's float depends on the
    // order of the conversion: theta = (-85.6999969 · pi_f) / 180 =
    // -1.49574721 (bits bfbf74a5), so sin = -0.99718514, cos = 0.07497869
    // (worked in double precision from that float). SIGyy: SIG11 = s^2,
    // SIG22 = c^2 = 0.0056218, |TAU12| = |s c| = 0.0747676; the shear
    // governs both senses, 70 / 0.0747676 = 140 / |sin 2 theta| =
    // 936.234004, eight float units from the nearest rounding boundary.
    // Converted as degrees · (pi / 180) the angle is one unit nearer zero and
    // the field reads 936.232528, 0.936233E+03. SIGxx: 40 / s^2 = 40.226143
    // and 200 / s^2 = 201.13072. TAUxy: SIG11 = -SIG22 = 2 s c, TAU12 =
    // c^2 - s^2 = -0.988756; 70 / 0.988756 = 70.796002 both ways.
    {"MaximumStressAtMinus85_7",
     1,
     "-85.7",
     " -85.7",
     {about(40.226), about(201.13), "0.936234E+03", "0.936234E+03", about(70.796), about(70.796)}},
};

class SingleAngleRun : public ::testing::TestWithParam<SingleAngleCase> {};

TEST_P(SingleAngleRun, ConsoleAnswerFileAndStrengthFile) {
  const SingleAngleCase& c = GetParam();
  TempFolder folder;
  const Script dialogue = reference_strengths_typed() +
                          single_angle_choice(c.typed_angle, c.degrees_f61) +
                          criterion_choice(c.criterion_number);
  const Script session =
      dialogue + shows(single_angle_console(c.degrees_f61, c.results)) + ask(closing_pause(), "");

  const RunResult run = run_plyrupt_program({folder.path(), session.typed_text()});

  ASSERT_FALSE(run.timed_out);
  EXPECT_TRUE(run.exited);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(lines_match(banner() + session.shown(), run.out));

  const auto answer = read_file(folder.file("Answer.txt"));
  ASSERT_TRUE(answer.has_value());
  EXPECT_TRUE(lines_match(
      answer_file(c.degrees_f61, c.criterion_number, kReferenceFields, c.results), *answer));
  EXPECT_EQ(read_file(folder.file("maxstrs.txt")), kReferenceRecord + "\r\n");
  EXPECT_FALSE(std::filesystem::exists(folder.file("Envelop.txt")));
}

INSTANTIATE_TEST_SUITE_P(EveryCriterion, SingleAngleRun, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace plyrupt::test
