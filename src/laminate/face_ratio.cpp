// The strength ratio of one ply face along the path fixed + R·mechanical, by
// each criterion, and the mode of the stress at failure. Maximum stress and
// Tsai-Wu come from 1/R (face_failure.h); Tsai-Hill, whose X and Y change
// where sigma1 or sigma2 changes sign, is one quadratic in R between those
// points, each solved by the stable roots of the criteria's quadratics.
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <span>
#include <utility>

#include "criteria/failure_mode_kernel.h"
#include "laminate/face_failure.h"

namespace plyrupt {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// fixed + r·mechanical, component by component (r = 0 gives fixed itself).
FaceStress along(const FaceStress& fixed, const FaceStress& mechanical, double r) {
  if (r == 0.0) return fixed;
  return {fixed.sig11 + r * mechanical.sig11, fixed.sig22 + r * mechanical.sig22,
          fixed.tau12 + r * mechanical.tau12};
}

}  // namespace

FaceStrengths face_strengths(const PlyMaterial& material) {
  const PlyStrengths& s = material.strengths;
  const BasicStrengthSet<double> strengths{s.sig11_plus, s.sig11_minus, s.sig22_plus, s.sig22_minus,
                                           s.tau12};
  return {strengths, wu_coefficients(strengths)};
}

FailureMode face_failure_mode(Criterion criterion, const FaceStrengths& s, const FaceStress& fixed,
                              const FaceStress& mechanical, double ratio) {
  if (criterion == Criterion::kMaxStress) {
    // At R = 0 the component furthest beyond its strength; otherwise the one
    // that reaches it first, its sign at failure the mechanical stress's:
    // the component grows from inside its strengths to one of them.
    if (ratio == 0.0) {
      return kernel::max_stress_mode(fixed, s.strengths);
    }
    return kernel::mode_of_largest(kernel::max_stress_load_ratios(fixed, mechanical, s.strengths),
                                   mechanical);
  }
  const FaceStress at = along(fixed, mechanical, ratio);
  if (criterion == Criterion::kTsaiHill) return kernel::tsai_hill_mode(at, s.strengths);
  return kernel::tsai_wu_mode(at, s.coefficients);
}

// Tsai-Hill: between the R where sigma1 or sigma2 changes sign the strengths
// stay the same and the criterion is one quadratic in R; the first piece
// whose quadratic reaches 1 within it gives R. The criterion is continuous
// where a sign changes (the strength chosen there multiplies a zero).
FaceRatio tsai_hill_face_ratio(const FaceStrengths& s, const FaceStress& fixed,
                               const FaceStress& mechanical) {
  const BasicStrengthSet<double>& strengths = s.strengths;
  const auto value_at = [&](const FaceStress& stress,
                            const kernel::TsaiHillStrengths<double>& chosen) {
    return kernel::tsai_hill_value(kernel::tsai_hill_terms(stress, chosen));
  };
  if (value_at(fixed, kernel::tsai_hill_strengths(fixed, strengths)) >= 1.0) {
    return {0.0, kernel::tsai_hill_mode(fixed, strengths)};
  }
  // The pieces end where sigma1 or sigma2 changes sign (at most two R ahead),
  // and at +Infinity.
  std::array<double, 3> ends{};
  std::size_t end_count = 0;
  const double fixed_normal[] = {fixed.sig11, fixed.sig22};
  const double mechanical_normal[] = {mechanical.sig11, mechanical.sig22};
  for (std::size_t i = 0; i < 2; ++i) {
    if (mechanical_normal[i] != 0.0) {
      const double r = -fixed_normal[i] / mechanical_normal[i];
      if (r > 0.0 && r < kInfinity) ends[end_count++] = r;
    }
  }
  if (end_count == 2 && ends[1] < ends[0]) std::swap(ends[0], ends[1]);
  ends[end_count++] = kInfinity;
  double start = 0.0;
  for (const double end : std::span(ends).first(end_count)) {
    if (end <= start) continue;
    // The signs inside the piece choose its strengths.
    const double inside = end < kInfinity ? start + (end - start) / 2.0 : (start + start) + 1.0;
    const kernel::TsaiHillStrengths<double> chosen =
        kernel::tsai_hill_strengths(along(fixed, mechanical, inside), strengths);
    const FaceStress from = along(fixed, mechanical, start);
    double r = start;
    if (value_at(from, chosen) < 1.0) {
      const double step =
          kernel::tsai_wu_roots(kernel::tsai_hill_quadratic(from, mechanical, chosen)).positive;
      // No root ahead (NaN, or a negative root of a quadratic that opens
      // downwards where a transverse strength exceeds twice the fibre's):
      // this piece never reaches the surface.
      r = step >= 0.0 ? start + step : kInfinity;
    }
    if (r <= end && r < kInfinity)
      return {r, kernel::tsai_hill_mode(along(fixed, mechanical, r), strengths)};
    start = end;
  }
  return {kInfinity, std::nullopt};
}

FaceRatio face_failure(Criterion criterion, const FaceStrengths& s, const FaceStress& fixed,
                       const FaceStress& mechanical) {
  if (criterion == Criterion::kTsaiHill) return tsai_hill_face_ratio(s, fixed, mechanical);
  const double inverse = criterion == Criterion::kMaxStress
                             ? max_stress_inverse(s, fixed, mechanical)
                             : tsai_wu_inverse(s, fixed, mechanical);
  const double ratio = 1.0 / inverse;
  if (!(ratio < kInfinity)) return {ratio, std::nullopt};
  return {ratio, face_failure_mode(criterion, s, fixed, mechanical, ratio)};
}

FaceRatio face_ratio(Criterion criterion, const PlyMaterial& material, const Vector3& fixed,
                     const Vector3& mechanical) {
  return face_failure(criterion, face_strengths(material), {fixed[0], fixed[1], fixed[2]},
                      {mechanical[0], mechanical[1], mechanical[2]});
}

}  // namespace plyrupt
