// The ply table: the plies of a laminate as CSV, what plyrupt-calc reads
// with --plies FILE. A header line names the columns `angle` (degrees),
// `thickness` and `material` (a name of the material table), each once, in
// any order; then one record per ply, the first ply (the bottom one, at
// z = -h/2) first. Records follow RFC 4180 on one line each, ending in LF or
// CR LF; empty lines are skipped.
#pragma once

#include <array>
#include <string_view>

namespace plyrupt {

inline constexpr std::array<std::string_view, 3> kPlyTableColumns = {"angle", "thickness",
                                                                     "material"};

// Where each column's value stands in a PlyTableRecord.
enum PlyTableColumn : std::size_t {
  kPlyAngle,
  kPlyThickness,
  kPlyMaterial,
};

}  // namespace plyrupt
