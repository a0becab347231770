#include "calc/material_list.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "calc/table_output.h"
#include "formats/materials.h"

namespace plyrupt {

std::string material_list_text() {
  // The publications in the order the table first names them.
  std::vector<std::string_view> sources;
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
    const std::size_t source = static_cast<std::size_t>(
        std::find(sources.begin(), sources.end(), material.source) - sources.begin());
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

}  // namespace plyrupt
