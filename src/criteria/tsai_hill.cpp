// Tsai-Hill by the closed forms of the five load patterns: the failure pair
// of a load at a fibre angle, written out in the powers of c and s
// (angle_powers.h) and the load's ratios, each sense of the load taking its
// strengths by the signs of its own fibre-axis stresses.
//
// The brackets are the rounding order. Each operation is rounded to single
// precision in the order the brackets give, and that order is what gives the
// envelope files, the single-angle reports and every other printed result
// the bits, and so the digits, they have. A grouping that is equal in exact
// arithmetic (another order of a sum, a product taken apart) rounds
// differently: it changes the last bits, and with them can change a printed
// digit. Keep every bracket as it is.
#include <cmath>
#include <limits>

#include "criteria/angle_powers.h"
#include "criteria/fibre_stress.h"
#include "criteria/load_access.h"

namespace plyrupt {

namespace {

using Pattern = LoadAccess::Pattern;

// The longitudinal, transverse and shear terms of the biaxial and general
// loadings: SIG11² − SIG11·SIG22, SIG22² and TAU12² of the state (1, k1, k2),
// written out in c, s and the ratios. They do not depend on the sign of the
// load, so both passes share them.
struct HillTerms {
  float longitudinal;
  float transverse;
  float shear;
};

// Biaxial (1, k, 0). Each bracket is summed from left to right.
HillTerms biaxial_terms(const AnglePowers& p, float k) {
  const float sk = (p.s * p.s) * k;
  const float ksc = (k * p.s) * p.c;
  const float csk = (p.c * p.s) * k;
  const float two_k_cs2 = (2.0f * k) * p.cs2;

  HillTerms t{};
  t.longitudinal = p.c4 + ((((two_k_cs2 + sk * sk) - p.cs2) - (p.c4 + p.s4) * k) - ksc * ksc);
  t.transverse = p.c4 * (k * k) + (p.s4 + two_k_cs2);
  t.shear = p.cs2 + (csk * csk - two_k_cs2);
  return t;
}

// General plane stress (1, k1, k2).
HillTerms general_terms(const AnglePowers& p, float k1, float k2) {
  const float k2_sq = k2 * k2;
  const float ck1 = (p.c * p.c) * k1;
  const float sk1 = (p.s * p.s) * k1;

  HillTerms t{};
  t.transverse = p.s4 + (((2.0f * (2.0f * k2_sq + k1)) * p.cs2 + ck1 * ck1) -
                         (((4.0f * p.c) * p.s) * k2) * ((p.s * p.s) + ck1));

  const float fibre_shear = (((6.0f * k1 - 2.0f) * p.c) * k2) * p.s3;
  const float transverse_shear = (((6.0f - 2.0f * k1) * p.s) * k2) * p.c3;
  const float cross = (((8.0f * k2_sq + (2.0f * k1 - k1 * k1)) - 1.0f) * p.cs2);
  t.longitudinal =
      p.c4 + (sk1 * sk1 + ((fibre_shear + (transverse_shear + cross)) - (p.c4 + p.s4) * k1));

  const float h_fibre = (((2.0f * (1.0f - k1)) * p.c) * k2) * p.s3;
  const float h_transverse = (((2.0f * (k1 - 1.0f)) * p.s) * k2) * p.c3;
  const float h_cross = (((k1 * k1 + 1.0f) - 2.0f * k1) - 2.0f * k2_sq) * p.cs2;
  t.shear = (h_fibre + (h_transverse + h_cross)) + k2_sq * (p.c4 + p.s4);
  return t;
}

// One pass: the factor on `state` at failure. X and Y are chosen by the signs
// of the pass's own fibre-axis stresses (zero counts as tension); the closed
// form of the load pattern gives X²·Y²·S² times the criterion's left-hand side.
float tsai_hill_pass(SineCosine angle, const StressState& state, const StrengthSet& strengths,
                     Pattern pattern, const AnglePowers& p, const HillTerms& terms) {
  const FibreStress fibre = fibre_stress(state, angle);
  const float x = fibre.sig11 >= 0.0f ? strengths.sig11_plus : strengths.sig11_minus;
  const float y = fibre.sig22 >= 0.0f ? strengths.sig22_plus : strengths.sig22_minus;
  const float shear = strengths.tau12;

  // The criterion multiplied through by X²·Y²·S²: F = A / sqrt(radicand).
  const float coef_a = (shear * y) * x;
  const float coef_b = (x * x) * (shear * shear);
  const float coef_c = (y * y) * (shear * shear);
  const float coef_d = (x * x) * (y * y);

  float radicand = 0.0f;
  switch (pattern) {
    case Pattern::kUniaxialX:
      radicand = (coef_d - coef_c) * p.cs2 + (p.c4 * coef_c + p.s4 * coef_b);
      break;
    case Pattern::kUniaxialY:
      radicand = (coef_d - coef_c) * p.cs2 + (p.s4 * coef_c + p.c4 * coef_b);
      break;
    case Pattern::kShear:
      radicand = ((8.0f * coef_c + 4.0f * coef_b) - 2.0f * coef_d) * p.cs2 + (p.c4 + p.s4) * coef_d;
      break;
    case Pattern::kBiaxial:
      radicand = coef_d * terms.shear + (coef_c * terms.longitudinal + coef_b * terms.transverse);
      break;
    case Pattern::kPlane:
      radicand = coef_d * terms.shear + (coef_b * terms.transverse + coef_c * terms.longitudinal);
      break;
  }

  // A state with no fibre-axis stress never loads the ply: its left-hand
  // side is zero, whatever the closed form of the stress case would say.
  if (fibre.sig11 == 0.0f && fibre.sig22 == 0.0f && fibre.tau12 == 0.0f) radicand = 0.0f;

  // With positive strengths a left-hand side of zero or below means the ply
  // never reaches the failure surface along this load path (a transverse
  // strength at least twice the fibre strength of the same sign): no failure,
  // rather than the NaN of a negative root. Other strengths are not checked
  // and give what the arithmetic gives.
  if (radicand <= 0.0f && x > 0.0f && y > 0.0f && shear > 0.0f) {
    return std::numeric_limits<float>::infinity();
  }
  return coef_a / std::sqrt(radicand);
}

}  // namespace

FailurePair tsai_hill(float theta_radians, const Load& load,
                      const StrengthSet& strengths) noexcept {
  const Pattern pattern = LoadAccess::pattern(load);
  const StressState direction = load.direction();
  const SineCosine angle = sine_cosine(theta_radians);
  const AnglePowers p = angle_powers(angle);
  // The ratios are the second and third components of the load; the
  // reversed pass keeps them with their signs.
  HillTerms terms{};
  if (pattern == Pattern::kBiaxial) {
    terms = biaxial_terms(p, direction.sig_yy);
  } else if (pattern == Pattern::kPlane) {
    terms = general_terms(p, direction.sig_yy, direction.tau_xy);
  }

  const float positive = tsai_hill_pass(angle, direction, strengths, pattern, p, terms);
  const float negative = tsai_hill_pass(angle, reversed(direction), strengths, pattern, p, terms);
  return FailurePair{positive, negative};
}

}  // namespace plyrupt
