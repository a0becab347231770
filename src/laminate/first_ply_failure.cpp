// The strength ratios of every ply face under a load, and the laminate's
// first-ply failure: the least of them over the plies' bottom and top faces.
// Both work out a face's stresses from its map (face_map.h) and its ratio by
// the code of the loops over many load cases, so the least ratio of the
// faces equals the first-ply ratio to the bit.
#include <cmath>
#include <cstddef>
#include <limits>

#include "laminate/face_failure.h"
#include "laminate/face_map.h"
#include "laminate/first_ply_cases.h"
#include "plyrupt/laminate.h"

namespace plyrupt {
namespace {

constexpr PlyFace kFaces[] = {PlyFace::kBottom, PlyFace::kMiddle, PlyFace::kTop};

// r·resultant; a resultant of 0 stays +0, also for r = +Infinity (no NaN)
// and for a negative resultant at r = 0 (no -0).
double scaled(double r, double resultant) { return resultant == 0.0 ? 0.0 : r * resultant + 0.0; }

}  // namespace

bool load_is_finite(const LaminateLoad& load) {
  for (const double v :
       {load.nx, load.ny, load.nxy, load.mx, load.my, load.mxy, load.delta_t, load.delta_c}) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

std::vector<PlyRatios> ply_ratios(Criterion criterion, const LaminateAnalysis& analysis,
                                  const LaminateLoad& load) {
  std::vector<PlyRatios> ratios;
  ratios.reserve(analysis.laminate.ply_count());
  for (std::size_t k = 0; k < analysis.laminate.ply_count(); ++k) {
    const FaceStrengths strengths = face_strengths(analysis.laminate.plies()[k].material);
    PlyRatios ply{};
    for (std::size_t f = 0; f < 3; ++f) {
      const FaceMap& map = kept_face_map(analysis, k, kFaces[f]);
      ply.faces[f] =
          face_failure(criterion, strengths, fixed_stress(map, load), mechanical_stress(map, load));
    }
    ratios.push_back(ply);
  }
  return ratios;
}

FirstPlyFailure first_ply_failure(Criterion criterion, const LaminateAnalysis& analysis,
                                  const LaminateLoad& load) {
  LoadCaseFailure found{};
  first_ply_cases(first_ply_faces(criterion, analysis), {&load, 1}, {&found, 1});
  FirstPlyFailure failure{found.ratio, found.ply, found.face, found.mode, load};
  if (std::isnan(found.ratio)) return failure;
  const double r = found.ratio;
  failure.load = {scaled(r, load.nx), scaled(r, load.ny),  scaled(r, load.nxy), scaled(r, load.mx),
                  scaled(r, load.my), scaled(r, load.mxy), load.delta_t,        load.delta_c};
  return failure;
}

double margin_of_safety(double ratio, double factor_of_safety) {
  return ratio / factor_of_safety - 1.0;
}

}  // namespace plyrupt
