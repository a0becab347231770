// The strength ratio of one ply face along the path fixed + R·mechanical, by
// each criterion, and the mode of the stress at failure. Tsai-Wu and
// Tsai-Hill are quadratics in R; both are solved by the criteria's own
// Tsai-Wu quadratic and its stable roots at double precision, Tsai-Hill's
// quadratic form written as the Tsai-Wu coefficients it equals
// (F11 = 1/X², F22 = 1/Y², F66 = 1/S², F12 = -F11/2, no linear terms).
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "criteria/tsai_wu_kernel.h"
#include "criteria/wu_coefficients.h"
#include "plyrupt/laminate.h"

namespace plyrupt {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

using Fibre = BasicFibreStress<double>;
using Coefficients = BasicWuCoefficients<double>;

Fibre fibre_of(const Vector3& v) { return {v[0], v[1], v[2]}; }

// fixed + r·mechanical, component by component (r = 0 gives fixed itself).
Vector3 along(const Vector3& fixed, const Vector3& mechanical, double r) {
  if (r == 0.0) return fixed;
  return {fixed[0] + r * mechanical[0], fixed[1] + r * mechanical[1], fixed[2] + r * mechanical[2]};
}

// The mode of component 0 (sigma1), 1 (sigma2) or 2 (tau12) at `stress`,
// zero counting as tension.
FailureMode mode_of(std::size_t component, const Vector3& stress) {
  const bool tension = component < 2 && !(stress[component] < 0.0);
  switch (component) {
    case 0:
      return tension ? FailureMode::kFibreTension : FailureMode::kFibreCompression;
    case 1:
      return tension ? FailureMode::kMatrixTension : FailureMode::kMatrixCompression;
    default:
      return FailureMode::kShear;
  }
}

// The index of the largest of three, the first where equal.
std::size_t first_largest(const std::array<double, 3>& parts) {
  std::size_t best = 0;
  for (std::size_t i = 1; i < 3; ++i) {
    if (parts[i] > parts[best]) best = i;
  }
  return best;
}

// The criterion's own terms of each component at `stress`, the interaction
// term left out.
FailureMode quadratic_mode(const Coefficients& f, const Vector3& stress) {
  const double s1 = stress[0];
  const double s2 = stress[1];
  const double t12 = stress[2];
  const std::array<double, 3> parts = {f.f1 * s1 + f.f11 * (s1 * s1), f.f2 * s2 + f.f22 * (s2 * s2),
                                       f.f66 * (t12 * t12)};
  return mode_of(first_largest(parts), stress);
}

double criterion_value(const Fibre& s, const Coefficients& f) {
  return kernel::tsai_wu_quadratic_part(s, f) + kernel::tsai_wu_linear_part(s, f);
}

BasicStrengthSet<double> strength_set(const PlyStrengths& s) {
  return {s.sig11_plus, s.sig11_minus, s.sig22_plus, s.sig22_minus, s.tau12};
}

// Maximum stress: each component reaches its strength on its own.
FaceRatio max_stress_ratio(const PlyStrengths& strengths, const Vector3& fixed,
                           const Vector3& mechanical) {
  const std::array<double, 3> plus = {strengths.sig11_plus, strengths.sig22_plus, strengths.tau12};
  const std::array<double, 3> minus = {strengths.sig11_minus, strengths.sig22_minus,
                                       strengths.tau12};
  // The fixed stress alone at or beyond a strength: R = 0, the mode of the
  // component furthest beyond.
  std::array<double, 3> used{};
  bool fails_at_zero = false;
  for (std::size_t i = 0; i < 3; ++i) {
    used[i] = std::fabs(fixed[i]) / (fixed[i] < 0.0 ? minus[i] : plus[i]);
    fails_at_zero = fails_at_zero || used[i] >= 1.0;
  }
  if (fails_at_zero) return {0.0, mode_of(first_largest(used), fixed)};
  double least = kInfinity;
  std::size_t governing = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    double r = kInfinity;
    if (mechanical[i] > 0.0) r = (plus[i] - fixed[i]) / mechanical[i];
    if (mechanical[i] < 0.0) r = (minus[i] + fixed[i]) / -mechanical[i];
    if (r < least) {
      least = r;
      governing = i;
    }
  }
  if (least == kInfinity) return {kInfinity, std::nullopt};
  // The sign at failure is the mechanical stress's: the component grows
  // from inside its strengths to one of them.
  const Vector3 sign = {mechanical[0], mechanical[1], mechanical[2]};
  return {least, mode_of(governing, sign)};
}

