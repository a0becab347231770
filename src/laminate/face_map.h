// The linear maps from a load to the material-axis stresses (sigma1, sigma2,
// tau12) at one ply face: a 3×6 matrix on the six resultants and a 3-vector
// each for a unit temperature and a unit moisture change (the laminate free
// to deform, the ply's own free strain taken off). Worked out once per
// analysis, they turn the stresses of any number of load cases into a few
// products each, and every ratio of a face, for one case or many, comes from
// the same arithmetic: the per-face stresses below.
#pragma once

#include <array>
#include <cstddef>

#include "criteria/fibre_stress.h"
#include "plyrupt/laminate.h"

namespace plyrupt {

using FaceMap = FaceStressMap;

// The map of ply `ply`'s `face`, worked out from the analysis's laminate,
// stiffness and compliance; analyse_laminate() keeps them all in
// face_maps.
[[nodiscard]] FaceMap face_map(const LaminateAnalysis& analysis, std::size_t ply, PlyFace face);

// Ply `ply`'s `face` map as the analysis keeps it.
inline const FaceMap& kept_face_map(const LaminateAnalysis& analysis, std::size_t ply,
                                    PlyFace face) {
  return analysis.face_maps[3 * ply + static_cast<std::size_t>(face)];
}

// The stress of the six resultants: each row summed from nx to mxy.
inline double mechanical_stress(const Vector6& row, double nx, double ny, double nxy, double mx,
                                double my, double mxy) {
  return ((((row[0] * nx + row[1] * ny) + row[2] * nxy) + row[3] * mx) + row[4] * my) +
         row[5] * mxy;
}

inline BasicFibreStress<double> mechanical_stress(const FaceMap& map, const LaminateLoad& load) {
  return {
      mechanical_stress(map.mechanical[0], load.nx, load.ny, load.nxy, load.mx, load.my, load.mxy),
      mechanical_stress(map.mechanical[1], load.nx, load.ny, load.nxy, load.mx, load.my, load.mxy),
      mechanical_stress(map.mechanical[2], load.nx, load.ny, load.nxy, load.mx, load.my, load.mxy)};
}

// The stress of the temperature and moisture change.
inline double fixed_stress(double thermal, double moisture, double delta_t, double delta_c) {
  return thermal * delta_t + moisture * delta_c;
}

inline BasicFibreStress<double> fixed_stress(const FaceMap& map, const LaminateLoad& load) {
  return {fixed_stress(map.thermal[0], map.moisture[0], load.delta_t, load.delta_c),
          fixed_stress(map.thermal[1], map.moisture[1], load.delta_t, load.delta_c),
          fixed_stress(map.thermal[2], map.moisture[2], load.delta_t, load.delta_c)};
}

}  // namespace plyrupt
