// plyrupt-calc's --laminate-envelope written out: per criterion, in
// --criterion order, the first-ply envelope of every direction and, with
// --last-ply, the last-ply envelope, as a text table, CSV or JSON.
//
// CSV is one row per direction,
// `criterion,kind,x_name,y_name,direction,x,y,ratio,ply,face,mode`, kind
// `first-ply` or `last-ply`; a direction that never fails has ratio `inf`
// and empty ply, face and mode. JSON is one object with the plane and a
// list `envelopes` of `{criterion, kind, points}`.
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
