#include "calc/laminate_output.h"

#include <array>
#include <cmath>
#include <span>
#include <string_view>
#include <vector>

#include "calc/table_output.h"
#include "formats/double_text.h"

namespace plyrupt {
namespace {

// Width of a number column in the text tables: "-1.23457e+09" and a space.
constexpr std::size_t kTextColumn = 13;
constexpr std::size_t kLabelColumn = 6;

constexpr std::string_view kFaceWords[] = {"bottom", "middle", "top"};

std::string_view face_word(PlyFace face) { return kFaceWords[static_cast<std::size_t>(face)]; }

std::string padded(std::string_view text, std::size_t width) {
  std::string line(text.size() < width ? width - text.size() : 0, ' ');
  return line += text;
}

std::string text_cell(double value) { return padded(table_double_text(value), kTextColumn); }

std::string text_row(std::span<const double> values) {
  std::string line;
  for (const double value : values) line += text_cell(value);
  return line + "\n";
}

// JSON has no infinity and no NaN: a value that overflowed is null.
std::string json_number(double value) {
  return std::isfinite(value) ? shortest_double_text(value) : "null";
}

std::string json_numbers(std::span<const double> values) {
  std::string text = "[";
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += ",";
    text += json_number(values[i]);
  }
  return text + "]";
}

std::string json_matrix(const Matrix6& matrix) {
  std::string text = "[";
  for (std::size_t row = 0; row < matrix.size(); ++row) {
    if (row > 0) text += ",";
    text += json_numbers(matrix[row]);
  }
  return text + "]";
}

// The heading every text table opens with.
std::string text_heading(const LaminateRequest& request) {
  const Laminate& laminate = request.laminate;
  return "Laminate:  " + request.layup + ", " + std::to_string(laminate.ply_count()) +
         " plies of " + request.material_name + ", h = " + table_double_text(laminate.thickness()) +
         "\n" + "Numbers rounded to " + std::to_string(kTableDigits) +
         " significant digits; ply 1 is the bottom ply, at z = -h/2.\n";
}

std::array<double, 4> ply_values(const Laminate& laminate, std::size_t k) {
  const Ply& ply = laminate.plies()[k];
  return {ply.angle_degrees, ply.thickness, laminate.interfaces()[k], laminate.interfaces()[k + 1]};
}

// --abd

std::string abd_text(const LaminateRequest& request, const LaminateAnalysis& analysis) {
  const Laminate& laminate = request.laminate;
  std::string text = text_heading(request) + "\nPlies\n" + padded("ply", kLabelColumn) +
                     padded("angle", kTextColumn) + padded("thickness", kTextColumn) +
                     padded("z_bottom", kTextColumn) + padded("z_top", kTextColumn) + "\n";
  for (std::size_t k = 0; k < laminate.ply_count(); ++k) {
    text += padded(std::to_string(k + 1), kLabelColumn) + text_row(ply_values(laminate, k));
  }
  text += "\nABD: N = A eps0 + B kappa, M = B eps0 + D kappa\n";
  for (const Vector6& row : analysis.stiffness.abd()) text += text_row(row);
  text += "\nCompliance: the inverse of ABD\n";
  for (const Vector6& row : analysis.compliance) text += text_row(row);
  const EngineeringConstants& c = analysis.constants;
  text += "\nIn-plane engineering constants\n";
  const std::pair<std::string_view, double> constants[] = {
      {"ex", c.ex}, {"ey", c.ey}, {"gxy", c.gxy}, {"nuxy", c.nuxy}, {"nuyx", c.nuyx}};
  for (const auto& [name, value] : constants) {
    text += "  " + std::string(name) + std::string(kLabelColumn - name.size(), ' ') +
            table_double_text(value) + "\n";
  }
  return text;
}

std::string abd_csv(const LaminateRequest& request, const LaminateAnalysis& analysis) {
  const Laminate& laminate = request.laminate;
  std::string text = "quantity,row,column,value\n";
  constexpr std::string_view kPlyQuantities[] = {"angle", "thickness", "z_bottom", "z_top"};
  for (std::size_t k = 0; k < laminate.ply_count(); ++k) {
    const std::array<double, 4> values = ply_values(laminate, k);
    for (std::size_t i = 0; i < values.size(); ++i) {
      text += std::string(kPlyQuantities[i]) + "," + std::to_string(k + 1) + ",," +
              shortest_double_text(values[i]) + "\n";
    }
  }
  const std::pair<std::string_view, Matrix6> matrices[] = {{"abd", analysis.stiffness.abd()},
                                                           {"compliance", analysis.compliance}};
  for (const auto& [name, matrix] : matrices) {
    for (std::size_t row = 0; row < matrix.size(); ++row) {
      for (std::size_t column = 0; column < matrix[row].size(); ++column) {
        text += std::string(name) + "," + std::to_string(row + 1) + "," +
                std::to_string(column + 1) + "," + shortest_double_text(matrix[row][column]) + "\n";
      }
    }
  }
  const EngineeringConstants& c = analysis.constants;
  const std::pair<std::string_view, double> constants[] = {
      {"ex", c.ex}, {"ey", c.ey}, {"gxy", c.gxy}, {"nuxy", c.nuxy}, {"nuyx", c.nuyx}};
  for (const auto& [name, value] : constants) {
    text += std::string(name) + ",,," + shortest_double_text(value) + "\n";
  }
  return text;
}

// The plies of the JSON outputs, each object left open for what a mode adds.
std::string json_ply_opening(const LaminateRequest& request, std::size_t k) {
  const std::array<double, 4> values = ply_values(request.laminate, k);
  return "{\"ply\":" + std::to_string(k + 1) + ",\"angle\":" + json_number(values[0]) +
         ",\"thickness\":" + json_number(values[1]) +
         ",\"material\":" + json_string(request.material_name) +
         ",\"z_bottom\":" + json_number(values[2]) + ",\"z_top\":" + json_number(values[3]);
}

std::string abd_json(const LaminateRequest& request, const LaminateAnalysis& analysis) {
  std::string text = "{\"layup\":" + json_string(request.layup) +
                     ",\"thickness\":" + json_number(request.laminate.thickness()) + ",\"plies\":[";
  for (std::size_t k = 0; k < request.laminate.ply_count(); ++k) {
    if (k > 0) text += ",";
    text += json_ply_opening(request, k) + "}";
  }
  const EngineeringConstants& c = analysis.constants;
  return text + "],\"abd\":" + json_matrix(analysis.stiffness.abd()) +
         ",\"compliance\":" + json_matrix(analysis.compliance) +
         ",\"engineering_constants\":{\"ex\":" + json_number(c.ex) +
         ",\"ey\":" + json_number(c.ey) + ",\"gxy\":" + json_number(c.gxy) +
         ",\"nuxy\":" + json_number(c.nuxy) + ",\"nuyx\":" + json_number(c.nuyx) + "}}\n";
}

// --load: one row per ply face, the unit that first-ply failure will extend.

struct FaceRow {
  std::size_t ply;  // from 1
  double angle;
  const FaceResponse* face;
};

std::vector<FaceRow> face_rows(const LaminateRequest& request, const LaminateResponse& response) {
  std::vector<FaceRow> rows;
  for (std::size_t k = 0; k < response.plies.size(); ++k) {
    for (const FaceResponse& face : response.plies[k].faces) {
      rows.push_back({k + 1, request.laminate.plies()[k].angle_degrees, &face});
    }
  }
  return rows;
}

// z, then the stresses (and before each, with `strains`, the strains) in the
// laminate's axes and then the ply's.
std::vector<double> row_values(const FaceRow& row, bool strains) {
  const FaceResponse& face = *row.face;
  std::vector<double> values{face.z};
  const auto add = [&values](const Vector3& v) { values.insert(values.end(), v.begin(), v.end()); };
  if (strains) add(face.strain_xy);
  add(face.stress_xy);
  if (strains) add(face.strain_12);
  add(face.stress_12);
  return values;
}

constexpr std::string_view kStrainColumns[] = {"z",  "ex", "ey",  "gxy", "sx", "sy", "sxy",
                                               "e1", "e2", "g12", "s1",  "s2", "s12"};
constexpr std::string_view kStressColumns[] = {"z", "sx", "sy", "sxy", "s1", "s2", "s12"};

std::string faces_csv(const LaminateRequest& request, const LaminateResponse& response,
                      bool strains) {
  std::string text = "ply,angle,face";
  for (const std::string_view column : strains
                                           ? std::span<const std::string_view>(kStrainColumns)
                                           : std::span<const std::string_view>(kStressColumns)) {
    text += "," + std::string(column);
  }
  text += "\n";
  for (const FaceRow& row : face_rows(request, response)) {
    text += std::to_string(row.ply) + "," + shortest_double_text(row.angle) + "," +
            std::string(face_word(row.face->face));
    for (const double value : row_values(row, strains)) {
      text += "," + shortest_double_text(value);
    }
    text += "\n";
  }
  return text;
}

std::string load_heading(const LaminateLoad& load) {
  const double resultants[] = {load.nx, load.ny, load.nxy, load.mx, load.my, load.mxy};
  std::string text = "Load:      N, M =";
  for (const double value : resultants) text += " " + table_double_text(value);
  return text + ", dT = " + table_double_text(load.delta_t) +
         ", dC = " + table_double_text(load.delta_c) + "\n";
}

std::string load_text(const LaminateRequest& request, const LoadMode& mode,
                      const LaminateResponse& response) {
  std::string text = text_heading(request) + load_heading(mode.load) +
                     "\nMid-plane strains (ex0, ey0, gxy0) and curvatures (kx, ky, kxy)\n" +
                     text_row(response.midplane.strain) + text_row(response.midplane.curvature) +
                     "\nPly faces: strains and stresses in the laminate axes (x, y) and the "
                     "ply's axes (1, 2)\n" +
                     padded("ply", kLabelColumn) + padded("angle", kTextColumn) +
                     padded("face", kTextColumn);
  for (const std::string_view column : kStrainColumns) text += padded(column, kTextColumn);
  text += "\n";
  for (const FaceRow& row : face_rows(request, response)) {
    text += padded(std::to_string(row.ply), kLabelColumn) + text_cell(row.angle) +
            padded(face_word(row.face->face), kTextColumn) + text_row(row_values(row, true));
  }
  return text;
}

std::string load_json(const LaminateRequest& request, const LoadMode& mode,
                      const LaminateResponse& response) {
  const LaminateLoad& l = mode.load;
  const double resultants[] = {l.nx, l.ny, l.nxy, l.mx, l.my, l.mxy};
  std::string text = "{\"layup\":" + json_string(request.layup) +
                     ",\"thickness\":" + json_number(request.laminate.thickness()) +
                     ",\"load\":{\"resultants\":" + json_numbers(resultants) +
                     ",\"temperature_change\":" + json_number(l.delta_t) +
                     ",\"moisture_change\":" + json_number(l.delta_c) +
                     "},\"midplane\":{\"strain\":" + json_numbers(response.midplane.strain) +
                     ",\"curvature\":" + json_numbers(response.midplane.curvature) +
                     "},\"plies\":[";
  for (std::size_t k = 0; k < response.plies.size(); ++k) {
    if (k > 0) text += ",";
    text += json_ply_opening(request, k) + ",\"faces\":[";
    const std::array<FaceResponse, 3>& faces = response.plies[k].faces;
    for (std::size_t f = 0; f < faces.size(); ++f) {
      const FaceResponse& face = faces[f];
      if (f > 0) text += ",";
      text += "{\"face\":\"" + std::string(face_word(face.face)) +
              "\",\"z\":" + json_number(face.z) + ",\"strain_xy\":" + json_numbers(face.strain_xy) +
              ",\"stress_xy\":" + json_numbers(face.stress_xy) +
              ",\"strain_12\":" + json_numbers(face.strain_12) +
              ",\"stress_12\":" + json_numbers(face.stress_12) + "}";
    }
    text += "]}";
  }
  return text + "]}\n";
}

std::string load_output(const LaminateRequest& request, const LoadMode& mode,
                        const LaminateAnalysis& analysis) {
  const LaminateResponse response = laminate_response(analysis, mode.load);
  if (mode.through_thickness) return faces_csv(request, response, false);
  switch (request.format) {
    case OutputFormat::kCsv:
      return faces_csv(request, response, true);
    case OutputFormat::kJson:
      return load_json(request, mode, response);
    case OutputFormat::kText:
      break;
  }
  return load_text(request, mode, response);
}

}  // namespace

Result<std::string> laminate_output(const LaminateRequest& request) {
  const Result<LaminateAnalysis> analysis = analyse_laminate(request.laminate);
  if (!analysis) return analysis.refusal();
  if (const auto* load = std::get_if<LoadMode>(&request.mode)) {
    return load_output(request, *load, *analysis);
  }
  switch (request.format) {
    case OutputFormat::kCsv:
      return abd_csv(request, *analysis);
    case OutputFormat::kJson:
      return abd_json(request, *analysis);
    case OutputFormat::kText:
      break;
  }
  return abd_text(request, *analysis);
}

}  // namespace plyrupt
