// Tsai-Wu by the closed forms of the five load patterns: the failure pair of
// a load at a fibre angle, as the two roots of the criterion's quadratic in
// the load factor, its coefficients written out in the powers of c and s
// (angle_powers.h), the load's ratios and the strength coefficients
// (wu_coefficients.h).
//
// The brackets are the rounding order. Each operation is rounded to single
// precision in the order the brackets give, and that order is what gives the
// envelope files, the single-angle reports and every other printed result
// the bits, and so the digits, they have. A grouping that is equal in exact
// arithmetic (another order of a sum, a product taken apart, a coefficient
// factored out) rounds differently: it changes the last bits, and with them
// can change a printed digit. Keep every bracket as it is.
#include <cmath>

#include "criteria/angle_powers.h"
#include "criteria/load_access.h"
#include "criteria/wu_coefficients.h"

namespace plyrupt {

namespace {

// Uniaxial load along x (c and s as given) or along y (c and s exchanged):
// a·λ² + b·λ = 1 with b = F1·c² + F2·s², formed inside the roots.
FailurePair uniaxial_pair(const WuCoefficients& f, float c2, float s2, float c4, float s4,
                          float cs2) {
  const float d = ((f.f1 * f.f1 + 4.0f * f.f11) * c4 + (f.f2 * f.f2 + 4.0f * f.f22) * s4) +
                  ((8.0f * f.f12 + (2.0f * f.f1) * f.f2) + 4.0f * f.f66) * cs2;
  const float root_d = std::sqrt(d);
  const float a = (f.f11 * c4 + f.f22 * s4) + (2.0f * f.f12 + f.f66) * cs2;
  const float positive = ((root_d - c2 * f.f1) - s2 * f.f2) / (2.0f * a);
  const float negative = ((c2 * f.f1 + root_d) + s2 * f.f2) / (2.0f * a);
  return FailurePair{positive, negative};
}

// Pure shear: half the linear coefficient and a quarter of the discriminant.
FailurePair shear_pair(const WuCoefficients& f, const AnglePowers& p) {
  const float d3 =
      (((((4.0f * (f.f11 + f.f22) + f.f2 * f.f2) + f.f1 * f.f1) - (2.0f * f.f1) * f.f2) -
        2.0f * (4.0f * f.f12 + f.f66)) *
       p.cs2) +
      (p.c4 + p.s4) * f.f66;
  const float root_d = std::sqrt(d3);
  const float a =
      (2.0f * ((2.0f * (f.f11 + f.f22) - f.f66) - 4.0f * f.f12)) * p.cs2 + (p.c4 + p.s4) * f.f66;
  const float half_b = (f.f2 - f.f1) * (p.c * p.s);
  const float root_plus = (half_b + root_d) / a;
  const float root_minus = (half_b - root_d) / a;
  return FailurePair{std::fabs(root_plus), std::fabs(root_minus)};
}

// The two roots of a·λ² + b·λ = 1 from the discriminant D = b² + 4·a.
FailurePair roots_pair(float d, float a, float b) {
  const float root_d = std::sqrt(d);
  const float root_plus = (root_d - b) / (2.0f * a);
  const float root_minus = -(b + root_d) / (2.0f * a);
  return FailurePair{std::fabs(root_plus), std::fabs(root_minus)};
}

// Biaxial (1, k, 0).
FailurePair biaxial_pair(const WuCoefficients& f, const AnglePowers& p, float k) {
  const float k_sq = k * k;
  const float f1_sq = f.f1 * f.f1;
  const float f2_sq = f.f2 * f.f2;

  const float d_s4 =
      p.s4 *
      (((((8.0f * f.f12) * k + 4.0f * f.f22) + f2_sq) + ((2.0f * f.f1) * f.f2) * k + f1_sq * k_sq) +
       (4.0f * f.f11) * k_sq);
  const float d_c4 =
      p.c4 *
      (((((8.0f * f.f12) * k + 4.0f * f.f11) + f1_sq) + ((2.0f * f.f1) * f.f2) * k + f2_sq * k_sq) +
       (4.0f * f.f22) * k_sq);
  const float d_cs2 =
      p.cs2 *
      ((((((((8.0f * f.f12) * k_sq + 8.0f * f.f12) + 4.0f * f.f66) + (4.0f * f.f66) * k_sq) +
          (8.0f * (f.f11 + f.f22)) * k) +
         (2.0f * f.f1) * f.f2) +
        ((2.0f * f.f1) * f.f2) * k_sq + (2.0f * k) * (f1_sq + f2_sq)) -
       (8.0f * f.f66) * k);
  const float d = (d_s4 + d_c4) + d_cs2;

  const float a =
      (p.cs2 * (((((2.0f * (f.f11 + f.f22)) * k + f.f66 * k_sq) - (2.0f * f.f66) * k) + f.f66) +
                (2.0f * f.f12) * (k_sq + 1.0f)) +
       ((f.f11 * k_sq + f.f22) + (2.0f * f.f12) * k) * p.s4) +
      ((f.f22 * k_sq + f.f11) + (2.0f * f.f12) * k) * p.c4;
  const float b = (f.f1 * k + f.f2) * (p.s * p.s) + (f.f2 * k + f.f1) * (p.c * p.c);
  return roots_pair(d, a, b);
}

// General plane stress (1, k1, k2).
FailurePair general_pair(const WuCoefficients& f, const AnglePowers& p, float k1, float k2) {
  const float k1_sq = k1 * k1;
  const float k2_sq = k2 * k2;
  const float f1_sq = f.f1 * f.f1;
  const float f2_sq = f.f2 * f.f2;
  const float f1f2 = (2.0f * f.f1) * f.f2;       // 2·F1·F2
  const float four_f1f2 = (4.0f * f.f1) * f.f2;  // 4·F1·F2

  const float d_p =
      (((((4.0f * f.f22 + (8.0f * f.f12) * k1) + (4.0f * f.f66) * k2_sq) + f2_sq) + f1f2 * k1) +
       f1_sq * k1_sq) +
      (4.0f * f.f11) * k1_sq;
  const float d_q =
      (((((4.0f * f.f11 + (8.0f * f.f12) * k1) + (4.0f * f.f66) * k2_sq) + f1_sq) + f1f2 * k1) +
       f2_sq * k1_sq) +
      (4.0f * f.f22) * k1_sq;
  const float d_u =
      ((((((((((16.0f * f.f12) * k2 + (8.0f * f.f66) * k2) + ((16.0f * f.f11) * k1) * k2) +
             four_f1f2 * k2) -
            (4.0f * f2_sq) * k2) +
           ((4.0f * f1_sq) * k1) * k2) -
          (four_f1f2 * k1) * k2) -
         (16.0f * f.f22) * k2) -
        ((8.0f * f.f66) * k1) * k2) -
       ((16.0f * f.f12) * k1) * k2);
  const float d_v =
      ((((((((((16.0f * f.f12) * k2 + (8.0f * f.f66) * k2) + ((16.0f * f.f22) * k1) * k2) +
             four_f1f2 * k2) -
            (4.0f * f1_sq) * k2) +
           ((4.0f * f2_sq) * k1) * k2) -
          (four_f1f2 * k1) * k2) -
         (16.0f * f.f11) * k2) -
        ((8.0f * f.f66) * k1) * k2) -
       ((16.0f * f.f12) * k1) * k2);
  const float d_w =
      ((((((((((((((((8.0f * f.f22) * k1 + 8.0f * f.f12) + 4.0f * f.f66) + (8.0f * f.f12) * k1_sq) +
                  (4.0f * f.f66) * k1_sq) +
                 (16.0f * (f.f11 + f.f22)) * k2_sq) +
                (8.0f * f.f11) * k1) +
               (4.0f * f2_sq) * k2_sq) +
              (2.0f * f2_sq) * k1) +
             f1f2) +
            (2.0f * f1_sq) * k1) +
           (4.0f * f1_sq) * k2_sq) +
          f1f2 * k1_sq) -
         ((8.0f * f.f1) * f.f2) * k2_sq) -
        (8.0f * f.f66) * (k2_sq + k1)) -
       (32.0f * f.f12) * k2_sq);
  const float d = (((p.s4 * d_p + p.c4 * d_q) + p.s3c * d_u) - p.c3s * d_v) + p.cs2 * d_w;

  const float a_cs2 =
      ((((((((((2.0f * f.f22) * k1 + 2.0f * f.f12) + (2.0f * f.f12) * k1_sq) + f.f66 * k1_sq) +
            (2.0f * f.f11) * k1) +
           (4.0f * (f.f11 + f.f22)) * k2_sq) -
          (2.0f * f.f66) * k1) -
         (2.0f * f.f66) * k2_sq) -
        (8.0f * f.f12) * k2_sq) +
       f.f66);
  const float a_s3c = (((((4.0f * f.f12) * k2 + (2.0f * f.f66) * k2) + ((4.0f * f.f11) * k1) * k2) -
                        (4.0f * f.f22) * k2) -
                       ((2.0f * f.f66) * k1) * k2) -
                      ((4.0f * f.f12) * k1) * k2;
  const float a_s4 = (((2.0f * f.f12) * k1 + f.f11 * k1_sq) + f.f66 * k2_sq) + f.f22;
  const float a_c4 = (((2.0f * f.f12) * k1 + f.f22 * k1_sq) + f.f66 * k2_sq) + f.f11;
  const float a_c3s = (((((4.0f * f.f12) * k2 + (2.0f * f.f66) * k2) + ((4.0f * f.f22) * k1) * k2) -
                        (4.0f * f.f11) * k2) -
                       ((2.0f * f.f66) * k1) * k2) -
                      ((4.0f * f.f12) * k1) * k2;
  const float a = (((p.cs2 * a_cs2 + p.s3c * a_s3c) + p.s4 * a_s4) + p.c4 * a_c4) - p.c3s * a_c3s;

  const float b = (f.f1 - f.f2) * (((2.0f * p.c) * p.s) * k2) +
                  ((f.f1 * k1 + f.f2) * (p.s * p.s) + (f.f2 * k1 + f.f1) * (p.c * p.c));
  return roots_pair(d, a, b);
}

}  // namespace

FailurePair tsai_wu(float theta_radians, const Load& load, const StrengthSet& strengths) noexcept {
  using Pattern = LoadAccess::Pattern;
  const WuCoefficients f = wu_coefficients(strengths);
  const AnglePowers p = angle_powers(theta_radians);
  const StressState direction = load.direction();
  // The closed forms read the load only for its ratios: SIGxx is 1 under the
  // biaxial and plane patterns.
  switch (LoadAccess::pattern(load)) {
    case Pattern::kUniaxialX:
      return uniaxial_pair(f, p.c2, p.s2, p.c4, p.s4, p.cs2);
    case Pattern::kUniaxialY:
      return uniaxial_pair(f, p.s2, p.c2, p.s4, p.c4, p.cs2);
    case Pattern::kShear:
      return shear_pair(f, p);
    case Pattern::kBiaxial:
      return biaxial_pair(f, p, direction.sig_yy);
    case Pattern::kPlane:
      break;
  }
  return general_pair(f, p, direction.sig_yy, direction.tau_xy);
}

}  // namespace plyrupt
