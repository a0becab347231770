/*
 * Writes computed envelope curves as CSV, JSON or an aligned text table, or hands them over as the
 * table type the CSV reader returns. Each function walks the curves in the order given and the
 * points within each curve, so that order is the order of the output. Nothing is computed or
 * sorted here: the plane supplies the names of the two load components, and each point supplies
 * its own direction, ratio and place of failure.
 */
#include "formats/laminate_envelope_report.h"

#include <string_view>
#include <vector>

#include "formats/double_text.h"
#include "formats/json_text.h"
#include "formats/laminate_cells.h"

namespace plyrupt {
namespace {

// These are the two words the CSV reader accepts as a kind; a change here must be made there too.
std::string_view kind_word(const EnvelopeCurvePoints& curve) {
  return curve.last_ply ? "last-ply" : "first-ply";
}

}  // namespace

// Each row must have the eleven fields of the header in its order, since the reader goes by
// position: four from the opening, then direction, x, y and ratio, then ply, face and mode.
std::string laminate_envelope_csv(const EnvelopePlane& plane,
                                  const std::vector<EnvelopeCurvePoints>& curves) {
  std::string text = laminate_envelope_csv_header() + "\n";
  const std::string names = std::string(load_component_word(plane.x)) + "," +
                            std::string(load_component_word(plane.y)) + ",";
  for (const EnvelopeCurvePoints& curve : curves) {
    // Criterion, kind and axis names are the same for all points of a curve, so they are joined
    // once, with the closing comma included.
    const std::string opening =
        std::string(word_of(curve.criterion)) + "," + std::string(kind_word(curve)) + "," + names;
    for (const EnvelopePoint& p : curve.points) {
      text += opening + shortest_double_text(p.direction_degrees) + "," +
              shortest_double_text(p.x) + "," + shortest_double_text(p.y) + "," +
              shortest_double_text(p.ratio) + "," + ply_text(p.ply) + "," + face_text(p.face) +
              "," + mode_text(p.mode) + "\n";
    }
  }
  return text;
}

// The changes of temperature and moisture come from `fixed`, as they hold for the whole plane. The
// direction count is the one the plane asks for, not a count of the points written.
std::string laminate_envelope_json(const LaminateDescription& request, const EnvelopePlane& plane,
                                   const LaminateLoad& fixed,
                                   const std::vector<EnvelopeCurvePoints>& curves) {
  std::string text = "{\"layup\":" + json_string(request.layup) +
                     ",\"thickness\":" + json_number(request.laminate.thickness()) +
                     ",\"x_name\":" + json_word(load_component_word(plane.x)) +
                     ",\"y_name\":" + json_word(load_component_word(plane.y)) +
                     ",\"directions\":" + std::to_string(plane.directions) +
                     ",\"temperature_change\":" + json_number(fixed.delta_t) +
                     ",\"moisture_change\":" + json_number(fixed.delta_c) + ",\"envelopes\":[";
  for (std::size_t c = 0; c < curves.size(); ++c) {
    // JSON allows no trailing comma, so the separator goes before each element but the first; an
    // empty list then comes out as [].
    if (c > 0) text += ",";
    text += "{\"criterion\":" + json_word(word_of(curves[c].criterion)) +
            ",\"kind\":" + json_word(kind_word(curves[c])) + ",\"points\":[";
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

std::string laminate_envelope_text(const LaminateDescription& request, const EnvelopePlane& plane,
                                   const LaminateLoad& fixed,
                                   const std::vector<EnvelopeCurvePoints>& curves) {
  const std::string_view x = load_component_word(plane.x);
  const std::string_view y = load_component_word(plane.y);
  // The column headings must keep the order and the cell helpers of the rows below, or the columns
  // no longer line up: ply is padded to the label column, the others are not.
  std::string text =
      text_heading(request) + "Envelope:  " + std::string(x) + " against " + std::string(y) + ", " +
      std::to_string(plane.directions) + " directions, dT = " + table_double_text(fixed.delta_t) +
      ", dC = " + table_double_text(fixed.delta_c) +
      "\nThe load (cos, sin) of each direction along " + std::string(x) + " and " + std::string(y) +
      " times the ratio R at failure (inf: never)\n\n" + text_word("criterion") +
      text_word("kind") + text_word("direction") + text_word(x) + text_word(y) +
      text_word("ratio") + padded("ply", kLabelColumn) + text_word("face") + "  mode\n";
  for (const EnvelopeCurvePoints& curve : curves) {
    for (const EnvelopePoint& p : curve.points) {
      text += text_word(word_of(curve.criterion)) + text_word(kind_word(curve)) +
              text_cell(p.direction_degrees) + text_cell(p.x) + text_cell(p.y) +
              text_cell(p.ratio) + padded(ply_text(p.ply), kLabelColumn) +
              text_word(face_text(p.face)) + "  " + mode_text(p.mode) + "\n";
    }
  }
  return text;
}

// Keeps only what a figure needs, the x and y of each point; direction, ratio, ply, face and mode
// are dropped. The curves are copied, so the table does not depend on `curves` afterwards.
LaminateEnvelopeTable laminate_envelope_table(const EnvelopePlane& plane,
                                              const std::vector<EnvelopeCurvePoints>& curves,
                                              std::string source) {
  LaminateEnvelopeTable table{std::move(source),
                              std::string(load_component_word(plane.x)),
                              std::string(load_component_word(plane.y)),
                              {}};
  for (const EnvelopeCurvePoints& curve : curves) {
    LaminateEnvelopeCurve drawn{curve.criterion, curve.last_ply, {}};
    for (const EnvelopePoint& p : curve.points) drawn.points.push_back({p.x, p.y});
    table.curves.push_back(std::move(drawn));
  }
  return table;
}

}  // namespace plyrupt
