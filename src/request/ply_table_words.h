// The plies of a laminate read from the ply table (formats/ply_table.h):
// each angle and thickness the correctly rounded double of its text, each
// material a name of the material table. Every refusal names the line (the
// header is line 1) and the column.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "plyrupt/laminate.h"
#include "plyrupt/result.h"

namespace plyrupt {

struct PlyTable {
  std::vector<Ply> plies;                   // the first ply first
  std::vector<std::string> material_names;  // each ply's material, as the table names it
};

// The plies of the table's text; refused for a header without the three
// columns or with another one, a record of another number of fields, a
// number that does not read, an unknown material, or no plies at all.
// Whether the plies make a laminate (positive thicknesses, ...) is
// make_laminate()'s to say.
Result<PlyTable> plies_from_table_text(std::string_view text);

}  // namespace plyrupt
