// What --list-materials prints: the materials --material knows. The text
// table has one line a material with the kind of ply and the five strengths
// in MPa, aligned as the text table aligns them, and under the table the
// publications they come from, each numbered once and named by its number
// in the table. CSV and JSON carry the stiffness and expansion too, one row
// (one object of the list "materials") a material, with the columns
// name, kind, sig11_plus, sig11_minus, sig22_plus, sig22_minus, tau12 and
// e1, e2, g12 (MPa), nu12, alpha1, alpha2 (per degree Celsius), beta1, beta2
// (per unit moisture change) and source, the publication in full.
#pragma once

#include <string>

#include "calc/calc_request.h"

namespace plyrupt {

std::string material_list(OutputFormat format);

}  // namespace plyrupt
