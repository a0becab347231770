/*
 * Gathers the failure envelopes of a laminate, criterion by criterion, and hands the full set of
 * curves to the writer of the requested format. Since the curves are all computed before a writer
 * is called, a refusal from the engine returns no partial text.
 */
#include "calc/laminate_envelope_output.h"

#include <string_view>
#include <vector>

#include "formats/laminate_envelope_report.h"

namespace plyrupt {
namespace {

Result<std::vector<EnvelopeCurvePoints>> envelope_curves(const LaminateRequest& request,
                                                         const LaminateEnvelopeMode& mode,
                                                         const LaminateAnalysis& analysis) {
  std::vector<EnvelopeCurvePoints> curves;
  for (const Criterion criterion : request.criteria) {
    Result<std::vector<EnvelopePoint>> first =
        first_ply_envelope(criterion, analysis, mode.plane, mode.fixed);
    if (!first) return first.refusal();
    // The bool tells a first-ply curve (false) from a last-ply one (true). Two criteria with
    // last-ply options give four curves: first and last of the one, then first and last of the
    // other.
    curves.push_back({criterion, false, std::move(*first)});
    if (request.last_ply) {
      Result<std::vector<EnvelopePoint>> last =
          last_ply_envelope(criterion, analysis, mode.plane, mode.fixed, *request.last_ply);
      if (!last) return last.refusal();
      curves.push_back({criterion, true, std::move(*last)});
    }
  }
  return curves;
}

}  // namespace

Result<std::string> laminate_envelope_output(const LaminateRequest& request,
                                             const LaminateEnvelopeMode& mode,
                                             const LaminateAnalysis& analysis) {
  const Result<std::vector<EnvelopeCurvePoints>> curves = envelope_curves(request, mode, analysis);
  if (!curves) return curves.refusal();
  switch (request.format) {
    case OutputFormat::kCsv:
      return laminate_envelope_csv(mode.plane, *curves);
    case OutputFormat::kJson:
      return laminate_envelope_json(request, mode.plane, mode.fixed, *curves);
    case OutputFormat::kText:
      // Text leaves the switch for the return below, so the function ends in a return.
      break;
  }
  return laminate_envelope_text(request, mode.plane, mode.fixed, *curves);
}

}  // namespace plyrupt
