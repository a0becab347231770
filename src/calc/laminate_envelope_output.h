// plyrupt-calc's --laminate-envelope written out: per criterion, in
// --criterion order, the first-ply envelope of every direction and, with
// --last-ply, the last-ply envelope, as a text table, CSV or JSON.
//
// The three forms are written by formats/laminate_envelope_report.h, as the
// page writes its laminate-envelope.csv.
#pragma once

#include <string>

#include "calc/calc_request.h"
#include "plyrupt/laminate.h"
#include "plyrupt/result.h"

namespace plyrupt {

// The envelopes of the request, or why the engine refused them.
Result<std::string> laminate_envelope_output(const LaminateRequest& request,
                                             const LaminateEnvelopeMode& mode,
                                             const LaminateAnalysis& analysis);

}  // namespace plyrupt
