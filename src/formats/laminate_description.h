// What every laminate output describes, whichever program writes it: the
// layup as the user gave it, the material of each ply by name, the laminate
// those make, the criteria in output order, and the factor of safety and
// last-ply rule when asked for. plyrupt-calc reads it from its command line
// (calc/calc_request.h), the page from its fields.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plyrupt/criteria.h"
#include "plyrupt/laminate.h"

namespace plyrupt {

struct LaminateDescription {
  // As typed, or for a ply table the plain list of the plies' angles
  // ("0/90/0").
  std::string layup;
  bool layup_option = true;  // given as a layup, not as a ply table
  // Each ply's material: the table's name, or kTypedMaterialName.
  std::vector<std::string> ply_materials;
  Laminate laminate;
  std::vector<Criterion> criteria;         // in output order, each once
  std::optional<double> factor_of_safety;  // margins with the ratios
  std::optional<LastPlyOptions> last_ply;  // last-ply failure: its discount and stop rule
};

// How the outputs name a material given by its values.
inline constexpr std::string_view kTypedMaterialName = "custom";

}  // namespace plyrupt
