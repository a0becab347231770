// plyrupt-calc's laminate modes written out: the analysis of the laminate
// (--abd) and its response to a load (--load) as a text table, CSV or JSON,
// and the faces' stresses through the thickness as CSV for plotting.
//
// --abd CSV is long form, `quantity,row,column,value`: the plies' `angle`,
// `thickness`, `z_bottom` and `z_top` (row the ply number, no column), `abd`
// and `compliance` (row and column 1 to 6), then `ex`, `ey`, `gxy`, `nuxy`,
// `nuyx` (no row or column). --load CSV is one row per ply face,
// `ply,angle,face,z,ex,ey,gxy,sx,sy,sxy,e1,e2,g12,s1,s2,s12`;
// --through-thickness keeps `ply,angle,face,z,sx,sy,sxy,s1,s2,s12`.
#pragma once

#include <string>

#include "calc/calc_request.h"
#include "plyrupt/result.h"

namespace plyrupt {

// The output of the request, or why the laminate cannot be analysed.
Result<std::string> laminate_output(const LaminateRequest& request);

}  // namespace plyrupt
