// plyrupt-calc's laminate modes written out: the analysis of the laminate
// (--abd), its response to a load and failure under it (--load), and
// failure envelopes (--laminate-envelope), as a text table, CSV or JSON, and
// the faces' stresses through the thickness as CSV for plotting.
//
// --abd is written by calc/abd_output.h.
//
// --load is written by formats/laminate_load_report.h, as the page writes it.
//
// --laminate-envelope is written by calc/laminate_envelope_output.h.
#pragma once

#include <string>

#include "calc/calc_request.h"
#include "plyrupt/result.h"

namespace plyrupt {

// The output of the request, or why the laminate cannot be analysed.
Result<std::string> laminate_output(const LaminateRequest& request);

}  // namespace plyrupt
