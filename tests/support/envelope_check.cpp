/*
 * Works from the outside in: split into lines, count them, compare the header, check each data
 * row's layout before its numbers, and last compare the worked rows. Each stage leans on the one
 * before, because the indexes and column offsets hold only once the counts are known, and the
 * first mismatch ends the check with a message naming the line or row. The small functions before
 * it rebuild what a row number stands for: its angle, its load and the criterion's answer.
 */
#include "envelope_check.h"

#include <cmath>
#include <cstdio>

#include "line_match.h"

namespace plyrupt::test {
namespace {

// The tolerance is relative to want: 1500 at 1e-5 allows 0.015 either way, and a want of 0 accepts
// only an exact 0.
bool close_to(double got, double want, double tolerance) {
  return std::fabs(got - want) <= tolerance * std::fabs(want);
}

}  // namespace

float envelope_row_angle(int row) {
  float angle = kPi / 2.0f;
  const float step = kPi / 360.0f;
  // Subtracting row by row lets single-precision rounding build up; computing the angle with one
  // multiplication could give a slightly different float.
  for (int i = 1; i < row; ++i) angle = angle - step;
  return angle;
}

std::string envelope_row_degrees(int row) {
  char text[16];
  std::snprintf(text, sizeof text, "%5.1f", 90.0 - 0.5 * (row - 1));
  return text;
}

FailurePair criterion_pair(int criterion_number, float theta, const Load& load,
                           const StrengthSet& strengths) {
  return failure_pair(static_cast<Criterion>(criterion_number), theta, load, strengths);
}

Load envelope_load(int envelope_type, float k, float k2) {
  switch (envelope_type) {
    case 1:
      return Load::uniaxial_x();
    case 2:
      return Load::uniaxial_y();
    case 3:
      return Load::shear();
    case 4:
      return Load::biaxial(k);
    // Type 5, and also any number outside 1 to 4, is taken as plane stress with both ratios.
    default:
      return Load::plane(k, k2);
  }
}

::testing::AssertionResult envelope_file_matches(std::string_view bytes,
                                                 const EnvelopeExpectation& e) {
  Lines lines;
  if (auto split = split_lines(bytes, lines); !split) return split;
  if (lines.size() != static_cast<std::size_t>(kEnvelopeLines)) {
    return ::testing::AssertionFailure() << lines.size() << " lines, not " << kEnvelopeLines;
  }

  const Lines head = envelope_title() + Lines{e.header} + envelope_criterion(e.criterion_number) +
                     envelope_columns(e.envelope_type);
  for (std::size_t i = 0; i < head.size(); ++i) {
    if (auto match = line_matches(head[i], lines[i]); !match) {
      return ::testing::AssertionFailure() << "header line " << i + 1 << " " << match.message();
    }
  }

  const Load load = envelope_load(e.envelope_type, e.k, e.k2);
  for (int row = 1; row <= kDataLines; ++row) {
    // With ten header lines, row 1 is index 10 and row 361 is index 370, the last of 371.
    const std::string& line = lines[head.size() + static_cast<std::size_t>(row) - 1];
    auto failure = [&]() {
      return ::testing::AssertionFailure() << "data row " << row << " \"" << line << "\": ";
    };
    // 1 + 5 + 2 + 12 + 5 + 12 = 37. The length comes first so that the offsets below stay inside
    // the line.
    if (line.size() != 37) return failure() << line.size() << " characters, not 37";
    if (line[0] != ' ' || line.substr(6, 2) != "  " || line.substr(20, 5) != "     ") {
      return failure() << "the blanks between the fields are wrong";
    }
    if (line.substr(1, 5) != envelope_row_degrees(row)) {
      return failure() << "angle is not " << envelope_row_degrees(row);
    }
    double positive = 0.0;
    double negated = 0.0;
    if (!e12_6_value(line.substr(8, 12), positive) || !e12_6_value(line.substr(25, 12), negated)) {
      return failure() << "a magnitude is not an E12.6 field";
    }
    // Written as negated comparisons so that a NaN fails too.
    if (!(positive > 0.0) || !(negated < 0.0)) {
      return failure() << "second column must be positive and third negative";
    }
    const FailurePair pair =
        criterion_pair(e.criterion_number, envelope_row_angle(row), load, e.strengths);
    if (!close_to(positive, pair.positive, kSixDigits) ||
        !close_to(negated, -static_cast<double>(pair.negative), kSixDigits)) {
      return failure() << "the criterion at this angle gives " << pair.positive << " and "
                       << pair.negative;
    }
  }

  // These fields were already parsed in the loop above, so the results of e12_6_value are not
  // looked at again. A worked row number must lie in 1 to 361, as it goes straight into the index.
  for (const WorkedRow& worked : e.worked_rows) {
    const std::string& line = lines[head.size() + static_cast<std::size_t>(worked.row) - 1];
    double positive = 0.0;
    double negated = 0.0;
    e12_6_value(line.substr(8, 12), positive);
    e12_6_value(line.substr(25, 12), negated);
    if (!close_to(positive, worked.positive, kFiveDigits) ||
        !close_to(negated, -worked.negative, kFiveDigits)) {
      return ::testing::AssertionFailure()
             << "data row " << worked.row << " \"" << line << "\" is not the worked "
             << worked.positive << " and -" << worked.negative;
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace plyrupt::test
