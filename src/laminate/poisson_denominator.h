// 1 - nu12·nu21, the denominator of a ply's reduced stiffness, computed in
// one place so that the material check and the stiffness agree on it.
#pragma once

#include "plyrupt/laminate.h"

namespace plyrupt {

// nu21 = nu12·E2/E1 by reciprocity.
inline double poisson_denominator(const PlyMaterial& m) {
  const double nu21 = (m.nu12 * m.e2) / m.e1;
  return 1.0 - m.nu12 * nu21;
}

}  // namespace plyrupt
