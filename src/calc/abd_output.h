// What --abd writes: the plies (number, angle, thickness, z at bottom and
// top), A, B and D as the 6×6 ABD, the compliance, the in-plane and the
// flexural engineering constants, and the free laminate's expansion per
// unit temperature and moisture change, as a text table, CSV or JSON.
//
// CSV is long form, `quantity,row,column,value`: the plies' `angle`,
// `thickness`, `z_bottom` and `z_top` (row the ply number, no column), `abd`
// and `compliance` (row and column 1 to 6), then `ex`, `ey`, `gxy`, `nuxy`,
// `nuyx` and `efx`, `efy`, `gfxy`, `nufxy`, `nufyx` (no row or column),
// then `alpha` and `beta` (the mid-plane strain x, y, xy per unit dT and
// dC, row 1 to 3) and `alpha_curvature` and `beta_curvature` (the
// curvature an unsymmetric laminate takes on, row 1 to 3).
#pragma once

#include <string>

#include "calc/calc_request.h"
#include "plyrupt/laminate.h"

namespace plyrupt {

std::string abd_output(const LaminateRequest& request, const LaminateAnalysis& analysis);

}  // namespace plyrupt
