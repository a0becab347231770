/*
 * Renders one laminate analysis as a string in the format the request names; nothing here writes
 * to a stream. abd_output picks one of three writers, which share the helpers for the constants
 * and the expansion, so names and order agree in every format. The plies are read from the
 * request's laminate but the thickness for the flexural constants from the analysis's own, so the
 * caller must pass the analysis of that same laminate.
 */
#include "calc/abd_output.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/table_output.h"
#include "formats/double_text.h"
#include "formats/laminate_cells.h"

namespace plyrupt {
namespace {

using NamedValue = std::pair<std::string_view, double>;
using NamedVector = std::pair<std::string_view, Vector3>;

// The in-plane and the flexural constants, in the order every format
// writes them.
std::array<NamedValue, 5> in_plane_constants(const EngineeringConstants& c) {
  // The names are views of string literals, so they stay valid after the array is copied or
  // returned.
  return {{{"ex", c.ex}, {"ey", c.ey}, {"gxy", c.gxy}, {"nuxy", c.nuxy}, {"nuyx", c.nuyx}}};
}
// Unlike the in-plane constants, which the analysis already holds, these are worked out from the
// compliance and the total thickness at each call.
std::array<NamedValue, 5> flexural_constants_of(const LaminateAnalysis& analysis) {
  const FlexuralConstants f =
      flexural_constants(analysis.compliance, analysis.laminate.thickness());
  return {
      {{"efx", f.efx}, {"efy", f.efy}, {"gfxy", f.gfxy}, {"nufxy", f.nufxy}, {"nufyx", f.nufyx}}};
}

// alpha and beta: the free laminate's mid-plane strain and curvature per
// unit temperature and moisture change.
std::array<NamedVector, 4> expansion_of(const LaminateAnalysis& analysis) {
  const LaminateExpansion e = laminate_expansion(analysis);
  return {{{"alpha", e.thermal.strain},
           {"alpha_curvature", e.thermal.curvature},
           {"beta", e.moisture.strain},
           {"beta_curvature", e.moisture.curvature}}};
}

// Width of the names of the expansion's rows in the text table.
constexpr std::size_t kExpansionLabel = 17;

std::string constants_text(std::string_view title, std::span<const NamedValue> constants) {
  std::string text = "\n" + std::string(title) + "\n";
  for (const auto& [name, value] : constants) {
    std::string label = "  " + std::string(name);
    // Pads the label to a fixed width so that the values line up; resize would cut a longer name.
    label.resize(kLabelColumn + 2, ' ');
    text += label + table_double_text(value) + "\n";
  }
  return text;
}

std::string abd_text(const LaminateRequest& request, const LaminateAnalysis& analysis) {
  const Laminate& laminate = request.laminate;
  std::string text = text_heading(request) + "\nPlies\n" + padded("ply", kLabelColumn) +
                     padded("angle", kTextColumn) + padded("thickness", kTextColumn) +
                     padded("z_bottom", kTextColumn) + padded("z_top", kTextColumn) + "\n";
  for (std::size_t k = 0; k < laminate.ply_count(); ++k) {
    // Plies are numbered from 1 in the output, so k = 0 is shown as ply 1. No line end is added
    // after text_row here, unlike after table_double_text in constants_text.
    text += padded(std::to_string(k + 1), kLabelColumn) + text_row(ply_values(laminate, k));
  }
  text += "\nABD: N = A eps0 + B kappa, M = B eps0 + D kappa\n";
  // The first three rows give N and the last three M; in each, the first three columns multiply
  // eps0 and the last three kappa.
  for (const Vector6& row : analysis.stiffness.abd()) text += text_row(row);
  text += "\nCompliance: the inverse of ABD\n";
  for (const Vector6& row : analysis.compliance) text += text_row(row);
  text += constants_text("In-plane engineering constants", in_plane_constants(analysis.constants));
  text += constants_text("Flexural engineering constants", flexural_constants_of(analysis));
  text += "\nFree expansion: mid-plane strain and curvature per unit dT (alpha) and dC (beta)\n" +
          std::string(kExpansionLabel, ' ') + text_word("x") + text_word("y") + text_word("xy") +
          "\n";
  for (const auto& [name, values] : expansion_of(analysis)) {
    std::string label = "  " + std::string(name);
    // The longest name, alpha_curvature, has 15 letters and signs; with its indent of two it fills
    // the 17 places exactly. A longer name would be cut unless kExpansionLabel grew with it.
    label.resize(kExpansionLabel, ' ');
    text += label + text_row(values);
  }
  return text;
}

std::string abd_csv(const LaminateRequest& request, const LaminateAnalysis& analysis) {
  const Laminate& laminate = request.laminate;
  std::string text = "quantity,row,column,value\n";
  // Paired by position with the four values of ply_values, so the two orders must change together.
  constexpr std::string_view kPlyQuantities[] = {"angle", "thickness", "z_bottom", "z_top"};
  for (std::size_t k = 0; k < laminate.ply_count(); ++k) {
    const std::array<double, 4> values = ply_values(laminate, k);
    for (std::size_t i = 0; i < values.size(); ++i) {
      // The doubled comma leaves the column field empty: for the first ply and i = 2 the line
      // starts "z_bottom,1,,".
      text += std::string(kPlyQuantities[i]) + "," + std::to_string(k + 1) + ",," +
              shortest_double_text(values[i]) + "\n";
    }
  }
  const std::pair<std::string_view, Matrix6> matrices[] = {{"abd", analysis.stiffness.abd()},
                                                           {"compliance", analysis.compliance}};
  for (const auto& [name, matrix] : matrices) {
    for (std::size_t row = 0; row < matrix.size(); ++row) {
      for (std::size_t column = 0; column < matrix[row].size(); ++column) {
        // Row and column count from 1, so abd[0][3], the first term of B, starts its line with
        // "abd,1,4,".
        text += std::string(name) + "," + std::to_string(row + 1) + "," +
                std::to_string(column + 1) + "," + shortest_double_text(matrix[row][column]) + "\n";
      }
    }
  }
  // Both helpers return the same array type, which lets one braced list hold them and one loop
  // write the ten constants.
  for (const auto& constants :
       {in_plane_constants(analysis.constants), flexural_constants_of(analysis)}) {
    for (const auto& [name, value] : constants) {
      // Three commas leave row and column empty, which keeps four fields on the line.
      text += std::string(name) + ",,," + shortest_double_text(value) + "\n";
    }
  }
  for (const auto& [name, values] : expansion_of(analysis)) {
    for (std::size_t row = 0; row < values.size(); ++row) {
      text += std::string(name) + "," + std::to_string(row + 1) + ",," +
              shortest_double_text(values[row]) + "\n";
    }
  }
  return text;
}

std::string json_object(std::span<const NamedValue> values) {
  std::string text = "{";
  for (const auto& [name, value] : values) {
    // A text longer than the opening brace already has a member, so a comma is due. An empty span
    // gives "{}".
    if (text.size() > 1) text += ",";
    text += json_string(name) + ":" + json_number(value);
  }
  return text + "}";
}

std::string abd_json(const LaminateRequest& request, const LaminateAnalysis& analysis) {
  std::string text = "{\"layup\":" + json_string(request.layup) +
                     ",\"thickness\":" + json_number(request.laminate.thickness()) + ",\"plies\":[";
  for (std::size_t k = 0; k < request.laminate.ply_count(); ++k) {
    if (k > 0) text += ",";
    // json_ply_opening leaves the ply's object open; the brace that closes it is added here.
    text += json_ply_opening(request, k) + "}";
  }
  text += "],\"abd\":" + json_matrix(analysis.stiffness.abd()) +
          ",\"compliance\":" + json_matrix(analysis.compliance) +
          ",\"engineering_constants\":" + json_object(in_plane_constants(analysis.constants)) +
          ",\"flexural_constants\":" + json_object(flexural_constants_of(analysis)) +
          ",\"expansion\":{";
  // A flag is needed because `text` already holds the earlier members, so its length, as tested in
  // json_object, could not tell the first entry.
  bool first = true;
  for (const auto& [name, values] : expansion_of(analysis)) {
    if (!first) text += ",";
    first = false;
    text += json_string(name) + ":" + json_numbers(values);
  }
  // The first brace closes "expansion", the second the whole object.
  return text + "}}\n";
}

}  // namespace

std::string abd_output(const LaminateRequest& request, const LaminateAnalysis& analysis) {
  switch (request.format) {
    case OutputFormat::kCsv:
      return abd_csv(request, analysis);
    case OutputFormat::kJson:
      return abd_json(request, analysis);
    // Text leaves the switch for the return below, so the function returns a string on every path,
    // and with no default a compiler can warn about a format that lacks a case.
    case OutputFormat::kText:
      break;
  }
  return abd_text(request, analysis);
}

}  // namespace plyrupt
