// A, B and D of a laminate and the resultants of a unit temperature and
// moisture change, each entry the correctly rounded sum of its terms over the
// plies. The terms are formed so that a pair of plies that cancel in exact
// arithmetic gives terms that are exact negatives: a ply at -θ has the 16 and
// 26 terms of Q-bar negated to the bit, and the mirror of a ply in a mirrored
// stack has its middle at -zm to the bit (the interfaces are mirrored). The
// exact sum then cancels them exactly, in any order of the plies.
#include <cstddef>

#include "laminate/exact_sum.h"
#include "plyrupt/laminate.h"

namespace plyrupt {
namespace {

// The weights of a ply in A, B and D: t, t·zm and t·(zm² + t²/12).
struct PlyWeights {
  double membrane;
  double coupling;
  double bending;
};

PlyWeights weights_of(const Laminate& laminate, std::size_t k) {
  const double t = laminate.plies()[k].thickness;
  const double zm = laminate.z(k, PlyFace::kMiddle);
  return {t, t * zm, t * (zm * zm + (t * t) / 12.0)};
}

// Σ_k stiffness_k[i][j]·weight_k for each entry.
Matrix3 weighted_sum(const std::vector<Matrix3>& stiffness, const std::vector<double>& weight) {
  Matrix3 sum{};
  std::vector<double> terms(stiffness.size());
  for (std::size_t i = 0; i < 3; ++i) {
    for (std::size_t j = 0; j < 3; ++j) {
      for (std::size_t k = 0; k < stiffness.size(); ++k) terms[k] = stiffness[k][i][j] * weight[k];
      sum[i][j] = exact_sum(terms);
    }
  }
  return sum;
}

// Σ_k Q-bar_k·(free_k·weight_k): every product Q-bar_k[i][j]·(free_k[j]·weight_k)
// a term of one exact sum per component i.
Vector3 free_strain_resultant(const std::vector<Matrix3>& stiffness,
                              const std::vector<Vector3>& free, const std::vector<double>& weight) {
  Vector3 sum{};
  std::vector<double> terms;
  terms.reserve(3 * stiffness.size());
  for (std::size_t i = 0; i < 3; ++i) {
    terms.clear();
    for (std::size_t k = 0; k < stiffness.size(); ++k) {
      for (std::size_t j = 0; j < 3; ++j)
        terms.push_back(stiffness[k][i][j] * (free[k][j] * weight[k]));
    }
    sum[i] = exact_sum(terms);
  }
  return sum;
}

}  // namespace

Matrix6 LaminateStiffness::abd() const {
  Matrix6 abd{};
  for (std::size_t i = 0; i < 3; ++i) {
    for (std::size_t j = 0; j < 3; ++j) {
      abd[i][j] = a[i][j];
      abd[i][j + 3] = b[i][j];
      abd[i + 3][j] = b[i][j];
      abd[i + 3][j + 3] = d[i][j];
    }
  }
  return abd;
}

LaminateStiffness laminate_stiffness(const Laminate& laminate) {
  const std::size_t n = laminate.ply_count();
  LaminateStiffness result;
  result.ply_stiffness.reserve(n);
  std::vector<double> membrane(n);
  std::vector<double> coupling(n);
  std::vector<double> bending(n);
  std::vector<Vector3> thermal(n);
  std::vector<Vector3> moisture(n);
  for (std::size_t k = 0; k < n; ++k) {
    const Ply& ply = laminate.plies()[k];
    result.ply_stiffness.push_back(transformed_stiffness(ply.material, ply.angle_degrees));
    const PlyWeights w = weights_of(laminate, k);
    membrane[k] = w.membrane;
    coupling[k] = w.coupling;
    bending[k] = w.bending;
    thermal[k] = thermal_expansion_xy(ply.material, ply.angle_degrees);
    moisture[k] = moisture_swelling_xy(ply.material, ply.angle_degrees);
  }
  result.a = weighted_sum(result.ply_stiffness, membrane);
  result.b = weighted_sum(result.ply_stiffness, coupling);
  result.d = weighted_sum(result.ply_stiffness, bending);
  result.thermal_forces = free_strain_resultant(result.ply_stiffness, thermal, membrane);
  result.thermal_moments = free_strain_resultant(result.ply_stiffness, thermal, coupling);
  result.moisture_forces = free_strain_resultant(result.ply_stiffness, moisture, membrane);
  result.moisture_moments = free_strain_resultant(result.ply_stiffness, moisture, coupling);
  return result;
}

}  // namespace plyrupt
