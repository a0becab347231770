#include "plot/laminate_svg.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "formats/criterion_names.h"
#include "formats/number_text.h"
#include "plot/axis.h"
#include "plot/curve_style.h"
#include "plot/laminate_figure_words.h"
#include "plot/svg_elements.h"

namespace plyrupt {
namespace {

constexpr float kWidth = 880.0f;
constexpr float kTitleBaseline = 34.0f;
constexpr float kSubtitleBaseline = 58.0f;
constexpr float kTickLength = 5.0f;
constexpr float kLabelDrop = 19.0f;      // a label under its tick
constexpr float kLabelGap = 8.0f;        // a label left of its tick
constexpr float kLabelRaise = 4.0f;      // about half a label's height
constexpr float kAxisTitleDrop = 44.0f;  // the title under an axis
constexpr float kUprightTitleX = 26.0f;  // the title of the upright axis
constexpr float kLegendRow = 20.0f;
constexpr float kLegendSample = 40.0f;
constexpr std::string_view kLastPlyDash = "8 5";
constexpr std::string_view kCurveGroup =
    "<g class=\"curves\" clip-path=\"url(#plot-area)\" fill=\"none\" stroke-linejoin=\"round\" "
    "stroke-linecap=\"round\">\n";

struct Area {
  float left, right, top, bottom;
  float x(float fraction) const { return left + fraction * (right - left); }
  float y(float fraction) const { return bottom - fraction * (bottom - top); }
  std::string rect() const {
    return " x=\"" + px(left) + "\" y=\"" + px(top) + "\" width=\"" + px(right - left) +
           "\" height=\"" + px(bottom - top) + "\"";
  }
};

std::string axis_title(std::string_view name, const std::string& units) {
  return std::string(name) + (units.empty() ? "" : " (" + units + ")");
}

// The opening shared by both figures: title, subtitle, the clip path of the
// plot area, its frame drawn last by the caller.
std::string opening(float height, const std::string& title, const std::string& subtitle,
                    const Area& area, const std::string& root_attributes = "") {
  std::string svg = svg_opening(kWidth, height, root_attributes, title);
  svg += "<defs><clipPath id=\"plot-area\"><rect" + area.rect() + "/></clipPath></defs>\n";
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  svg += text_element(
      kWidth / 2, kTitleBaseline,
      " class=\"title\" text-anchor=\"middle\" font-size=\"17\" font-weight=\"bold\"", title);
  svg += text_element(kWidth / 2, kSubtitleBaseline,
                      " class=\"criterion\" text-anchor=\"middle\" font-size=\"14\"", subtitle);
  return svg;
}

// Grid lines, tick marks and labels of a linear axis along the bottom
// (`across`) or the left edge.
std::string axis_marks(const StressAxis& axis, const Area& area, bool across) {
  std::string grid = "<g class=\"grid\" stroke=\"#d0d0d0\" stroke-width=\"0.8\">\n";
  std::string ticks = "<g class=\"ticks\" stroke=\"black\">\n";
  std::string labels = "<g class=\"tick-labels\" font-size=\"12\">\n";
  for (const Tick& tick : axis.ticks) {
    if (across) {
      const float x = area.x(tick.fraction);
      grid += line_element(x, area.top, x, area.bottom, "");
      ticks += line_element(x, area.bottom, x, area.bottom + kTickLength, "");
      labels += text_element(x, area.bottom + kLabelDrop, " text-anchor=\"middle\"", tick.label);
    } else {
      const float y = area.y(tick.fraction);
      grid += line_element(area.left, y, area.right, y, "");
      ticks += line_element(area.left - kTickLength, y, area.left, y, "");
      labels +=
          text_element(area.left - kLabelGap, y + kLabelRaise, " text-anchor=\"end\"", tick.label);
    }
  }
  return grid + "</g>\n" + ticks + "</g>\n" + labels + "</g>\n";
}

std::string upright_title(float middle, const std::string& text) {
  return text_element(kUprightTitleX, middle,
                      " class=\"axis-label\" text-anchor=\"middle\" font-size=\"13\" "
                      "transform=\"rotate(-90 " +
                          px(kUprightTitleX) + " " + px(middle) + ")\"",
                      text);
}

std::string legend_row(float x, float y, const CurveStyle& style, const std::string& label) {
  return line_element(x, y - kLabelRaise, x + kLegendSample, y - kLabelRaise,
                      " class=\"sample\"" + stroke_attributes(style)) +
         text_element(x + kLegendSample + kLabelGap, y, "", label);
}

// --- The failure envelope -------------------------------------------------

constexpr Area kSquare{100.0f, 550.0f, 90.0f, 540.0f};
constexpr float kEnvelopeLegendLeft = 580.0f;
constexpr float kEnvelopeHeight = kSquare.bottom + 64.0f;

std::string criterion_label(Criterion criterion, FigureLanguage language) {
  return figure_text(language, criterion_names(criterion).name);
}

CurveStyle envelope_style(const LaminateEnvelopeCurve& curve) {
  CurveStyle style =
      curve_style(static_cast<std::size_t>(curve.criterion) - 1, Branch::kPositive, false);
  style.dash = curve.last_ply ? kLastPlyDash : std::string_view("none");
  return style;
}

// The curve through its directions, a new piece after each direction that
// never fails; closed when no direction is missing.
std::string envelope_path(const LaminateEnvelopeCurve& curve, const StressAxis& axis) {
  std::string d;
  bool gap = false;
  bool in_piece = false;
  for (const auto& [x, y] : curve.points) {
    const std::optional<float> fx = axis_fraction(axis, static_cast<float>(x));
    const std::optional<float> fy = axis_fraction(axis, static_cast<float>(y));
    if (!fx || !fy) {
      gap = true;
      in_piece = false;
      continue;
    }
    if (!d.empty()) d += ' ';
    d += in_piece ? "L" : "M";
    d += px(kSquare.x(*fx)) + "," + px(kSquare.y(*fy));
    in_piece = true;
  }
  if (!gap && !d.empty()) d += " Z";
  return d;
}

// The root element's data-* attributes of the square: its edges and the
// load components there, and the number of directions of the curves.
std::string square_geometry(const StressAxis& axis, std::size_t directions) {
  const std::string low = number_text(axis.low);
  const std::string high = number_text(axis.high);
  return " data-plot-left=\"" + px(kSquare.left) + "\" data-plot-right=\"" + px(kSquare.right) +
         "\" data-plot-top=\"" + px(kSquare.top) + "\" data-plot-bottom=\"" + px(kSquare.bottom) +
         "\" data-x-min=\"" + low + "\" data-x-max=\"" + high + "\" data-y-min=\"" + low +
         "\" data-y-max=\"" + high + "\" data-directions=\"" + std::to_string(directions) + "\"";
}

// The marked load: a ray from the origin through it to the square's edge,
// and a point at the load.
std::string load_mark(const StressAxis& axis, const std::array<double, 2>& load) {
  const float zero = *axis_fraction(axis, 0.0f);
  const float x0 = kSquare.x(zero);
  const float y0 = kSquare.y(zero);
  const double length = std::hypot(load[0], load[1]);
  if (!(length > 0.0) || !std::isfinite(length)) return "";
  // Far enough along the direction to leave the square: its diagonal.
  const double span = 2.0 * static_cast<double>(axis.high - axis.low);
  const double scale =
      static_cast<double>(kSquare.right - kSquare.left) / static_cast<double>(axis.high - axis.low);
  const float x1 = x0 + static_cast<float>(load[0] / length * span * scale);
  const float y1 = y0 - static_cast<float>(load[1] / length * span * scale);
  std::string mark = "<g class=\"load\" clip-path=\"url(#plot-area)\">\n" +
                     line_element(x0, y0, x1, y1,
                                  " class=\"load-ray\" stroke=\"#444\" stroke-width=\"1\" "
                                  "stroke-dasharray=\"2 4\"");
  const std::optional<float> fx = axis_fraction(axis, static_cast<float>(load[0]));
  const std::optional<float> fy = axis_fraction(axis, static_cast<float>(load[1]));
  if (fx && fy) {
    mark += "<circle class=\"load-point\" cx=\"" + px(kSquare.x(*fx)) + "\" cy=\"" +
            px(kSquare.y(*fy)) + "\" r=\"4.5\" fill=\"black\"/>\n";
  }
  return mark + "</g>\n";
}

// --- Through the thickness ------------------------------------------------

constexpr Area kThickness{100.0f, 600.0f, 90.0f, 490.0f};
constexpr float kPlyLabelGap = 10.0f;
constexpr float kLeastLabelSpacing = 14.0f;  // labels closer than this would overlap
constexpr float kThicknessLegendTop = kThickness.bottom + 72.0f;

// A z as a tick label: four significant digits at most.
std::string z_label(double z) {
  std::array<char, 32> buffer{};
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                 static_cast<float>(z), std::chars_format::general, 4);
  std::string text(buffer.data(), end.ptr);
  return text == "-0" ? "0" : text;
}

std::string degrees_label(double degrees) {
  std::array<char, 32> buffer{};
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), degrees);
  return std::string(buffer.data(), end.ptr);
}

}  // namespace

