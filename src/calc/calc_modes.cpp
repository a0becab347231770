/*
 * Turns a checked request and a strength set into a table of heading lines, columns and rows; the
 * request's output format is not consulted. compute_results finds which mode the request holds and
 * passes it to one builder. The angle and stress builders loop over criteria outside and angles
 * inside, calling the criteria API for each pair, while the envelope builder takes its rows from
 * envelope_table and sets the heading. Where rows are built here, their cells must stand in the
 * order of the columns, since only position ties them together. No state is kept between calls.
 */
#include "calc/calc_modes.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "formats/criterion_names.h"
#include "formats/envelope_csv.h"
#include "formats/envelope_table.h"
#include "formats/envelope_types.h"
#include "formats/number_text.h"

namespace plyrupt {
namespace {

std::string strengths_line(const StrengthSet& s) {
  return "Strengths: SIG11(+) " + number_text(s.sig11_plus) + "  SIG11(-) " +
         number_text(s.sig11_minus) + "  SIG22(+) " + number_text(s.sig22_plus) + "  SIG22(-) " +
         number_text(s.sig22_minus) + "  TAU12 " + number_text(s.tau12);
}

// The angles for the text table's heading: "30", "0 and 90", "0, 45 and 90".
std::string angles_text(const std::vector<float>& degrees) {
  std::string text;
  for (std::size_t i = 0; i < degrees.size(); ++i) {
    if (i > 0) text += i + 1 == degrees.size() ? " and " : ", ";
    text += number_text(degrees[i]);
  }
  return text;
}

// The text table shows the angle in its heading when there is one, and in a
// column when there are several.
bool angle_column_in_text(const std::vector<float>& degrees) { return degrees.size() > 1; }

ResultTable single_angle_table(const CalcRequest& request, const AngleMode& mode,
                               const StrengthSet& strengths) {
  ResultTable table;
  table.heading = {strengths_line(strengths), "Load:      SIGxx, SIGyy and TAUxy, each alone, at " +
                                                  angles_text(mode.degrees) + " degrees"};
  // The flag beside each name says whether the text table shows the column. Hiding the angle does
  // not remove its cell: each row still carries eight cells for the eight columns.
  table.columns = {{"criterion", true}, {"angle", angle_column_in_text(mode.degrees)},
                   {"sigxx_pos", true}, {"sigxx_neg", true},
                   {"sigyy_pos", true}, {"sigyy_neg", true},
                   {"tauxy_pos", true}, {"tauxy_neg", true}};
  for (const Criterion criterion : request.criteria) {
    // Two criteria at three angles give six rows, the first three for the first criterion.
    for (const float degrees : mode.degrees) {
      const SingleAngleFailure failure =
          single_angle(criterion, radians_from_degrees(degrees), strengths);
      table.rows.push_back({Cell{criterion_word(criterion)}, degrees, failure.sig_xx.positive,
                            failure.sig_xx.negative, failure.sig_yy.positive,
                            failure.sig_yy.negative, failure.tau_xy.positive,
                            failure.tau_xy.negative});
    }
  }
  return table;
}

// How the text table's heading names the load of an envelope: its word, then
// the stress alone or the ratios of the other stresses to SIGxx.
std::string envelope_load_text(const EnvelopeLoad& load) {
  const EnvelopeTypeFormat& format = envelope_type_format(load.type);
  const std::string word(format.word);
  // A lone ratio is read from k1, so a load with one ratio must keep it there; k2 is read only in
  // the default branch.
  switch (format.ratio_count) {
    case 0:
      return word + ", " + std::string(format.stress) + " alone";
    case 1:
      return word + ", SIGyy = " + number_text(load.k1) + " SIGxx";
    default:
      return word + ", SIGyy = " + number_text(load.k1) +
             " SIGxx, TAUxy = " + number_text(load.k2) + " SIGxx";
  }
}

ResultTable envelope_mode_table(const CalcRequest& request, const EnvelopeMode& mode,
                                const StrengthSet& strengths) {
  // The columns and rows come from envelope_table; only the heading is set here, replacing
  // whatever it held.
  ResultTable table = envelope_table(request.criteria, mode.load, strengths);
  table.heading = {strengths_line(strengths), "Load:      " + envelope_load_text(mode.load) +
                                                  ", fibres at +90 to -90 degrees"};
  return table;
}

// A failure mode's word; nothing where the ratio has no mode.
Cell mode_cell(const std::optional<FailureMode>& mode) {
  return mode ? Cell{failure_mode_word(*mode)} : Cell{};
}

ResultTable stress_table(const CalcRequest& request, const StressMode& mode,
                         const StrengthSet& strengths) {
  ResultTable table;
  table.heading = {strengths_line(strengths),
                   "Load:      SIGxx = " + number_text(mode.stress.sig_xx) +
                       ", SIGyy = " + number_text(mode.stress.sig_yy) +
                       ", TAUxy = " + number_text(mode.stress.tau_xy) + ", at " +
                       angles_text(mode.degrees) + " degrees"};
  table.columns = {{"criterion", true},
                   {"angle", angle_column_in_text(mode.degrees)},
                   {"ratio_pos", true},
                   {"ratio_neg", true}};
  // These two columns and the two cells pushed for each row below hang on the same flag. Changing
  // one test without the other would leave four cells under six columns, or six under four.
  if (mode.modes)
    table.columns.insert(table.columns.end(), {{"mode_pos", true}, {"mode_neg", true}});
  for (const Criterion criterion : request.criteria) {
    for (const float degrees : mode.degrees) {
      // The criteria API takes radians, while the row's angle cell keeps the degrees as given.
      const float theta = radians_from_degrees(degrees);
      const FailurePair ratio = strength_ratio(criterion, theta, mode.stress, strengths);
      std::vector<Cell> row = {Cell{criterion_word(criterion)}, degrees, ratio.positive,
                               ratio.negative};
      if (mode.modes) {
        // Called with the same arguments as strength_ratio, so the modes belong to the ratios in
        // this row. A ratio without a mode still pushes an empty cell, which keeps the row's
        // length.
        const FailureModes modes = failure_modes(criterion, theta, mode.stress, strengths);
        row.push_back(mode_cell(modes.positive));
        row.push_back(mode_cell(modes.negative));
      }
      table.rows.push_back(std::move(row));
    }
  }
  return table;
}

}  // namespace

ResultTable compute_results(const CalcRequest& request, const StrengthSet& strengths) {
  // std::get_if gives null unless the variant holds that type, so at most one of the three
  // branches runs.
  if (const auto* angle = std::get_if<AngleMode>(&request.mode)) {
    return single_angle_table(request, *angle, strengths);
  }
  if (const auto* envelope_mode = std::get_if<EnvelopeMode>(&request.mode)) {
    return envelope_mode_table(request, *envelope_mode, strengths);
  }
  if (const auto* stress = std::get_if<StressMode>(&request.mode)) {
    return stress_table(request, *stress, strengths);
  }
  return {};  // --stress-file is streamed by write_stress_cases
}

}  // namespace plyrupt
