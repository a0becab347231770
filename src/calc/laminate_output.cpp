/*
 * Analyses the laminate once and lets the mode held by the request choose the writer: a load, an
 * envelope, or the analysis itself as the last case. If the laminate cannot be analysed, the
 * refusal is returned before any mode is looked at.
 */
#include "calc/laminate_output.h"

#include <variant>

#include "calc/abd_output.h"
#include "calc/laminate_envelope_output.h"
#include "formats/laminate_load_report.h"

namespace plyrupt {
namespace {

Result<std::string> load_output(const LaminateRequest& request, const LoadMode& mode,
                                const LaminateAnalysis& analysis) {
  const LaminateResponse response = laminate_response(analysis, mode.load);
  // Needs the response alone, so it returns before the failures are computed and does not consult
  // request.format.
  if (mode.through_thickness) return through_thickness_csv(request, response);
  const Result<std::vector<CriterionFailure>> failures =
      criterion_failures(request, analysis, mode.load);
  if (!failures) return failures.refusal();
  switch (request.format) {
    case OutputFormat::kCsv:
      return load_report_csv(request, response, *failures);
    case OutputFormat::kJson:
      return load_report_json(request, mode.load, response, *failures);
    case OutputFormat::kText:
      break;
  }
  return load_report_text(request, mode.load, response, *failures);
}

}  // namespace

Result<std::string> laminate_output(const LaminateRequest& request) {
  const Result<LaminateAnalysis> analysis = analyse_laminate(request.laminate);
  if (!analysis) return analysis.refusal();
  if (const auto* load = std::get_if<LoadMode>(&request.mode)) {
    return load_output(request, *load, *analysis);
  }
  if (const auto* envelope = std::get_if<LaminateEnvelopeMode>(&request.mode)) {
    return laminate_envelope_output(request, *envelope, *analysis);
  }
  // write_load_cases sends its rows to a stream instead of one string. Without this check the mode
  // would fall through to abd_output below.
  if (std::holds_alternative<LoadCasesMode>(request.mode)) {
    return Refusal{"--loads: its rows are streamed by write_load_cases", "not-allowed"};
  }
  return abd_output(request, *analysis);
}

}  // namespace plyrupt
