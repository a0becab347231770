// A laminate's response to a load: the mid-plane strains and curvatures, and
// the strains and stresses through each ply.
#include <cstddef>

#include "laminate/material_axes.h"
#include "plyrupt/laminate.h"

namespace plyrupt {
namespace {

// The order is that of the faces array in a ply's response, which the loop in laminate_response()
// fills by the same index.
constexpr PlyFace kFaces[] = {PlyFace::kBottom, PlyFace::kMiddle, PlyFace::kTop};

// load + dT·thermal + dC·moisture, component by component.
Vector3 with_free_strain_loads(const Vector3& load, const Vector3& thermal, const Vector3& moisture,
                               double delta_t, double delta_c) {
  Vector3 result{};
  for (std::size_t i = 0; i < 3; ++i) {
    result[i] = load[i] + (delta_t * thermal[i] + delta_c * moisture[i]);
  }
  return result;
}

}  // namespace

// The free strains enter as extra resultants on top of the applied ones, so one product with the
// compliance gives the deformation from load, temperature and moisture together.
MidplaneResponse midplane_response(const LaminateAnalysis& analysis, const LaminateLoad& load) {
  const LaminateStiffness& s = analysis.stiffness;
  const Vector3 forces = with_free_strain_loads({load.nx, load.ny, load.nxy}, s.thermal_forces,
                                                s.moisture_forces, load.delta_t, load.delta_c);
  const Vector3 moments = with_free_strain_loads({load.mx, load.my, load.mxy}, s.thermal_moments,
                                                 s.moisture_moments, load.delta_t, load.delta_c);
  // Forces come first and moments second, the block order of LaminateStiffness::abd(); the result
  // splits the same way, 0 to 2 into strains and 3 to 5 into curvatures.
  const Vector6 resultants = {forces[0], forces[1], forces[2], moments[0], moments[1], moments[2]};
  Vector6 deformation{};
  for (std::size_t i = 0; i < 6; ++i) {
    double sum = 0.0;
    for (std::size_t j = 0; j < 6; ++j) sum += analysis.compliance[i][j] * resultants[j];
    // Adding +0.0 turns a sum of -0 into 0 and changes no other value.
    deformation[i] = sum + 0.0;
  }
  return {{deformation[0], deformation[1], deformation[2]},
          {deformation[3], deformation[4], deformation[5]}};
}

LaminateResponse laminate_response(const LaminateAnalysis& analysis, const LaminateLoad& load) {
  const Laminate& laminate = analysis.laminate;
  LaminateResponse response{midplane_response(analysis, load), {}};
  // These references point into the response itself; they stay valid while its plies are appended,
  // since only that vector grows.
  const Vector3& e0 = response.midplane.strain;
  const Vector3& kappa = response.midplane.curvature;
  response.plies.reserve(laminate.ply_count());
  for (std::size_t k = 0; k < laminate.ply_count(); ++k) {
    const Ply& ply = laminate.plies()[k];
    const PlyMaterial& material = ply.material;
    const SineCosineDegrees angle = sine_cosine_degrees(ply.angle_degrees);
    const Matrix3& q_bar = analysis.stiffness.ply_stiffness[k];
    const Matrix3 q = reduced_stiffness(material);
    const Vector3 thermal = thermal_expansion_xy(material, ply.angle_degrees);
    const Vector3 moisture = moisture_swelling_xy(material, ply.angle_degrees);
    // With a zero load this leaves the ply's free strain alone, in laminate axes.
    const Vector3 free_xy =
        with_free_strain_loads({0.0, 0.0, 0.0}, thermal, moisture, load.delta_t, load.delta_c);
    // The same free strain in material axes, where it has no shear part.
    const Vector3 free_12 = {material.alpha1 * load.delta_t + material.beta1 * load.delta_c,
                             material.alpha2 * load.delta_t + material.beta2 * load.delta_c, 0.0};
    PlyResponse ply_response{};
    for (std::size_t f = 0; f < 3; ++f) {
      FaceResponse& face = ply_response.faces[f];
      face.face = kFaces[f];
      face.z = laminate.z(k, kFaces[f]);
      // Strain is linear in z: a mid-plane strain of 0.001 and a curvature of 0.002 give 0 at z =
      // -0.5.
      for (std::size_t i = 0; i < 3; ++i) face.strain_xy[i] = e0[i] + face.z * kappa[i] + 0.0;
      // Only the strain beyond the free strain makes stress, so a ply strained by exactly its free
      // strain carries none.
      face.stress_xy = times(q_bar, minus(face.strain_xy, free_xy));
      face.strain_12 = strain_in_material_axes(face.strain_xy, angle);
      // Worked out from the material-axis strains, not by turning stress_xy, so the two stresses
      // may differ by rounding.
      face.stress_12 = times(q, minus(face.strain_12, free_12));
    }
    response.plies.push_back(ply_response);
  }
  return response;
}

// The response is linear in the load, so a unit change with all resultants 0 gives the strains and
// curvatures per unit of temperature or moisture.
LaminateExpansion laminate_expansion(const LaminateAnalysis& analysis) {
  LaminateLoad unit_temperature{};
  unit_temperature.delta_t = 1.0;
  LaminateLoad unit_moisture{};
  unit_moisture.delta_c = 1.0;
  return {midplane_response(analysis, unit_temperature),
          midplane_response(analysis, unit_moisture)};
}

}  // namespace plyrupt
