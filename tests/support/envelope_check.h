// What "Envelop.txt" must hold for one envelope type and criterion: the 10
// header lines word for word, then 361 data lines of 37 characters whose
// angles run 90.0, 89.5, ..., -90.0, whose second column is F+ and third -F-
// of the criterion at the row's angle, and which agree with the hand-worked
// values given for some rows.
//
// The F+ and -F- of every row are compared with failure_pair itself, so that
// half of the check cannot catch a fault in a criterion: it checks the file's
// layout, the row angles, the sign of the third column and that each row is
// the criterion's answer at that row's angle. The numbers are carried by the
// hand-worked rows (WorkedRow), which are what catches a wrong criterion.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "expected_text.h"
#include "plyrupt/criteria.h"

namespace plyrupt::test {

inline constexpr float kPi = 3.1415927f;
inline constexpr StrengthSet kReferenceStrengths{1500.0f, 1200.0f, 40.0f, 200.0f, 70.0f};
inline constexpr int kEnvelopeLines = 371;
inline constexpr int kDataLines = 361;

// A row whose magnitudes were worked out by hand (five significant digits).
struct WorkedRow {
  int row;  // 1 is 90.0 degrees, 121 is 30.0, 181 is 0.0, 361 is -90.0
  double positive;
  double negative;  // the magnitude F-; the file shows it negated
};

struct EnvelopeExpectation {
  int envelope_type;
  int criterion_number;
  float k;  // also k1
  float k2;
  std::string header;  // the header line, word for word
  std::vector<WorkedRow> worked_rows;
  StrengthSet strengths = kReferenceStrengths;
};

// The angle in radians of row `row` (1 to 361): pi/2, less pi/360 once for
// each row before it, in single precision.
float envelope_row_angle(int row);

// The angle text of row `row` in F5.1: " 90.0", " 89.5", ..., "-90.0".
std::string envelope_row_degrees(int row);

// One evaluation of maximum stress (1), Tsai-Hill (2) or Tsai-Wu (3),
// through the library itself: not an independent value (see above).
FailurePair criterion_pair(int criterion_number, float theta, const Load& load,
                           const StrengthSet& strengths);

// The load of envelope type 1 to 5 with its ratios.
Load envelope_load(int envelope_type, float k, float k2);

::testing::AssertionResult envelope_file_matches(std::string_view bytes,
                                                 const EnvelopeExpectation& expected);

}  // namespace plyrupt::test
