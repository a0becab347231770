// Published lamina properties that the front ends offer by name: the five
// strengths in MPa (SIG11(+), SIG11(-), SIG22(+), SIG22(-), TAU12), the
// stiffness and expansion a laminate needs, and the publication they come
// from. plyrupt-calc's --material, the page's presets and the Python
// module's materials() all read this one table.
#pragma once

#include <span>
#include <string_view>

#include "plyrupt/criteria.h"
#include "plyrupt/laminate.h"

namespace plyrupt {

struct Material {
  std::string_view name;    // the word a user types: "t300-5208"
  std::string_view kind;    // what the ply is: "carbon/epoxy"
  StrengthSet strengths;    // MPa
  std::string_view source;  // the publication, as a reference line
  // The ply for laminates, in double precision: E1, E2, G12 in MPa, nu12,
  // the same five strengths in MPa (each the double nearest to its decimal
  // value, never the float widened), alpha1 and alpha2 per degree Celsius,
  // beta1 and beta2 per unit moisture change (zero where the source gives
  // no moisture data).
  PlyMaterial ply;
};

// In the order they are listed to a user.
std::span<const Material> all_materials();

// The material of that exact name, or nullptr.
const Material* material_named(std::string_view name);

}  // namespace plyrupt
