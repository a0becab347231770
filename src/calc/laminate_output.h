// plyrupt-calc's laminate modes written out: the analysis of the laminate
// (--abd), its response to a load and failure under it (--load), and
// failure envelopes (--laminate-envelope), as a text table, CSV or JSON, and
// the faces' stresses through the thickness as CSV for plotting.
//
// --abd is written by calc/abd_output.h.
//
// --load CSV is blocks parted by an empty line. First one row per ply face
// and criterion (each face, then one row per criterion in --criterion
// order): `ply,angle,face,z,ex,ey,gxy,sx,sy,sxy,e1,e2,g12,s1,s2,s12,
// criterion,ratio,mode`. Then the first-ply failures,
// `criterion,ratio,ply,face,mode,nx,ny,nxy,mx,my,mxy` (and `margin` with
// --factor-of-safety), the load being that at failure. With --last-ply
// then the events, `criterion,stop,discount,event,level,ply,face,mode`,
// numbered from 1, each criterion's closing with an `ultimate` row. A ratio
// that never comes is `inf`, its ply, face and mode empty; JSON has null.
// --through-thickness keeps `ply,angle,face,z,sx,sy,sxy,s1,s2,s12`.
//
// --laminate-envelope is written by calc/laminate_envelope_output.h.
#pragma once

#include <string>

#include "calc/calc_request.h"
#include "plyrupt/result.h"

namespace plyrupt {

// The output of the request, or why the laminate cannot be analysed.
Result<std::string> laminate_output(const LaminateRequest& request);

}  // namespace plyrupt
