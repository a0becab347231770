#include "plot/svg_figure.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string_view>

#include "plot/axis.h"
#include "plot/xml_text.h"

namespace plyrupt {
namespace {

constexpr float kWidth = 880.0f;
constexpr float kPlotLeft = 100.0f;
constexpr float kPlotRight = 820.0f;
constexpr float kPlotTop = 90.0f;
constexpr float kPlotBottom = 490.0f;
constexpr float kPixelsPerDegree = (kPlotRight - kPlotLeft) / 180.0f;
constexpr float kLegendTop = kPlotBottom + 72.0f;
constexpr float kLegendRow = 20.0f;

constexpr std::array<std::string_view, 8> kColours = {"#1f77b4", "#d62728", "#2ca02c", "#9467bd",
                                                      "#ff7f0e", "#8c564b", "#e377c2", "#17becf"};
constexpr std::string_view kNegativeDash = "7 4";

// Pixel coordinates with at most two decimals, no trailing zeros.
std::string px(float value) {
  std::array<char, 64> buffer{};
  auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                              std::chars_format::fixed, 2);
  std::string text(buffer.data(), result.ptr);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  if (text == "-0") return std::string(1, '0');
  return text;
}

float angle_x(float angle) { return kPlotLeft + (angle + 90.0f) * kPixelsPerDegree; }
float fraction_y(float fraction) { return kPlotBottom - fraction * (kPlotBottom - kPlotTop); }

std::string colour_of(std::size_t index) { return std::string(kColours[index % kColours.size()]); }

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

std::string figure_title(const std::vector<Envelope>& envelopes) {
  return all_same(envelopes, &Envelope::title) ? envelopes.front().title : "ENVOLVENTES DE FALLO";
}

std::string criteria_line(const std::vector<Envelope>& envelopes) {
  std::vector<std::string> names;
  for (const Envelope& envelope : envelopes) {
    if (std::find(names.begin(), names.end(), envelope.criterion) == names.end()) {
      names.push_back(envelope.criterion);
    }
  }
  if (names.size() == 1) return "CRITERIO DE FALLO DE " + names.front();
  std::string line = "CRITERIOS DE FALLO: ";
  for (std::size_t i = 0; i < names.size(); ++i) line += (i == 0 ? "" : ", ") + names[i];
  return line;
}

std::string stress_label(const std::vector<Envelope>& envelopes, const FigureOptions& options) {
  std::string label = "TENSION DE FALLO";
  if (all_same(envelopes, &Envelope::stress)) {
    const std::string& stress = envelopes.front().stress;
    label += options.logarithmic ? " |" + stress + "|" : " " + stress;
  }
  if (options.logarithmic) label += " (ESCALA LOGARITMICA)";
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
std::pair<std::string, std::string> branch_names(const std::vector<Envelope>& envelopes) {
  if (all_same(envelopes, &Envelope::positive_name)) {
    return {envelopes.front().positive_name, envelopes.front().negative_name};
  }
  return {"POSITIVO", "NEGATIVO"};
}

std::string text_element(float x, float y, std::string_view attributes, const std::string& text) {
  return "<text x=\"" + px(x) + "\" y=\"" + px(y) + "\"" + std::string(attributes) + ">" +
         xml_text(text) + "</text>\n";
}

std::string line_element(float x1, float y1, float x2, float y2, std::string_view attributes) {
  return "<line x1=\"" + px(x1) + "\" y1=\"" + px(y1) + "\" x2=\"" + px(x2) + "\" y2=\"" + px(y2) +
         "\"" + std::string(attributes) + "/>\n";
}

}  // namespace

std::string envelope_svg(const std::vector<Envelope>& envelopes, const FigureOptions& options) {
  std::vector<float> values;
  for (const Envelope& envelope : envelopes) {
    for (const EnvelopeFileRow& row : envelope.rows) {
      values.push_back(shown(row.positive, options));
      values.push_back(shown(row.negative, options));
    }
  }
  const StressAxis axis = options.logarithmic ? log_axis(values) : linear_axis(values);
  const std::vector<std::string> labels = legend_labels(envelopes);
  const std::size_t legend_rows = labels.size() + (options.logarithmic ? 2 : 0);
  const float height = kLegendTop + kLegendRow * static_cast<float>(legend_rows) + 8.0f;
  const float centre = (kPlotLeft + kPlotRight) / 2.0f;
  const std::string title = figure_title(envelopes);

  std::string svg;
  svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + px(kWidth) + "\" height=\"" +
         px(height) + "\" viewBox=\"0 0 " + px(kWidth) + " " + px(height) +
         "\" font-family=\"Helvetica, Arial, sans-serif\">\n";
  svg += "<title>" + xml_text(title) + "</title>\n";
  svg += "<defs><clipPath id=\"plot-area\"><rect x=\"" + px(kPlotLeft) + "\" y=\"" + px(kPlotTop) +
         "\" width=\"" + px(kPlotRight - kPlotLeft) + "\" height=\"" + px(kPlotBottom - kPlotTop) +
         "\"/></clipPath></defs>\n";
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  svg += text_element(centre, 34.0f,
                      " class=\"title\" text-anchor=\"middle\" font-size=\"17\" "
                      "font-weight=\"bold\"",
                      title);
  svg += text_element(centre, 58.0f, " class=\"criterion\" text-anchor=\"middle\" font-size=\"14\"",
                      criteria_line(envelopes));

  // Grid: the fibre angle every 15 degrees, the stress at every tick.
  svg += "<g class=\"grid\" stroke=\"#d0d0d0\" stroke-width=\"0.8\">\n";
  for (int angle = -90; angle <= 90; angle += 15) {
    float x = angle_x(static_cast<float>(angle));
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
  svg += "<rect class=\"frame\" x=\"" + px(kPlotLeft) + "\" y=\"" + px(kPlotTop) + "\" width=\"" +
         px(kPlotRight - kPlotLeft) + "\" height=\"" + px(kPlotBottom - kPlotTop) +
         "\" fill=\"none\" stroke=\"black\"/>\n";

  // Tick marks and their values.
  svg += "<g class=\"ticks\" stroke=\"black\">\n";
  for (int angle = -90; angle <= 90; angle += 15) {
    float x = angle_x(static_cast<float>(angle));
    svg += line_element(x, kPlotBottom, x, kPlotBottom + 5.0f, "");
  }
  for (const Tick& tick : axis.ticks) {
    float y = fraction_y(tick.fraction);
    svg += line_element(kPlotLeft - (tick.major ? 5.0f : 3.0f), y, kPlotLeft, y, "");
  }
  svg += "</g>\n<g class=\"tick-labels\" font-size=\"12\">\n";
  for (int angle = -90; angle <= 90; angle += 15) {
    svg += text_element(angle_x(static_cast<float>(angle)), kPlotBottom + 19.0f,
                        " text-anchor=\"middle\"", std::to_string(angle));
  }
  for (const Tick& tick : axis.ticks) {
    if (!tick.major) continue;
    svg += text_element(kPlotLeft - 8.0f, fraction_y(tick.fraction) + 4.0f, " text-anchor=\"end\"",
                        tick.label);
  }
  svg += "</g>\n";
  svg += text_element(centre, kPlotBottom + 44.0f,
                      " class=\"axis-label\" text-anchor=\"middle\" font-size=\"13\"",
                      "ANGULO DE LAS FIBRAS (GRADOS)");
  const float middle = (kPlotTop + kPlotBottom) / 2.0f;
  svg += text_element(22.0f, middle,
                      " class=\"axis-label\" text-anchor=\"middle\" font-size=\"13\" "
                      "transform=\"rotate(-90 22 " +
                          px(middle) + ")\"",
                      stress_label(envelopes, options));

  // Curves, clipped to the plot area.
  svg +=
      "<g class=\"curves\" clip-path=\"url(#plot-area)\" fill=\"none\" stroke-width=\"1.8\" "
      "stroke-linejoin=\"round\" stroke-linecap=\"round\">\n";
  for (std::size_t i = 0; i < envelopes.size(); ++i) {
    for (bool positive : {true, false}) {
      svg += "<path class=\"curve " + std::string(positive ? "positive" : "negative") +
             "\" stroke=\"" + colour_of(i) + "\"";
      if (!positive && options.logarithmic) {
        svg += " stroke-dasharray=\"" + std::string(kNegativeDash) + "\"";
      }
      svg += " d=\"" + curve_path(envelopes[i], positive, axis, options) + "\"/>\n";
    }
  }
  svg += "</g>\n";

  // Legend under the plot: one row per file, then the line styles of the
  // two branches on a log axis.
  svg += "<g class=\"legend\" font-size=\"13\">\n";
  float y = kLegendTop;
  auto legend_row = [&](const std::string& label, const std::string& stroke,
                        std::string_view dash) {
    std::string attributes = " stroke=\"" + stroke + "\" stroke-width=\"2.5\"";
    if (!dash.empty()) attributes += " stroke-dasharray=\"" + std::string(dash) + "\"";
    svg += line_element(kPlotLeft, y - 4.0f, kPlotLeft + 32.0f, y - 4.0f, attributes);
    svg += text_element(kPlotLeft + 40.0f, y, "", label);
    y += kLegendRow;
  };
  for (std::size_t i = 0; i < labels.size(); ++i) legend_row(labels[i], colour_of(i), "");
  if (options.logarithmic) {
    auto [positive_name, negative_name] = branch_names(envelopes);
    legend_row(positive_name, "#555555", "");
    legend_row(negative_name, "#555555", kNegativeDash);
  }
  svg += "</g>\n</svg>\n";
  return svg;
}

}  // namespace plyrupt
