/*
 * Turns a page state, or the envelope table made from it, into the texts the page shows and
 * offers. page_envelope_table comes first: the CSV, both figures and the readout take its table as
 * an argument instead of working the envelope out again. The single-angle texts, the strength
 * ratios and the envelope file start from the state and call the engine themselves, and the two
 * material lists need neither. Nothing is kept between calls, so the caller must pass a table and
 * a state that belong together.
 */
#include "web/page_outputs.h"

#include <cmath>
#include <variant>

#include "formats/answer_report.h"
#include "formats/double_text.h"
#include "formats/envelope_csv.h"
#include "formats/envelope_csv_read.h"
#include "formats/envelope_table.h"
#include "formats/materials.h"
#include "formats/table_csv.h"
#include "plot/svg_figure.h"
#include "textio/layout/line_sink.h"

namespace plyrupt {

ResultTable page_envelope_table(const PageState& state) {
  return envelope_table(state.criteria, state.load, state.strengths);
}

std::string page_envelope_csv(const ResultTable& table) { return table_csv(table); }

namespace {

std::string figure_of(const ResultTable& table, const PageState& state, bool geometry) {
  // One envelope per criterion, as the CSV reader groups the records.
  std::vector<Envelope> envelopes;
  std::string_view word;
  for (const std::vector<Cell>& row : table.rows) {
    const std::string_view row_word = std::get<std::string_view>(row[kCsvCriterion]);
    // The empty test opens an envelope for the first row, before `word` is set; after that a
    // change of word opens the next one. Rows of one criterion must therefore stand together: a
    // word that came back later would start a second envelope.
    if (envelopes.empty() || row_word != word) {
      word = row_word;
      envelopes.push_back(csv_envelope(*criterion_from_word(word), state.load, kPageCsvName));
    }
    envelopes.back().rows.push_back({std::get<float>(row[kCsvAngle]),
                                     std::get<float>(row[kCsvPositive]),
                                     std::get<float>(row[kCsvNegative])});
  }
  FigureOptions options;
  options.logarithmic = state.logarithmic;
  options.units = state.units;
  options.language = state.language;
  // The one option in which the page's figure and the downloaded one differ.
  options.geometry_attributes = geometry;
  return envelope_svg(envelopes, options);
}

}  // namespace

std::string page_envelope_svg(const ResultTable& table, const PageState& state) {
  return figure_of(table, state, false);
}

std::string page_figure_svg(const ResultTable& table, const PageState& state) {
  return figure_of(table, state, true);
}

std::string page_readout(const ResultTable& table, float angle_degrees) {
  // Comparisons with NaN are false, so the search below would pass off the first row of each run
  // as the nearest.
  if (std::isnan(angle_degrees)) return {};
  const auto word = [&](std::size_t i) {
    return std::get<std::string_view>(table.rows[i][kCsvCriterion]);
  };
  const auto number = [&](std::size_t i, std::size_t column) {
    return std::get<float>(table.rows[i][column]);
  };
  std::string lines;
  // The rows come criterion by criterion: the nearest row of each run.
  for (std::size_t start = 0, end = 0; start < table.rows.size(); start = end) {
    std::size_t nearest = start;
    // The row at `start` matches itself, so `end` moves at least one row on and the outer loop
    // comes to an end.
    for (end = start; end < table.rows.size() && word(end) == word(start); ++end) {
      // Strictly less, so the earlier row wins a tie: asked for 30.25 with rows at 30 and 30.5,
      // both are 0.25 away and 30 stays.
      if (std::fabs(number(end, kCsvAngle) - angle_degrees) <
          std::fabs(number(nearest, kCsvAngle) - angle_degrees)) {
        nearest = end;
      }
    }
    lines += std::string(word(nearest)) + "," + number_text(number(nearest, kCsvAngle)) + "," +
             number_text(number(nearest, kCsvPositive)) + "," +
             number_text(number(nearest, kCsvNegative)) + "\n";
  }
  return lines;
}

std::string page_envelope_file(const PageState& state, Criterion criterion) {
  TextOutput file;
  write_envelope_file(file, criterion, state.load,
                      envelope(criterion, load_of(state.load), state.strengths));
  return file.text();
}

namespace {

// The state holds degrees and the engine takes radians. The answer file, the console block and the
// six values all get their results here, so they agree for the same state and criterion.
SingleAngleFailure results_at(const PageState& state, Criterion criterion) {
  return single_angle(criterion, radians_from_degrees(state.angle_degrees), state.strengths);
}

}  // namespace

std::string page_answer_file(const PageState& state, Criterion criterion) {
  TextOutput file;
  // The angle goes in as the state's degrees, not turned back from the radians, which could print
  // a slightly different number.
  write_answer_report(file, criterion, state.angle_degrees, state.strengths,
                      results_at(state, criterion));
  return file.text();
}

std::string page_single_angle_results(const PageState& state, Criterion criterion) {
  TextOutput console;
  write_single_angle_results(console, state.angle_degrees, results_at(state, criterion));
  return console.text();
}

std::string page_single_angle_values(const PageState& state, Criterion criterion) {
  const SingleAngleFailure r = results_at(state, criterion);
  std::string line;
  for (const float value : {r.sig_xx.positive, r.sig_xx.negative, r.sig_yy.positive,
                            r.sig_yy.negative, r.tau_xy.positive, r.tau_xy.negative}) {
    // The line is empty only before the first value, so six values get five commas and none leads.
    if (!line.empty()) line += ",";
    line += number_text(value);
  }
  return line + "\n";
}

std::string page_strength_ratios(const PageState& state) {
  const float theta = radians_from_degrees(state.angle_degrees);
  std::string lines;
  for (const Criterion criterion : state.criteria) {
    const FailurePair ratio = strength_ratio(criterion, theta, state.stress, state.strengths);
    lines += std::string(criterion_word(criterion)) + "," + number_text(ratio.positive) + "," +
             number_text(ratio.negative) + "\n";
  }
  return lines;
}

std::string page_materials() {
  std::string lines;
  for (const Material& m : all_materials()) {
    const StrengthSet& s = m.strengths;
    lines += std::string(m.name) + "\t" + std::string(m.kind);
    for (const float value : {s.sig11_plus, s.sig11_minus, s.sig22_plus, s.sig22_minus, s.tau12}) {
      lines += "\t" + number_text(value);
    }
    lines += "\t" + std::string(m.source) + "\n";
  }
  return lines;
}

std::string page_ply_materials() {
  std::string lines;
  for (const Material& m : all_materials()) {
    const PlyMaterial& p = m.ply;
    const PlyStrengths& s = p.strengths;
    lines += std::string(m.name) + "\t" + std::string(m.kind);
    // These are doubles, so shortest_double_text writes them; going through the float text used in
    // page_materials could lose digits.
    for (const double value : {p.e1, p.e2, p.g12, p.nu12, s.sig11_plus, s.sig11_minus, s.sig22_plus,
                               s.sig22_minus, s.tau12}) {
      lines += "\t" + shortest_double_text(value);
    }
    lines += "\n";
  }
  return lines;
}

}  // namespace plyrupt