// Tsai-Wu: the positive root of its quadratic in R.
FaceRatio tsai_wu_ratio(const PlyStrengths& strengths, const Vector3& fixed,
                        const Vector3& mechanical) {
  const Coefficients f = wu_coefficients(strength_set(strengths));
  if (criterion_value(fibre_of(fixed), f) >= 1.0) return {0.0, quadratic_mode(f, fixed)};
  const double r =
      kernel::tsai_wu_roots(kernel::tsai_wu_quadratic(fibre_of(fixed), fibre_of(mechanical), f))
          .positive;
  if (!(r < kInfinity)) return {kInfinity, std::nullopt};
  return {r, quadratic_mode(f, along(fixed, mechanical, r))};
}

// Tsai-Hill's quadratic form for the strengths chosen by the signs of
// `stress` (zero counting as tension).
Coefficients tsai_hill_coefficients(const PlyStrengths& s, const Vector3& stress) {
  const double x = stress[0] < 0.0 ? s.sig11_minus : s.sig11_plus;
  const double y = stress[1] < 0.0 ? s.sig22_minus : s.sig22_plus;
  const double f11 = 1.0 / (x * x);
  return {0.0, f11, 0.0, 1.0 / (y * y), (1.0 / s.tau12) * (1.0 / s.tau12), -f11 / 2.0};
}

// Tsai-Hill: between the R where sigma1 or sigma2 changes sign the strengths
// stay the same and the criterion is one quadratic in R; the first piece
// whose quadratic reaches 1 within it gives R. The criterion is continuous
// where a sign changes (the strength chosen there multiplies a zero).
FaceRatio tsai_hill_ratio(const PlyStrengths& strengths, const Vector3& fixed,
                          const Vector3& mechanical) {
  const Coefficients at_fixed = tsai_hill_coefficients(strengths, fixed);
  if (criterion_value(fibre_of(fixed), at_fixed) >= 1.0) {
    return {0.0, quadratic_mode(at_fixed, fixed)};
  }
  std::vector<double> ends;
  for (std::size_t i = 0; i < 2; ++i) {
    if (mechanical[i] != 0.0) {
      const double r = -fixed[i] / mechanical[i];
      if (r > 0.0 && r < kInfinity) ends.push_back(r);
    }
  }
  std::sort(ends.begin(), ends.end());
  ends.push_back(kInfinity);
  double start = 0.0;
  for (const double end : ends) {
    if (end <= start) continue;
    // The signs inside the piece choose its strengths.
    const double inside = end < kInfinity ? start + (end - start) / 2.0 : (start + start) + 1.0;
    const Coefficients f = tsai_hill_coefficients(strengths, along(fixed, mechanical, inside));
    const Vector3 from = along(fixed, mechanical, start);
    double r = start;
    if (criterion_value(fibre_of(from), f) < 1.0) {
      const double step =
          kernel::tsai_wu_roots(kernel::tsai_wu_quadratic(fibre_of(from), fibre_of(mechanical), f))
              .positive;
      // No root ahead (NaN, or a negative root of a quadratic that opens
      // downwards where a transverse strength exceeds twice the fibre's):
      // this piece never reaches the surface.
      r = step >= 0.0 ? start + step : kInfinity;
    }
    if (r <= end && r < kInfinity) {
      const Vector3 at = along(fixed, mechanical, r);
      return {r, quadratic_mode(tsai_hill_coefficients(strengths, at), at)};
    }
    start = end;
  }
  return {kInfinity, std::nullopt};
}

}  // namespace

FaceRatio face_ratio(Criterion criterion, const PlyMaterial& material, const Vector3& fixed,
                     const Vector3& mechanical) {
  switch (criterion) {
    case Criterion::kMaxStress:
      return max_stress_ratio(material.strengths, fixed, mechanical);
    case Criterion::kTsaiHill:
      return tsai_hill_ratio(material.strengths, fixed, mechanical);
    case Criterion::kTsaiWu:
      break;
  }
  return tsai_wu_ratio(material.strengths, fixed, mechanical);
}

}  // namespace plyrupt