std::string laminate_envelope_svg(const LaminateEnvelopeTable& table,
                                  const FigureOptions& options) {
  const LaminateFigureWords& words = laminate_figure_words(options.language);
  std::vector<float> values;
  bool any_last_ply = false;
  for (const LaminateEnvelopeCurve& curve : table.curves) {
    any_last_ply = any_last_ply || curve.last_ply;
    for (const auto& [x, y] : curve.points) {
      values.push_back(static_cast<float>(x));
      values.push_back(static_cast<float>(y));
    }
  }
  // One axis for both directions on a square: equal scales.
  const StressAxis axis = linear_axis(values);
  std::string subtitle = std::string(words.plane) + table.x_name + "-" + table.y_name + ": " +
                         std::string(words.first_ply);
  if (any_last_ply) {
    subtitle +=
        std::string(words.solid) + ", " + std::string(words.last_ply) + std::string(words.dashed);
  }
  const std::size_t directions = table.curves.empty() ? 0 : table.curves.front().points.size();
  std::string svg =
      opening(kEnvelopeHeight, std::string(words.envelope_title), subtitle, kSquare,
              options.geometry_attributes ? square_geometry(axis, directions) : std::string());
  svg += axis_marks(axis, kSquare, true);
  svg += axis_marks(axis, kSquare, false);
  const float zero = *axis_fraction(axis, 0.0f);
  svg += "<g class=\"zero-line\" stroke=\"black\" stroke-width=\"1.2\">\n" +
         line_element(kSquare.x(zero), kSquare.top, kSquare.x(zero), kSquare.bottom, "") +
         line_element(kSquare.left, kSquare.y(zero), kSquare.right, kSquare.y(zero), "") + "</g>\n";
  svg += "<rect class=\"frame\"" + kSquare.rect() + " fill=\"none\" stroke=\"black\"/>\n";
  svg += text_element((kSquare.left + kSquare.right) / 2, kSquare.bottom + kAxisTitleDrop,
                      " class=\"axis-label\" text-anchor=\"middle\" font-size=\"13\"",
                      axis_title(table.x_name, options.units));
  svg += upright_title((kSquare.top + kSquare.bottom) / 2, axis_title(table.y_name, options.units));
  if (options.marked_load) svg += load_mark(axis, *options.marked_load);
  svg += kCurveGroup;
  for (const LaminateEnvelopeCurve& curve : table.curves) {
    svg += "<path class=\"curve " + std::string(curve.last_ply ? "last-ply" : "first-ply") + "\"" +
           stroke_attributes(envelope_style(curve)) + " d=\"" + envelope_path(curve, axis) +
           "\"/>\n";
  }
  svg += "</g>\n<g class=\"legend\" font-size=\"12\" stroke-linecap=\"round\">\n";
  float y = kSquare.top + kLegendRow;
  for (const LaminateEnvelopeCurve& curve : table.curves) {
    svg += legend_row(kEnvelopeLegendLeft, y, envelope_style(curve),
                      criterion_label(curve.criterion, options.language) + ", " +
                          std::string(curve.last_ply ? words.last_ply : words.first_ply));
    y += kLegendRow;
  }
  return svg + "</g>\n</svg>\n";
}

