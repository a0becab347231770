// The three lines that show a strength set: in the dialogue, where the user
// confirms the strengths, and in the single-angle report, which records the
// strengths it used.
#pragma once

#include "plyrupt/criteria.h"
#include "textio/layout/line_sink.h"

namespace plyrupt {

// "     SIG11(+) = ", E12.6, "  SIG11(-) = ", E12.6, and the same for SIG22,
// then "        TAU12 = ", E12.6.
void write_strength_lines(LineSink& destination, const StrengthSet& strengths);

}  // namespace plyrupt
