/*
 * Prints the table of known materials as aligned text, CSV or JSON. The text form numbers the
 * publications and lists them below the table, while CSV and JSON share one list of number
 * columns, so their names, order and values agree.
 */
#include "calc/material_list.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/table_output.h"
#include "formats/double_text.h"
#include "formats/envelope_csv.h"
#include "formats/materials.h"

namespace plyrupt {

namespace {

std::string material_list_text() {
  // The publications in the order the table first names them.
  std::vector<std::string_view> sources;
  // Runs parallel to `sources`: the mark at index i belongs to the publication at i. Materials
  // citing A, B and A give two marks, "[1]" and "[2]", and the third row shows "[1]" again.
  std::vector<std::string> source_marks;
  const std::span<const Material> materials = all_materials();
  for (const Material& material : materials) {
    if (std::find(sources.begin(), sources.end(), material.source) == sources.end()) {
      sources.push_back(material.source);
      // "[1]", "[2]", ...: appended, as g++ 12 warns (-Wrestrict) about a
      // literal put before a temporary string.
      std::string mark = "[";
      mark.append(std::to_string(sources.size())).append("]");
      source_marks.push_back(std::move(mark));
    }
  }

  ResultTable table;
  table.heading = {"Published lamina strengths in MPa, for --material NAME"};
  table.columns = {{"name", true},     {"ply", true},      {"SIG11(+)", true}, {"SIG11(-)", true},
                   {"SIG22(+)", true}, {"SIG22(-)", true}, {"TAU12", true},    {"source", true}};
  for (const Material& material : materials) {
    // The search cannot fail, because the first loop has entered the source of each of these
    // materials. The marks are also complete by now, so no later growth of the vector can upset
    // the views handed to the cells.
    const std::size_t source = static_cast<std::size_t>(
        std::find(sources.begin(), sources.end(), material.source) - sources.begin());
    // The text table reads material.strengths, whereas CSV and JSON read the strengths inside
    // material.ply.
    const StrengthSet& s = material.strengths;
    table.rows.push_back({Cell{material.name}, Cell{material.kind}, s.sig11_plus, s.sig11_minus,
                          s.sig22_plus, s.sig22_minus, s.tau12,
                          Cell{std::string_view(source_marks[source])}});
  }

  std::string text = table_text(table) + "\n";
  for (std::size_t i = 0; i < sources.size(); ++i) {
    text += source_marks[i] + " " + std::string(sources[i]) + "\n";
  }
  return text;
}

// The number columns of CSV and JSON, in their order.
struct NumberColumn {
  // Each column sets exactly one of the two member pointers and leaves the other null: `value` for
  // a member of the ply itself, `strength` for one in its nested strengths.
  std::string_view name;
  double PlyMaterial::*value;
  double PlyStrengths::*strength;
};
// A new entry appears in the CSV header, the CSV rows and the JSON objects alike, as all three
// loop over this array.
constexpr NumberColumn kNumberColumns[] = {
    {"sig11_plus", nullptr, &PlyStrengths::sig11_plus},
    {"sig11_minus", nullptr, &PlyStrengths::sig11_minus},
    {"sig22_plus", nullptr, &PlyStrengths::sig22_plus},
    {"sig22_minus", nullptr, &PlyStrengths::sig22_minus},
    {"tau12", nullptr, &PlyStrengths::tau12},
    {"e1", &PlyMaterial::e1, nullptr},
    {"e2", &PlyMaterial::e2, nullptr},
    {"g12", &PlyMaterial::g12, nullptr},
    {"nu12", &PlyMaterial::nu12, nullptr},
    {"alpha1", &PlyMaterial::alpha1, nullptr},
    {"alpha2", &PlyMaterial::alpha2, nullptr},
    {"beta1", &PlyMaterial::beta1, nullptr},
    {"beta2", &PlyMaterial::beta2, nullptr},
};

// A null `value` sends the read to `strength`, which is used without a test, so an entry must not
// leave both null.
double column_value(const NumberColumn& column, const PlyMaterial& ply) {
  return column.value != nullptr ? ply.*column.value : ply.strengths.*column.strength;
}

std::string material_list_csv() {
  std::string text = "name,kind";
  for (const NumberColumn& column : kNumberColumns) text += "," + std::string(column.name);
  text += ",source\n";
  for (const Material& material : all_materials()) {
    // The text fields go through csv_field, while the numbers are joined as they are. The order of
    // name, kind, numbers and source must match the header built above.
    text += csv_field(material.name) + "," + csv_field(material.kind);
    for (const NumberColumn& column : kNumberColumns) {
      text += "," + shortest_double_text(column_value(column, material.ply));
    }
    text += "," + csv_field(material.source) + "\n";
  }
  return text;
}

std::string material_list_json() {
  std::string text = "{\"materials\":[";
  // Puts a comma before each object but the first, so an empty table would still give a valid
  // empty list. Inside an object no such flag is needed, since the name always comes first.
  bool first = true;
  for (const Material& material : all_materials()) {
    if (!first) text += ",";
    first = false;
    text += "{\"name\":" + json_string(material.name) + ",\"kind\":" + json_string(material.kind);
    for (const NumberColumn& column : kNumberColumns) {
      text += "," + json_string(column.name) + ":" +
              shortest_double_text(column_value(column, material.ply));
    }
    text += ",\"source\":" + json_string(material.source) + "}";
  }
  return text + "]}\n";
}

}  // namespace

std::string material_list(OutputFormat format) {
  switch (format) {
    case OutputFormat::kCsv:
      return material_list_csv();
    case OutputFormat::kJson:
      return material_list_json();
    case OutputFormat::kText:
      break;
  }
  return material_list_text();
}

}  // namespace plyrupt
