/*
 * Computes in double precision the load multipliers at which a ply fails under a plane stress
 * state and under its reverse, by maximum stress, Tsai-Hill and Tsai-Wu. Each criterion first
 * turns the state to the fibre axes with rotate_d. Maximum stress and Tsai-Hill then evaluate one
 * magnitude for the turned state and again for its negation, while Tsai-Wu takes both answers from
 * one quadratic. Two further functions measure how much those sums cancel, a result near 0 meaning
 * heavy cancellation.
 */
#include "reference_criteria.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace plyrupt::test {

namespace {

double d(float value) { return static_cast<double>(value); }

double max_stress_magnitude(const FibreStressD& f, const StrengthSet& ply) {
  const double fibre = f.sig11 < 0.0 ? -f.sig11 / d(ply.sig11_minus) : f.sig11 / d(ply.sig11_plus);
  const double transverse =
      f.sig22 < 0.0 ? -f.sig22 / d(ply.sig22_minus) : f.sig22 / d(ply.sig22_plus);
  const double shear = std::fabs(f.tau12) / d(ply.tau12);
  // The largest stress-to-strength ratio governs: (1, 0.5, 0) along the fibres with strengths 1500
  // and 40 gives 0.5/40 = 0.0125, so 80.
  return 1.0 / std::max({fibre, transverse, shear});
}

struct HillSide {
  double lhs;         // the left-hand side of the criterion
  double magnitudes;  // the same terms, all taken positive
};

HillSide tsai_hill_side(const FibreStressD& f, const StrengthSet& ply) {
  const double x = d(f.sig11 >= 0.0 ? ply.sig11_plus : ply.sig11_minus);
  const double y = d(f.sig22 >= 0.0 ? ply.sig22_plus : ply.sig22_minus);
  const double s = d(ply.tau12);
  const double fibre = (f.sig11 * f.sig11) / (x * x);
  // Divided by x², so the sign of SIG11 alone picks its strength; this is the one term that can
  // lower the sum.
  const double interaction = (f.sig11 * f.sig22) / (x * x);
  const double rest = (f.sig22 * f.sig22) / (y * y) + (f.tau12 * f.tau12) / (s * s);
  return {fibre - interaction + rest, fibre + std::fabs(interaction) + rest};
}

double tsai_hill_magnitude(const FibreStressD& f, const StrengthSet& ply) {
  const double lhs = tsai_hill_side(f, ply).lhs;
  // The sum grows with the square of the load, hence the root; a zero state never fails.
  return lhs > 0.0 ? 1.0 / std::sqrt(lhs) : std::numeric_limits<double>::infinity();
}

// Coefficients of a·R² + b·R = 1, R being the load multiplier.
struct Quadratic {
  double a;
  double b;
};

Quadratic tsai_wu_quadratic(double theta, const StressState& stress, const StrengthSet& ply) {
  const double f1 = 1.0 / d(ply.sig11_plus) - 1.0 / d(ply.sig11_minus);
  const double f11 = 1.0 / (d(ply.sig11_plus) * d(ply.sig11_minus));
  const double f2 = 1.0 / d(ply.sig22_plus) - 1.0 / d(ply.sig22_minus);
  const double f22 = 1.0 / (d(ply.sig22_plus) * d(ply.sig22_minus));
  const double f66 = 1.0 / (d(ply.tau12) * d(ply.tau12));
  // This choice keeps a positive for any nonzero state with positive finite strengths, so the
  // roots have opposite signs.
  const double f12 = -0.5 * std::sqrt(f11 * f22);
  const FibreStressD f = rotate_d(theta, d(stress.sig_xx), d(stress.sig_yy), d(stress.tau_xy));
  const double a = f11 * f.sig11 * f.sig11 + f22 * f.sig22 * f.sig22 + f66 * f.tau12 * f.tau12 +
                   2.0 * f12 * f.sig11 * f.sig22;
  const double b = f1 * f.sig11 + f2 * f.sig22;
  return {a, b};
}

}  // namespace

FibreStressD rotate_d(double theta, double sig_xx, double sig_yy, double tau_xy) {
  const double c = std::cos(theta);
  const double s = std::sin(theta);
  return {c * c * sig_xx + s * s * sig_yy + 2.0 * s * c * tau_xy,
          s * s * sig_xx + c * c * sig_yy - 2.0 * s * c * tau_xy,
          -s * c * sig_xx + s * c * sig_yy + (c * c - s * s) * tau_xy};
}

FailurePairD max_stress_d(double theta, const StressState& stress, const StrengthSet& ply) {
  const FibreStressD f = rotate_d(theta, d(stress.sig_xx), d(stress.sig_yy), d(stress.tau_xy));
  // Rotation is linear, so negating the turned stresses equals turning the reversed load.
  const FibreStressD reversed{-f.sig11, -f.sig22, -f.tau12};
  return {max_stress_magnitude(f, ply), max_stress_magnitude(reversed, ply)};
}

FailurePairD tsai_hill_d(double theta, const StressState& stress, const StrengthSet& ply) {
  const FibreStressD f = rotate_d(theta, d(stress.sig_xx), d(stress.sig_yy), d(stress.tau_xy));
  const FibreStressD reversed{-f.sig11, -f.sig22, -f.tau12};
  return {tsai_hill_magnitude(f, ply), tsai_hill_magnitude(reversed, ply)};
}

FailurePairD tsai_wu_d(double theta, const StressState& stress, const StrengthSet& ply) {
  const Quadratic q = tsai_wu_quadratic(theta, stress, ply);
  const double root_d = std::sqrt(q.b * q.b + 4.0 * q.a);
  // The second value is the negative root's magnitude. SIG11 = 1 with 1500 and 1200: b = -1/6000,
  // root_d = 0.0015, giving 1500 and 1200.
  return {(root_d - q.b) / (2.0 * q.a), (root_d + q.b) / (2.0 * q.a)};
}

double tsai_wu_root_separation(double theta, const StressState& stress, const StrengthSet& ply) {
  const Quadratic q = tsai_wu_quadratic(theta, stress, ply);
  const double root_d = std::sqrt(q.b * q.b + 4.0 * q.a);
  // The smaller numerator loses digits when |b| nears root_d.
  return std::min(std::fabs(root_d - q.b), std::fabs(root_d + q.b)) / (root_d + std::fabs(q.b));
}

double tsai_hill_margin(double theta, const StressState& stress, const StrengthSet& ply) {
  const FibreStressD f = rotate_d(theta, d(stress.sig_xx), d(stress.sig_yy), d(stress.tau_xy));
  const FibreStressD reversed{-f.sig11, -f.sig22, -f.tau12};
  const HillSide side = tsai_hill_side(f, ply);
  const HillSide reversed_side = tsai_hill_side(reversed, ply);
  // Strengths switch with sign, so either direction may cancel more; the worse one counts.
  return std::min(std::fabs(side.lhs) / side.magnitudes,
                  std::fabs(reversed_side.lhs) / reversed_side.magnitudes);
}

}  // namespace plyrupt::test
