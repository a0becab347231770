// The question-and-answer dialogue that gathers everything a run needs
// before any computation: the strength set (from "maxstrs.txt" or typed,
// confirmed and saved), the analysis type, then the fibre angle (analysis 1)
// or the envelope type with its ratios (analysis 2), and last the criterion.
// Every question is asked again after its error block until an acceptable
// answer comes; the only other way out is the end of the console input.
#pragma once

#include "request/run_request.h"
#include "textio/reading/console.h"

namespace plyrupt {

// Returns once every value the chosen analysis needs has been accepted. The
// strength set starts at zeros: an answer that supplies no value (a null
// value or a slash) leaves an element as it was, and it is then tested as if
// it had been typed.
RunRequest ask_run_request(Console& console);

}  // namespace plyrupt
