#include "calc/calc_modes.h"

#include <string>

#include "formats/envelope_csv.h"
#include "formats/envelope_table.h"

namespace plyrupt {
namespace {

std::string strengths_line(const StrengthSet& s) {
  return "Strengths: SIG11(+) " + csv_number(s.sig11_plus) + "  SIG11(-) " +
         csv_number(s.sig11_minus) + "  SIG22(+) " + csv_number(s.sig22_plus) + "  SIG22(-) " +
         csv_number(s.sig22_minus) + "  TAU12 " + csv_number(s.tau12);
}

ResultTable single_angle_table(const CalcRequest& request, const AngleMode& mode,
                               const StrengthSet& strengths) {
  ResultTable table;
  table.heading = {strengths_line(strengths), "Load:      SIGxx, SIGyy and TAUxy, each alone, at " +
                                                  csv_number(mode.degrees) + " degrees"};
  table.columns = {{"criterion", true}, {"angle", false},    {"sigxx_pos", true},
                   {"sigxx_neg", true}, {"sigyy_pos", true}, {"sigyy_neg", true},
                   {"tauxy_pos", true}, {"tauxy_neg", true}};
  const float theta = radians_from_degrees(mode.degrees);
  const Load loads[] = {Load::uniaxial_x(), Load::uniaxial_y(), Load::shear()};
  for (const Criterion criterion : request.criteria) {
    std::vector<Cell> row = {Cell{criterion_word(criterion)}, mode.degrees};
    for (const Load& load : loads) {
      const FailurePair failure = failure_pair(criterion, theta, load, strengths);
      row.emplace_back(failure.positive);
      row.emplace_back(failure.negative);
    }
    table.rows.push_back(std::move(row));
  }
  return table;
}

// How the text table's heading names the load of an envelope.
std::string envelope_load_text(const EnvelopeMode& mode) {
  const std::string word(load_word(mode.type));
  switch (mode.type) {
    case EnvelopeType::kUniaxialX:
      return word + ", SIGxx alone";
    case EnvelopeType::kUniaxialY:
      return word + ", SIGyy alone";
    case EnvelopeType::kShear:
      return word + ", TAUxy alone";
    case EnvelopeType::kBiaxial:
      return word + ", SIGyy = " + csv_number(mode.k1) + " SIGxx";
    case EnvelopeType::kPlane:
      return word + ", SIGyy = " + csv_number(mode.k1) + " SIGxx, TAUxy = " + csv_number(mode.k2) +
             " SIGxx";
  }
  return word;
}

ResultTable envelope_mode_table(const CalcRequest& request, const EnvelopeMode& mode,
                                const StrengthSet& strengths) {
  ResultTable table = envelope_table(request.criteria, mode.type, mode.k1, mode.k2, strengths);
  table.heading = {strengths_line(strengths),
                   "Load:      " + envelope_load_text(mode) + ", fibres at +90 to -90 degrees"};
  return table;
}

ResultTable stress_table(const CalcRequest& request, const StressMode& mode,
                         const StrengthSet& strengths) {
  ResultTable table;
  table.heading = {strengths_line(strengths),
                   "Load:      SIGxx = " + csv_number(mode.stress.sig_xx) +
                       ", SIGyy = " + csv_number(mode.stress.sig_yy) +
                       ", TAUxy = " + csv_number(mode.stress.tau_xy) + ", at " +
                       csv_number(mode.degrees) + " degrees"};
  table.columns = {{"criterion", true}, {"angle", false}, {"ratio_pos", true}, {"ratio_neg", true}};
  const float theta = radians_from_degrees(mode.degrees);
  for (const Criterion criterion : request.criteria) {
    const FailurePair ratio = strength_ratio(criterion, theta, mode.stress, strengths);
    table.rows.push_back(
        {Cell{criterion_word(criterion)}, mode.degrees, ratio.positive, ratio.negative});
  }
  return table;
}

}  // namespace

ResultTable compute_results(const CalcRequest& request, const StrengthSet& strengths) {
  if (const auto* angle = std::get_if<AngleMode>(&request.mode)) {
    return single_angle_table(request, *angle, strengths);
  }
  if (const auto* envelope_mode = std::get_if<EnvelopeMode>(&request.mode)) {
    return envelope_mode_table(request, *envelope_mode, strengths);
  }
  return stress_table(request, std::get<StressMode>(request.mode), strengths);
}

}  // namespace plyrupt
