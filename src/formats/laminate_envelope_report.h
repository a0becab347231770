// A laminate's failure envelopes written out, one home for plyrupt-calc's
// --laminate-envelope and the page's laminate-envelope.csv: per criterion,
// in the criteria's order, the first-ply envelope of every direction and,
// when asked for, the last-ply envelope, as a text table, CSV or JSON.
//
// CSV is one row per direction,
// `criterion,kind,x_name,y_name,direction,x,y,ratio,ply,face,mode`, kind
// `first-ply` or `last-ply`; a direction that never fails has ratio `inf`
// and empty ply, face and mode. JSON is one object with the plane and a
// list `envelopes` of `{criterion, kind, points}`.
#pragma once

#include <string>
#include <vector>

#include "formats/laminate_csv.h"
#include "formats/laminate_description.h"
#include "plyrupt/laminate.h"

namespace plyrupt {

// One criterion's first-ply or last-ply envelope, as the engine gives it.
struct EnvelopeCurvePoints {
  Criterion criterion;
  bool last_ply;
  std::vector<EnvelopePoint> points;
};

std::string laminate_envelope_csv(const EnvelopePlane& plane,
                                  const std::vector<EnvelopeCurvePoints>& curves);
std::string laminate_envelope_json(const LaminateDescription& description,
                                   const EnvelopePlane& plane, const LaminateLoad& fixed,
                                   const std::vector<EnvelopeCurvePoints>& curves);
std::string laminate_envelope_text(const LaminateDescription& description,
                                   const EnvelopePlane& plane, const LaminateLoad& fixed,
                                   const std::vector<EnvelopeCurvePoints>& curves);

// The curves as the CSV reads back (the numbers' shortest text reads back to
// the same doubles), named `source`, for a figure drawn without the text.
LaminateEnvelopeTable laminate_envelope_table(const EnvelopePlane& plane,
                                              const std::vector<EnvelopeCurvePoints>& curves,
                                              std::string source);

}  // namespace plyrupt
