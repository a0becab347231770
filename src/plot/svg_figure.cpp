#include "plot/svg_figure.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string_view>

#include "plot/axis.h"
#include "plot/curve_style.h"
#include "plot/svg_elements.h"
#include "plot/xml_text.h"

namespace plyrupt {
namespace {

// Page and plot area, in pixels; y grows downwards.
constexpr float kWidth = 880.0f;
constexpr float kPlotLeft = 100.0f;
constexpr float kPlotRight = 820.0f;
constexpr float kPlotTop = 90.0f;
constexpr float kPlotBottom = 490.0f;
constexpr float kCentre = (kPlotLeft + kPlotRight) / 2.0f;
constexpr float kMiddle = (kPlotTop + kPlotBottom) / 2.0f;
// Baselines of the title and the criterion line above the plot.
constexpr float kTitleBaseline = 34.0f;
constexpr float kCriterionBaseline = 58.0f;
// Ticks outside the frame, and their labels: angle labels under the
// ticks, stress labels left of them, lowered by about half their height so
// that they stand centred on the tick.
constexpr float kMajorTickLength = 5.0f;
constexpr float kMinorTickLength = 3.0f;
constexpr float kAngleLabelDrop = 19.0f;
constexpr float kStressLabelGap = 8.0f;
constexpr float kStressLabelDrop = 4.0f;
// Axis titles: under the angle labels, and turned upright at the left edge.
constexpr float kAngleTitleDrop = 44.0f;
constexpr float kStressTitleX = 22.0f;
// Legend under the plot: one row per file, each a line sample and its
// label, the sample raised to the middle of the text.
constexpr float kLegendTop = kPlotBottom + 72.0f;
constexpr float kLegendRow = 20.0f;
constexpr float kLegendSampleLength = 40.0f;
constexpr float kLegendLabelGap = 8.0f;
constexpr float kLegendSampleRaise = 4.0f;
constexpr float kBottomMargin = 8.0f;

float angle_x(float angle) { return kPlotLeft + angle_fraction(angle) * (kPlotRight - kPlotLeft); }
float fraction_y(float fraction) { return kPlotBottom - fraction * (kPlotBottom - kPlotTop); }

// The value that a column contributes to the figure.
float shown(float value, const FigureOptions& options) {
  return options.logarithmic ? std::fabs(value) : value;
}

// Path data of one column: a new piece after every gap; a point standing
// alone between gaps closes on itself so that its round cap shows as a dot.
std::string curve_path(const Envelope& envelope, bool positive, const StressAxis& axis,
                       const FigureOptions& options) {
  std::string d;
  std::size_t piece_points = 0;
  auto end_piece = [&]() {
    if (piece_points == 1) d += " Z";
    piece_points = 0;
  };
  for (const EnvelopeFileRow& row : envelope.rows) {
    float value = shown(positive ? row.positive : row.negative, options);
    std::optional<float> fraction = axis_fraction(axis, value);
    if (!fraction) {
      end_piece();
      continue;
    }
    if (!d.empty()) d += ' ';
    d += piece_points == 0 ? "M" : "L";
    d += px(angle_x(row.angle)) + "," + px(fraction_y(*fraction));
    ++piece_points;
  }
  end_piece();
  return d;
}

bool all_same(const std::vector<Envelope>& envelopes, std::string Envelope::*field) {
  return std::all_of(envelopes.begin(), envelopes.end(),
                     [&](const Envelope& e) { return e.*field == envelopes.front().*field; });
}

std::string figure_title(const std::vector<Envelope>& envelopes, const FigureWords& words) {
  return all_same(envelopes, &Envelope::title) ? envelopes.front().title
                                               : std::string(words.several_envelopes);
}

std::string criteria_line(const std::vector<Envelope>& envelopes, const FigureWords& words) {
  std::vector<std::string> names;
  for (const Envelope& envelope : envelopes) {
    if (std::find(names.begin(), names.end(), envelope.criterion) == names.end()) {
      names.push_back(envelope.criterion);
    }
  }
  if (names.size() == 1) {
    return std::string(words.criterion_before) + names.front() + std::string(words.criterion_after);
  }
  std::string line(words.several_criteria);
  for (std::size_t i = 0; i < names.size(); ++i) line += (i == 0 ? "" : ", ") + names[i];
  return line;
}

std::string stress_label(const std::vector<Envelope>& envelopes, const FigureOptions& options,
                         const FigureWords& words) {
  std::string label(words.failure_stress);
  if (all_same(envelopes, &Envelope::stress)) {
    const std::string& stress = envelopes.front().stress;
    label += options.logarithmic ? " |" + stress + "|" : " " + stress;
  }
  std::string notes = options.units;
  if (options.logarithmic)
    notes += (notes.empty() ? "" : ", ") + std::string(words.logarithmic_scale);
  if (!notes.empty()) label += " (" + notes + ")";
  return label;
}

// Each curve pair is labelled by its criterion; the header joins it when the
// files are of different envelopes, and the file name when that still leaves
// two labels alike.
std::vector<std::string> legend_labels(const std::vector<Envelope>& envelopes) {
  const bool one_header = all_same(envelopes, &Envelope::title);
  std::vector<std::string> labels;
  for (const Envelope& envelope : envelopes) {
    labels.push_back(one_header ? envelope.criterion : envelope.criterion + ": " + envelope.title);
  }
  std::vector<std::string> named = labels;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    if (std::count(labels.begin(), labels.end(), labels[i]) > 1) {
      named[i] += " (" + envelopes[i].source + ")";
    }
  }
  return named;
}

// Branch names for the log figure's line styles: the shear envelope's
// POSITIVO and NEGATIVO unless every file says TRACCION and COMPRESION.
std::pair<std::string, std::string> branch_names(const std::vector<Envelope>& envelopes,
                                                 const FigureWords& words) {
  if (all_same(envelopes, &Envelope::positive_name)) {
    return {envelopes.front().positive_name, envelopes.front().negative_name};
  }
  return {std::string(words.positive), std::string(words.negative)};
}

// The envelopes with their texts in the figure's language.
std::vector<Envelope> in_language(const std::vector<Envelope>& envelopes, FigureLanguage language) {
  std::vector<Envelope> translated;
  for (const Envelope& envelope : envelopes) {
    Envelope copy = envelope;
    copy.title = figure_text(language, envelope.title);
    copy.criterion = figure_text(language, envelope.criterion);
    copy.positive_name = figure_text(language, envelope.positive_name);
    copy.negative_name = figure_text(language, envelope.negative_name);
    translated.push_back(std::move(copy));
  }
  return translated;
}

// The root element's data-* attributes of the plot geometry.
std::string geometry_attributes() {
  const PlotGeometry g = plot_geometry();
  return " data-plot-left=\"" + px(g.left) + "\" data-plot-right=\"" + px(g.right) +
         "\" data-plot-top=\"" + px(g.top) + "\" data-plot-bottom=\"" + px(g.bottom) +
         "\" data-angle-left=\"" + px(g.least_angle) + "\" data-angle-right=\"" +
         px(g.greatest_angle) + "\"";
}

// The figure of envelopes whose texts are already in the figure's language.
std::string draw_svg(const std::vector<Envelope>& envelopes, const FigureOptions& options,
                     const FigureWords& words) {
  std::vector<float> values;
  for (const Envelope& envelope : envelopes) {
    for (const EnvelopeFileRow& row : envelope.rows) {
      values.push_back(shown(row.positive, options));
      values.push_back(shown(row.negative, options));
    }
  }
  const StressAxis axis = options.logarithmic ? log_axis(values) : linear_axis(values);
  const std::vector<Tick> angles = angle_ticks();
  const std::vector<std::string> labels = legend_labels(envelopes);
  const std::size_t legend_rows = labels.size() + (options.logarithmic ? 2 : 0);
  const float height = kLegendTop + kLegendRow * static_cast<float>(legend_rows) + kBottomMargin;
  const std::string title = figure_title(envelopes, words);
  const std::string plot_area = " x=\"" + px(kPlotLeft) + "\" y=\"" + px(kPlotTop) + "\" width=\"" +
                                px(kPlotRight - kPlotLeft) + "\" height=\"" +
                                px(kPlotBottom - kPlotTop) + "\"";

  std::string svg;
  svg += svg_opening(kWidth, height,
                     options.geometry_attributes ? geometry_attributes() : std::string(), title);
  svg += "<defs><clipPath id=\"plot-area\"><rect" + plot_area + "/></clipPath></defs>\n";
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  svg += text_element(kCentre, kTitleBaseline,
                      " class=\"title\" text-anchor=\"middle\" font-size=\"17\" "
                      "font-weight=\"bold\"",
                      title);
  svg += text_element(kCentre, kCriterionBaseline,
                      " class=\"criterion\" text-anchor=\"middle\" font-size=\"14\"",
                      criteria_line(envelopes, words));

  // Grid: a line at every angle tick and every stress tick.
  svg += "<g class=\"grid\" stroke=\"#d0d0d0\" stroke-width=\"0.8\">\n";
  for (const Tick& tick : angles) {
    float x = angle_x(tick.value);
    svg += line_element(x, kPlotTop, x, kPlotBottom, "");
  }
  for (const Tick& tick : axis.ticks) {
    float y = fraction_y(tick.fraction);
    svg += line_element(kPlotLeft, y, kPlotRight, y, tick.major ? "" : " stroke=\"#ececec\"");
  }
  svg += "</g>\n";
  if (!axis.logarithmic) {
    float y = fraction_y(*axis_fraction(axis, 0.0f));
    svg += line_element(kPlotLeft, y, kPlotRight, y,
                        " class=\"zero-line\" stroke=\"black\" stroke-width=\"1.2\"");
  }
  svg += "<rect class=\"frame\"" + plot_area + " fill=\"none\" stroke=\"black\"/>\n";

  // Tick marks and their values.
  svg += "<g class=\"ticks\" stroke=\"black\">\n";
  for (const Tick& tick : angles) {
    float x = angle_x(tick.value);
    svg += line_element(x, kPlotBottom, x, kPlotBottom + kMajorTickLength, "");
  }
  for (const Tick& tick : axis.ticks) {
    float y = fraction_y(tick.fraction);
    float length = tick.major ? kMajorTickLength : kMinorTickLength;
    svg += line_element(kPlotLeft - length, y, kPlotLeft, y, "");
  }
  svg += "</g>\n<g class=\"tick-labels\" font-size=\"12\">\n";
  for (const Tick& tick : angles) {
    svg += text_element(angle_x(tick.value), kPlotBottom + kAngleLabelDrop,
                        " text-anchor=\"middle\"", tick.label);
  }
  for (const Tick& tick : axis.ticks) {
    if (!tick.major) continue;
    svg += text_element(kPlotLeft - kStressLabelGap, fraction_y(tick.fraction) + kStressLabelDrop,
                        " text-anchor=\"end\"", tick.label);
  }
  svg += "</g>\n";
  svg += text_element(kCentre, kPlotBottom + kAngleTitleDrop,
                      " class=\"axis-label\" text-anchor=\"middle\" font-size=\"13\"",
                      std::string(words.fibre_angle));
  svg += text_element(kStressTitleX, kMiddle,
                      " class=\"axis-label\" text-anchor=\"middle\" font-size=\"13\" "
                      "transform=\"rotate(-90 " +
                          px(kStressTitleX) + " " + px(kMiddle) + ")\"",
                      stress_label(envelopes, options, words));

  // Curves, clipped to the plot area: every positive branch, then every
  // negative one, so that on a log axis a light negative branch stays in
  // sight where it runs along a positive one (curve_style.h).
  svg +=
      "<g class=\"curves\" clip-path=\"url(#plot-area)\" fill=\"none\" "
      "stroke-linejoin=\"round\" stroke-linecap=\"round\">\n";
  for (Branch branch : {Branch::kPositive, Branch::kNegative}) {
    const bool positive = branch == Branch::kPositive;
    for (std::size_t i = 0; i < envelopes.size(); ++i) {
      svg += "<path class=\"curve " + std::string(positive ? "positive" : "negative") + "\"" +
             stroke_attributes(curve_style(i, branch, options.logarithmic)) + " d=\"" +
             curve_path(envelopes[i], positive, axis, options) + "\"/>\n";
    }
  }
  svg += "</g>\n";

  // Legend under the plot: one row per file in its positive branch's style,
  // then on a log axis the key to the two branches.
  svg += "<g class=\"legend\" font-size=\"13\" stroke-linecap=\"round\">\n";
  float y = kLegendTop;
  auto legend_row = [&](const std::string& label, const CurveStyle& style) {
    svg += line_element(kPlotLeft, y - kLegendSampleRaise, kPlotLeft + kLegendSampleLength,
                        y - kLegendSampleRaise, " class=\"sample\"" + stroke_attributes(style));
    svg += text_element(kPlotLeft + kLegendSampleLength + kLegendLabelGap, y, "", label);
    y += kLegendRow;
  };
  for (std::size_t i = 0; i < labels.size(); ++i) {
    legend_row(labels[i], curve_style(i, Branch::kPositive, options.logarithmic));
  }
  if (options.logarithmic) {
    auto [positive_name, negative_name] = branch_names(envelopes, words);
    legend_row(positive_name, branch_key_style(Branch::kPositive));
    legend_row(negative_name, branch_key_style(Branch::kNegative));
  }
  svg += "</g>\n</svg>\n";
  return svg;
}

}  // namespace

PlotGeometry plot_geometry() {
  return {kPlotLeft,
          kPlotRight,
          kPlotTop,
          kPlotBottom,
          static_cast<float>(kLeastFibreAngle),
          static_cast<float>(kGreatestFibreAngle)};
}

std::string envelope_svg(const std::vector<Envelope>& envelopes, const FigureOptions& options) {
  const FigureWords& words = figure_words(options.language);
  if (options.language == FigureLanguage::kSpanish) return draw_svg(envelopes, options, words);
  return draw_svg(in_language(envelopes, options.language), options, words);
}

}  // namespace plyrupt
