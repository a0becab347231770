// The report of the single-angle analysis, "Answer.txt": the title with the
// fibre angle, the criterion line, the strengths used, and the results block
// that the console shows too: the failure strengths under SIGxx, SIGyy and
// TAUxy alone, each positive and negative. Every line ends in CR LF.
#pragma once

#include "plyrupt/criteria.h"
#include "textio/layout/line_sink.h"

namespace plyrupt {

inline constexpr const char* kReportFileName = "Answer.txt";

// The results block (10 lines), as the console and the report show it.
void write_single_angle_results(LineSink& destination, float theta_degrees,
                                const SingleAngleFailure& results);

// What comes before the results block in the report (12 lines): title,
// criterion line, strengths.
void write_answer_heading(LineSink& destination, Criterion criterion, float theta_degrees,
                          const StrengthSet& strengths);

// The whole report (22 lines): the heading, then the results block.
void write_answer_report(LineSink& destination, Criterion criterion, float theta_degrees,
                         const StrengthSet& strengths, const SingleAngleFailure& results);

}  // namespace plyrupt
