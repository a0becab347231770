// The three modes of plyrupt-calc, each a table of results computed through
// the public criteria API, for each criterion asked for in turn:
// - the single-angle analysis: single_angle(), SIGxx, SIGyy and TAUxy
//   each alone, at each angle in turn, converted as plyrupt converts it;
// - the envelope: the 361 rows of envelope(), with the nominal angle
//   90 - 0.5 (row - 1) in degrees and the negative magnitude negated;
// - a stress state: strength_ratio at each angle in turn.
// The table of stress cases, --stress-file, is streamed instead
// (calc/stress_cases_output.h).
#pragma once

#include "calc/calc_request.h"
#include "formats/result_table.h"

namespace plyrupt {

ResultTable compute_results(const CalcRequest& request, const StrengthSet& strengths);

}  // namespace plyrupt
