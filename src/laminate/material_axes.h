// Strains turned from the laminate axes (x, y) into a ply's material axes
// (1, 2), engineering shear, and the product of a 3×3 stiffness with a
// strain: the steps from a laminate's deformation to a ply's stresses, shared
// by the response to one load and the per-face maps of many load cases.
#pragma once

#include <cstddef>

#include "plyrupt/laminate.h"

namespace plyrupt {

// With m the cosine and n the sine of the ply angle:
//   e1 = m²·ex + n²·ey + m·n·gxy
//   e2 = n²·ex + m²·ey - m·n·gxy
//   g12 = 2·m·n·(ey - ex) + (m² - n²)·gxy
inline Vector3 strain_in_material_axes(const Vector3& e, SineCosineDegrees angle) {
  const double m = angle.cosine;
  const double n = angle.sine;
  const double mm = m * m;
  const double nn = n * n;
  const double mn = m * n;
  return {(mm * e[0] + nn * e[1]) + mn * e[2] + 0.0, (nn * e[0] + mm * e[1]) - mn * e[2] + 0.0,
          (2.0 * mn) * (e[1] - e[0]) + (mm - nn) * e[2] + 0.0};
}

// m·v, each row summed from the left; a zero comes out as +0.
inline Vector3 times(const Matrix3& m, const Vector3& v) {
  Vector3 result{};
  for (std::size_t i = 0; i < 3; ++i) {
    result[i] = (m[i][0] * v[0] + m[i][1] * v[1]) + m[i][2] * v[2] + 0.0;
  }
  return result;
}

inline Vector3 minus(const Vector3& a, const Vector3& b) {
  return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

}  // namespace plyrupt
