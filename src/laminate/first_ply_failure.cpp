// The strength ratios of every ply face under a load, and the laminate's
// first-ply failure: the least of them over the plies' bottom and top faces.
#include <cmath>
#include <cstddef>
#include <limits>

#include "plyrupt/laminate.h"

namespace plyrupt {
namespace {

constexpr PlyFace kFaces[] = {PlyFace::kBottom, PlyFace::kMiddle, PlyFace::kTop};

// The load's mechanical part (its resultants) and its fixed part (the
// temperature and moisture change) apart.
LaminateLoad mechanical_part(const LaminateLoad& load) {
  return {load.nx, load.ny, load.nxy, load.mx, load.my, load.mxy, 0.0, 0.0};
}
LaminateLoad fixed_part(const LaminateLoad& load) {
  LaminateLoad fixed{};
  fixed.delta_t = load.delta_t;
  fixed.delta_c = load.delta_c;
  return fixed;
}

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
  const LaminateResponse fixed = laminate_response(analysis, fixed_part(load));
  const LaminateResponse mechanical = laminate_response(analysis, mechanical_part(load));
  std::vector<PlyRatios> ratios;
  ratios.reserve(analysis.laminate.ply_count());
  for (std::size_t k = 0; k < analysis.laminate.ply_count(); ++k) {
    const PlyMaterial& material = analysis.laminate.plies()[k].material;
    PlyRatios ply{};
    for (std::size_t f = 0; f < 3; ++f) {
      ply.faces[f] = face_ratio(criterion, material, fixed.plies[k].faces[f].stress_12,
                                mechanical.plies[k].faces[f].stress_12);
    }
    ratios.push_back(ply);
  }
  return ratios;
}

FirstPlyFailure first_ply_failure(Criterion criterion, const LaminateAnalysis& analysis,
                                  const LaminateLoad& load) {
  if (!load_is_finite(load)) {
    return {std::numeric_limits<double>::quiet_NaN(), 0, std::nullopt, std::nullopt, load};
  }
  const std::vector<PlyRatios> ratios = ply_ratios(criterion, analysis, load);
  FirstPlyFailure failure{
      std::numeric_limits<double>::infinity(), 0, std::nullopt, std::nullopt, {}};
  // Plies in order, the bottom before the top: a strictly smaller ratio
  // replaces the one found, so ties stay with the first.
  for (std::size_t k = 0; k < ratios.size(); ++k) {
    for (const std::size_t f : {std::size_t{0}, std::size_t{2}}) {
      const FaceRatio& face = ratios[k].faces[f];
      if (face.ratio < failure.ratio) {
        failure.ratio = face.ratio;
        failure.ply = k + 1;
        failure.face = kFaces[f];
        failure.mode = face.mode;
      }
    }
  }
  const double r = failure.ratio;
  failure.load = {scaled(r, load.nx), scaled(r, load.ny),  scaled(r, load.nxy), scaled(r, load.mx),
                  scaled(r, load.my), scaled(r, load.mxy), load.delta_t,        load.delta_c};
  return failure;
}

double margin_of_safety(double ratio, double factor_of_safety) {
  return ratio / factor_of_safety - 1.0;
}

}  // namespace plyrupt
