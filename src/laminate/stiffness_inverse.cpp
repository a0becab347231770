// The compliance of a laminate (the inverse of its ABD matrix) and the
// in-plane engineering constants read from it.
#include <cmath>
#include <utility>

#include "laminate/face_map.h"
#include "laminate/value_text.h"
#include "plyrupt/laminate.h"

namespace plyrupt {
namespace {

Result<Matrix6> refused(std::string why) { return Refusal{std::move(why)}; }

}  // namespace

// Gauss-Jordan elimination of [K | I] to [I | K^-1], pivots on the diagonal
// in order. An ABD matrix is symmetric positive definite, so its pivots are
// positive and no row exchange is needed; a row exchange would also mix the
// force rows with the moment rows, whose units differ. An entry that is zero
// in K's pattern (B of a symmetric laminate, the 16 and 26 terms of a
// balanced or cross-ply one) gives exact zeros where the inverse has them.
Result<Matrix6> invert_stiffness(const Matrix6& stiffness) {
  constexpr std::size_t kSize = 6;
  Matrix6 k = stiffness;
  Matrix6 inverse{};
  for (std::size_t i = 0; i < kSize; ++i) inverse[i][i] = 1.0;
  for (std::size_t p = 0; p < kSize; ++p) {
    const double pivot = k[p][p];
    if (pivot == 0.0 || !std::isfinite(pivot)) {
      return refused("the stiffness matrix cannot be inverted: pivot " + std::to_string(p + 1) +
                     " of the elimination is " + value_text(pivot));
    }
    for (std::size_t j = 0; j < kSize; ++j) {
      k[p][j] /= pivot;
      inverse[p][j] /= pivot;
    }
    for (std::size_t i = 0; i < kSize; ++i) {
      if (i == p) continue;
      const double factor = k[i][p];
      if (factor == 0.0) continue;
      for (std::size_t j = 0; j < kSize; ++j) {
        k[i][j] -= factor * k[p][j];
        inverse[i][j] -= factor * inverse[p][j];
      }
    }
  }
  // The exact inverse is symmetric; the computed one may differ in the last
  // bits between (i, j) and (j, i). Both become their mean.
  for (std::size_t i = 0; i < kSize; ++i) {
    for (std::size_t j = i; j < kSize; ++j) {
      const double mean = (inverse[i][j] + inverse[j][i]) * 0.5 + 0.0;
      if (!std::isfinite(mean)) {
        return refused("the stiffness matrix cannot be inverted: the inverse's entry (" +
                       std::to_string(i + 1) + ", " + std::to_string(j + 1) + ") is " +
                       value_text(mean));
      }
      inverse[i][j] = mean;
      inverse[j][i] = mean;
    }
  }
  return inverse;
}

EngineeringConstants engineering_constants(const Matrix6& compliance, double thickness) {
  const double a11 = compliance[0][0];
  const double a22 = compliance[1][1];
  const double a12 = compliance[0][1];
  const double a66 = compliance[2][2];
  return {1.0 / (thickness * a11), 1.0 / (thickness * a22), 1.0 / (thickness * a66),
          -a12 / a11 + 0.0, -a12 / a22 + 0.0};
}

FlexuralConstants flexural_constants(const Matrix6& compliance, double thickness) {
  const double d11 = compliance[3][3];
  const double d22 = compliance[4][4];
  const double d12 = compliance[3][4];
  const double d66 = compliance[5][5];
  const double cube = thickness * thickness * thickness;
  return {12.0 / (cube * d11), 12.0 / (cube * d22), 12.0 / (cube * d66), -d12 / d11 + 0.0,
          -d12 / d22 + 0.0};
}

Result<LaminateAnalysis> analyse_laminate(const Laminate& laminate) {
  LaminateStiffness stiffness = laminate_stiffness(laminate);
  Result<Matrix6> compliance = invert_stiffness(stiffness.abd());
  if (!compliance.has_value()) return Refusal{compliance.refusal()};
  const EngineeringConstants constants = engineering_constants(*compliance, laminate.thickness());
  LaminateAnalysis analysis{laminate, std::move(stiffness), *compliance, constants, {}};
  analysis.face_maps.reserve(3 * laminate.ply_count());
  for (std::size_t k = 0; k < laminate.ply_count(); ++k) {
    for (const PlyFace face : {PlyFace::kBottom, PlyFace::kMiddle, PlyFace::kTop}) {
      analysis.face_maps.push_back(face_map(analysis, k, face));
    }
  }
  return analysis;
}

}  // namespace plyrupt
