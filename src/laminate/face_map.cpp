// A ply face's maps from the resultants and the temperature and moisture
// change to its material-axis stresses, by the steps of the response to one
// load: the compliance's deformation, the strain at the face's z, the strain
// in the material axes, the reduced stiffness.
#include "laminate/face_map.h"

#include "laminate/material_axes.h"

namespace plyrupt {
namespace {

// The material-axis stress at `z` of a ply whose deformation (mid-plane
// strains, curvatures) is `deformation`, less its free strain `free_12`.
Vector3 stress_at(const Vector6& deformation, double z, SineCosineDegrees angle, const Matrix3& q,
                  const Vector3& free_12) {
  Vector3 strain_xy{};
  for (std::size_t i = 0; i < 3; ++i) strain_xy[i] = deformation[i] + z * deformation[3 + i] + 0.0;
  return times(q, minus(strain_in_material_axes(strain_xy, angle), free_12));
}

// The compliance times the resultants `forces` and `moments`.
Vector6 deformation_of(const Matrix6& compliance, const Vector3& forces, const Vector3& moments) {
  const Vector6 resultants = {forces[0], forces[1], forces[2], moments[0], moments[1], moments[2]};
  Vector6 deformation{};
  for (std::size_t i = 0; i < 6; ++i) {
    double sum = 0.0;
    for (std::size_t j = 0; j < 6; ++j) sum += compliance[i][j] * resultants[j];
    deformation[i] = sum + 0.0;
  }
  return deformation;
}

}  // namespace

FaceMap face_map(const LaminateAnalysis& analysis, std::size_t ply, PlyFace face) {
  const Ply& p = analysis.laminate.plies()[ply];
  const PlyMaterial& material = p.material;
  const SineCosineDegrees angle = sine_cosine_degrees(p.angle_degrees);
  const Matrix3 q = reduced_stiffness(material);
  const double z = analysis.laminate.z(ply, face);
  const Matrix6& compliance = analysis.compliance;
  FaceMap map{};
  // A unit resultant deforms the laminate by the compliance's column.
  for (std::size_t j = 0; j < 6; ++j) {
    Vector6 column{};
    for (std::size_t i = 0; i < 6; ++i) column[i] = compliance[i][j];
    const Vector3 stress = stress_at(column, z, angle, q, {0.0, 0.0, 0.0});
    for (std::size_t i = 0; i < 3; ++i) map.mechanical[i][j] = stress[i];
  }
  const LaminateStiffness& s = analysis.stiffness;
  map.thermal = stress_at(deformation_of(compliance, s.thermal_forces, s.thermal_moments), z, angle,
                          q, {material.alpha1, material.alpha2, 0.0});
  map.moisture = stress_at(deformation_of(compliance, s.moisture_forces, s.moisture_moments), z,
                           angle, q, {material.beta1, material.beta2, 0.0});
  return map;
}

}  // namespace plyrupt
