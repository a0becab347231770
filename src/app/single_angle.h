// Analysis 1: the failure strengths of the ply at one fibre angle under
// uniaxial SIGxx, uniaxial SIGyy and pure shear TAUxy, each positive and
// negative, on the console and in the report file "Answer.txt".
#pragma once

#include "formats/answer_report.h"
#include "request/run_request.h"
#include "textio/layout/line_sink.h"

namespace plyrupt {

// For a request whose analysis is a SingleAngleRequest: evaluates the three
// loadings (single_angle), writes "Answer.txt" (22 lines) and the results
// block and saved message on the console (16 lines).
void run_single_angle_analysis(LineSink& console, const RunRequest& request);

}  // namespace plyrupt