std::string through_thickness_svg(const ThroughThicknessTable& table,
                                  const FigureOptions& options) {
  const LaminateFigureWords& words = laminate_figure_words(options.language);
  const bool laminate_axes = options.laminate_axes;
  auto stresses = [laminate_axes](const ThroughThicknessRow& row) {
    return laminate_axes ? row.stress_xy : row.stress_12;
  };
  std::vector<float> values;
  for (const ThroughThicknessRow& row : table.rows) {
    for (const double value : stresses(row)) values.push_back(static_cast<float>(value));
  }
  const StressAxis axis = linear_axis(values);
  const double z_low = table.rows.front().z;
  const double z_high = table.rows.back().z;
  const auto z_y = [&](double z) {
    const double span = z_high - z_low;
    return kThickness.y(span > 0.0 ? static_cast<float>((z - z_low) / span) : 0.5f);
  };
  const float height = kThicknessLegendTop + 3 * kLegendRow + 8.0f;
  std::string svg =
      opening(height, std::string(words.thickness_title),
              std::string(laminate_axes ? words.laminate_axes : words.material_axes), kThickness);
  svg += axis_marks(axis, kThickness, true);
  // The interfaces, dashed, with their z where there is room for it; each
  // ply's number and angle beside it where there is room.
  const std::size_t plies = table.rows.size() / 3;
  std::string interfaces =
      "<g class=\"interfaces\" stroke=\"#808080\" stroke-width=\"0.8\" stroke-dasharray=\"4 3\">\n";
  std::string labels = "<g class=\"ply-labels\" font-size=\"12\">\n";
  float last_label_y = kThickness.bottom + kLeastLabelSpacing;
  for (std::size_t k = 0; k <= plies; ++k) {
    const double z = k < plies ? table.rows[3 * k].z : table.rows.back().z;
    const float y = z_y(z);
    interfaces += line_element(kThickness.left, y, kThickness.right, y, "");
    if (last_label_y - y >= kLeastLabelSpacing || k == 0) {
      labels += text_element(kThickness.left - kLabelGap, y + kLabelRaise, " text-anchor=\"end\"",
                             z_label(z));
      last_label_y = y;
    }
  }
  float last_ply_y = kThickness.bottom + kLeastLabelSpacing;
  for (std::size_t k = 0; k < plies; ++k) {
    const float y = z_y(table.rows[3 * k + 1].z);
    if (last_ply_y - y < kLeastLabelSpacing) continue;
    labels +=
        text_element(kThickness.right + kPlyLabelGap, y + kLabelRaise, "",
                     std::string(words.ply) + std::to_string(k + 1) + ": " +
                         degrees_label(table.rows[3 * k].angle) + std::string(words.degrees_after));
    last_ply_y = y;
  }
  svg += interfaces + "</g>\n" + labels + "</g>\n";
  const float zero = kThickness.x(*axis_fraction(axis, 0.0f));
  svg += line_element(zero, kThickness.top, zero, kThickness.bottom,
                      " class=\"zero-line\" stroke=\"black\" stroke-width=\"1.2\"");
  svg += "<rect class=\"frame\"" + kThickness.rect() + " fill=\"none\" stroke=\"black\"/>\n";
  svg += text_element((kThickness.left + kThickness.right) / 2, kThickness.bottom + kAxisTitleDrop,
                      " class=\"axis-label\" text-anchor=\"middle\" font-size=\"13\"",
                      axis_title(words.stress, options.units));
  svg += upright_title((kThickness.top + kThickness.bottom) / 2, "z");
  static constexpr std::array<std::string_view, 3> kMaterialNames = {"SIG11", "SIG22", "TAU12"};
  static constexpr std::array<std::string_view, 3> kLaminateNames = {"SIGxx", "SIGyy", "TAUxy"};
  svg += kCurveGroup;
  for (std::size_t c = 0; c < 3; ++c) {
    std::string d;
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
      const std::optional<float> fraction =
          axis_fraction(axis, static_cast<float>(stresses(table.rows[i])[c]));
      if (!fraction) continue;
      if (!d.empty()) d += ' ';
      d += (i % 3 == 0 ? "M" : "L") + px(kThickness.x(*fraction)) + "," + px(z_y(table.rows[i].z));
    }
    svg += "<path class=\"curve\"" + stroke_attributes(curve_style(c, Branch::kPositive, false)) +
           " d=\"" + d + "\"/>\n";
  }
  svg += "</g>\n<g class=\"legend\" font-size=\"13\" stroke-linecap=\"round\">\n";
  for (std::size_t c = 0; c < 3; ++c) {
    svg += legend_row(kThickness.left, kThicknessLegendTop + kLegendRow * static_cast<float>(c),
                      curve_style(c, Branch::kPositive, false),
                      std::string(laminate_axes ? kLaminateNames[c] : kMaterialNames[c]));
  }
  return svg + "</g>\n</svg>\n";
}

}  // namespace plyrupt
