// One ply's stiffness and free strains, in its material axes and turned into
// the laminate's. Every formula is written so that the terms that change sign
// with the angle are products with the sine to an odd power: a ply at -θ gets
// those terms negated to the bit, and one at 0 or 90 degrees gets zeros.
#include "laminate/poisson_denominator.h"
#include "plyrupt/laminate.h"

namespace plyrupt {
namespace {

// Free strains (x, y, xy) of free strains (1, 2, 0): the strain
// transformation with engineering shear, gamma_xy = 2·m·n·(e1 - e2).
Vector3 turned_free_strain(double e1, double e2, double degrees) {
  const SineCosineDegrees angle = sine_cosine_degrees(degrees);
  const double m = angle.cosine;
  const double n = angle.sine;
  const double mm = m * m;
  const double nn = n * n;
  return {mm * e1 + nn * e2 + 0.0, nn * e1 + mm * e2 + 0.0, (2.0 * m) * (n * (e1 - e2)) + 0.0};
}

}  // namespace

Matrix3 reduced_stiffness(const PlyMaterial& material) {
  const double denominator = poisson_denominator(material);
  const double q11 = material.e1 / denominator;
  const double q22 = material.e2 / denominator;
  const double q12 = (material.nu12 * material.e2) / denominator + 0.0;
  return {{{q11, q12, 0.0}, {q12, q22, 0.0}, {0.0, 0.0, material.g12}}};
}

// With m = cos θ and n = sin θ:
//   Q11' = Q11·m⁴ + 2·(Q12 + 2·Q66)·m²n² + Q22·n⁴
//   Q22' = Q11·n⁴ + 2·(Q12 + 2·Q66)·m²n² + Q22·m⁴
//   Q12' = (Q11 + Q22 - 4·Q66)·m²n² + Q12·(m⁴ + n⁴)
//   Q66' = (Q11 + Q22 - 2·Q12 - 2·Q66)·m²n² + Q66·(m⁴ + n⁴)
//   Q16' = (Q11 - Q12 - 2·Q66)·m³n + (Q12 - Q22 + 2·Q66)·mn³
//   Q26' = (Q11 - Q12 - 2·Q66)·mn³ + (Q12 - Q22 + 2·Q66)·m³n
Matrix3 transformed_stiffness(const PlyMaterial& material, double degrees) {
  const Matrix3 q = reduced_stiffness(material);
  const double q11 = q[0][0];
  const double q22 = q[1][1];
  const double q12 = q[0][1];
  const double q66 = q[2][2];
  const SineCosineDegrees angle = sine_cosine_degrees(degrees);
  const double m = angle.cosine;
  const double n = angle.sine;
  const double mm = m * m;
  const double nn = n * n;
  const double m4 = mm * mm;
  const double n4 = nn * nn;
  const double mmnn = mm * nn;
  const double m3n = (mm * m) * n;  // odd in n: the sine is the last factor
  const double mn3 = m * (nn * n);

  const double q11_bar = (q11 * m4 + (2.0 * (q12 + 2.0 * q66)) * mmnn) + q22 * n4;
  const double q22_bar = (q11 * n4 + (2.0 * (q12 + 2.0 * q66)) * mmnn) + q22 * m4;
  const double q12_bar = ((q11 + q22) - 4.0 * q66) * mmnn + q12 * (m4 + n4);
  const double q66_bar = (((q11 + q22) - 2.0 * q12) - 2.0 * q66) * mmnn + q66 * (m4 + n4);
  const double first = (q11 - q12) - 2.0 * q66;
  const double second = (q12 - q22) + 2.0 * q66;
  const double q16_bar = first * m3n + second * mn3 + 0.0;
  const double q26_bar = first * mn3 + second * m3n + 0.0;
  return {{{q11_bar, q12_bar, q16_bar}, {q12_bar, q22_bar, q26_bar}, {q16_bar, q26_bar, q66_bar}}};
}

Vector3 thermal_expansion_xy(const PlyMaterial& material, double degrees) {
  return turned_free_strain(material.alpha1, material.alpha2, degrees);
}

Vector3 moisture_swelling_xy(const PlyMaterial& material, double degrees) {
  return turned_free_strain(material.beta1, material.beta2, degrees);
}

}  // namespace plyrupt
