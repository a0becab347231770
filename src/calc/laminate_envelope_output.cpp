#include "calc/laminate_envelope_output.h"

#include <string_view>
#include <vector>

#include "calc/laminate_cells.h"
#include "calc/table_output.h"
#include "formats/double_text.h"
#include "formats/laminate_csv.h"

namespace plyrupt {
namespace {

struct EnvelopeCurve {
  Criterion criterion;
  std::string_view kind;  // "first-ply" or "last-ply"
  std::vector<EnvelopePoint> points;
};

Result<std::vector<EnvelopeCurve>> envelope_curves(const LaminateRequest& request,
                                                   const LaminateEnvelopeMode& mode,
                                                   const LaminateAnalysis& analysis) {
  std::vector<EnvelopeCurve> curves;
  for (const Criterion criterion : request.criteria) {
    Result<std::vector<EnvelopePoint>> first =
        first_ply_envelope(criterion, analysis, mode.plane, mode.fixed);
    if (!first) return first.refusal();
    curves.push_back({criterion, "first-ply", std::move(*first)});
    if (request.last_ply) {
      Result<std::vector<EnvelopePoint>> last =
          last_ply_envelope(criterion, analysis, mode.plane, mode.fixed, *request.last_ply);
      if (!last) return last.refusal();
      curves.push_back({criterion, "last-ply", std::move(*last)});
    }
  }
  return curves;
}

std::string envelope_csv(const LaminateEnvelopeMode& mode,
                         const std::vector<EnvelopeCurve>& curves) {
  std::string text = laminate_envelope_csv_header() + "\n";
  const std::string names = std::string(load_component_word(mode.plane.x)) + "," +
                            std::string(load_component_word(mode.plane.y)) + ",";
  for (const EnvelopeCurve& curve : curves) {
    const std::string opening =
        std::string(word_of(curve.criterion)) + "," + std::string(curve.kind) + "," + names;
    for (const EnvelopePoint& p : curve.points) {
      text += opening + shortest_double_text(p.direction_degrees) + "," +
              shortest_double_text(p.x) + "," + shortest_double_text(p.y) + "," +
              shortest_double_text(p.ratio) + "," + ply_text(p.ply) + "," + face_text(p.face) +
              "," + mode_text(p.mode) + "\n";
    }
  }
  return text;
}

std::string envelope_json(const LaminateRequest& request, const LaminateEnvelopeMode& mode,
                          const std::vector<EnvelopeCurve>& curves) {
  std::string text = "{\"layup\":" + json_string(request.layup) +
                     ",\"thickness\":" + json_number(request.laminate.thickness()) +
                     ",\"x_name\":" + json_word(load_component_word(mode.plane.x)) +
                     ",\"y_name\":" + json_word(load_component_word(mode.plane.y)) +
                     ",\"directions\":" + std::to_string(mode.plane.directions) +
                     ",\"temperature_change\":" + json_number(mode.fixed.delta_t) +
                     ",\"moisture_change\":" + json_number(mode.fixed.delta_c) + ",\"envelopes\":[";
  for (std::size_t c = 0; c < curves.size(); ++c) {
    if (c > 0) text += ",";
    text += "{\"criterion\":" + json_word(word_of(curves[c].criterion)) +
            ",\"kind\":" + json_word(curves[c].kind) + ",\"points\":[";
    const std::vector<EnvelopePoint>& points = curves[c].points;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const EnvelopePoint& p = points[i];
      if (i > 0) text += ",";
      text += "{\"direction\":" + json_number(p.direction_degrees) + ",\"x\":" + json_number(p.x) +
              ",\"y\":" + json_number(p.y) + ",\"ratio\":" + json_number(p.ratio) +
              ",\"ply\":" + json_ply(p.ply) + ",\"face\":" + json_word(face_text(p.face)) +
              ",\"mode\":" + json_word(mode_text(p.mode)) + "}";
    }
    text += "]}";
  }
  return text + "]}\n";
}

std::string envelope_text(const LaminateRequest& request, const LaminateEnvelopeMode& mode,
                          const std::vector<EnvelopeCurve>& curves) {
  const std::string_view x = load_component_word(mode.plane.x);
  const std::string_view y = load_component_word(mode.plane.y);
  std::string text = text_heading(request) + "Envelope:  " + std::string(x) + " against " +
                     std::string(y) + ", " + std::to_string(mode.plane.directions) +
                     " directions, dT = " + table_double_text(mode.fixed.delta_t) +
                     ", dC = " + table_double_text(mode.fixed.delta_c) +
                     "\nThe load (cos, sin) of each direction along " + std::string(x) + " and " +
                     std::string(y) + " times the ratio R at failure (inf: never)\n\n" +
                     text_word("criterion") + text_word("kind") + text_word("direction") +
                     text_word(x) + text_word(y) + text_word("ratio") +
                     padded("ply", kLabelColumn) + text_word("face") + "  mode\n";
  for (const EnvelopeCurve& curve : curves) {
    for (const EnvelopePoint& p : curve.points) {
      text += text_word(word_of(curve.criterion)) + text_word(curve.kind) +
              text_cell(p.direction_degrees) + text_cell(p.x) + text_cell(p.y) +
              text_cell(p.ratio) + padded(ply_text(p.ply), kLabelColumn) +
              text_word(face_text(p.face)) + "  " + mode_text(p.mode) + "\n";
    }
  }
  return text;
}

}  // namespace

Result<std::string> laminate_envelope_output(const LaminateRequest& request,
                                             const LaminateEnvelopeMode& mode,
                                             const LaminateAnalysis& analysis) {
  const Result<std::vector<EnvelopeCurve>> curves = envelope_curves(request, mode, analysis);
  if (!curves) return curves.refusal();
  switch (request.format) {
    case OutputFormat::kCsv:
      return envelope_csv(mode, *curves);
    case OutputFormat::kJson:
      return envelope_json(request, mode, *curves);
    case OutputFormat::kText:
      break;
  }
  return envelope_text(request, mode, *curves);
}

}  // namespace plyrupt
