// Analysis 2: the failure envelope. For the load of the envelope type the
// positive and negative failure magnitudes are tabulated against the fibre
// angle from +90 down to -90 degrees in half-degree steps and written to
// "Envelop.txt", a data file for plotting.
#pragma once

#include "input/run_request.h"
#include "textio/line_sink.h"

namespace plyrupt {

// For a request whose analysis is an EnvelopeRequest: builds the whole
// table, writes "Envelop.txt" and closes it, and only then shows the saved
// message on the console.
void run_envelope_analysis(LineSink& console, const RunRequest& request);

}  // namespace plyrupt
