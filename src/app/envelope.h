// Analysis 2: the failure envelope. For the load of the envelope type the
// positive and negative failure magnitudes are tabulated against the fibre
// angle from +90 down to -90 degrees in half-degree steps and written to
// "Envelop.txt", a data file for plotting.
#pragma once

#include <vector>

#include "request/run_request.h"
#include "textio/layout/line_sink.h"

namespace plyrupt {

// Writes the envelope file of `rows` for the request into `file`, closes it,
// and only then shows the saved message on the console: a file whose close
// fails was never saved. A run passes "Envelop.txt"; a test may pass a file
// of its own.
void save_envelope(LineFile& file, LineSink& console, const RunRequest& request,
                   const std::vector<EnvelopeRow>& rows);

// For a request whose analysis is an EnvelopeLoad: builds the whole
// table, then saves it in "Envelop.txt" (save_envelope).
void run_envelope_analysis(LineSink& console, const RunRequest& request);

}  // namespace plyrupt
