// The failure of one ply face whose material-axis stresses are
// fixed + R·mechanical, by each criterion of the criteria kernels at double
// precision. Maximum stress and Tsai-Wu give 1/R (R = 1/that, +Infinity for
// 0, and 0 for +Infinity), so that the least R over many faces costs one
// division; without a fixed load (a temperature or moisture change) they
// need no division of their own but maximum stress's strength ratios. The
// inline forms are the ones the loops over many load cases run, and one
// face's ratio comes from the same ones, so both give the same bits.
// Tsai-Hill, solved piece by piece, gives R itself.
#pragma once

#include "criteria/fibre_stress.h"
#include "criteria/max_stress_kernel.h"
#include "criteria/ply_values.h"
#include "criteria/tsai_hill_kernel.h"
#include "criteria/tsai_wu_kernel.h"
#include "criteria/wu_coefficients.h"
#include "plyrupt/laminate.h"

namespace plyrupt {

using FaceStress = BasicFibreStress<double>;

// What a face's criteria need of its ply's strengths.
struct FaceStrengths {
  BasicStrengthSet<double> strengths;
  BasicWuCoefficients<double> coefficients;
};

[[nodiscard]] FaceStrengths face_strengths(const PlyMaterial& material);

// Maximum stress, 1/R: the largest of the components' 1/R, +Infinity where
// the fixed stress alone is at or beyond a strength.
inline double max_stress_inverse(const FaceStrengths& s, const FaceStress& fixed,
                                 const FaceStress& mechanical) {
  return kernel::max_stress_inverse_ratio(fixed, mechanical, s.strengths);
}

// The same with no fixed stress: the largest strength ratio of the
// mechanical stress (the same bits as above with a fixed stress of zero).
inline double max_stress_inverse(const FaceStrengths& s, const FaceStress& mechanical) {
  return kernel::largest_ratio(kernel::max_stress_component_ratios(mechanical, s.strengths), 0.0);
}

// Tsai-Wu, 1/R of the positive root of its quadratic in R.
inline double tsai_wu_inverse(const FaceStrengths& s, const FaceStress& fixed,
                              const FaceStress& mechanical) {
  return kernel::tsai_wu_inverse_root(kernel::tsai_wu_quadratic(fixed, mechanical, s.coefficients));
}

// The same with no fixed stress (c = -1; the same bits as above with a
// fixed stress of zero).
inline double tsai_wu_inverse(const FaceStrengths& s, const FaceStress& mechanical) {
  const kernel::TsaiWuQuadratic<double> q = kernel::tsai_wu_quadratic(mechanical, s.coefficients);
  return kernel::tsai_wu_inverse_root(q.a, q.b);
}

// Tsai-Hill's ratio and mode, piece by piece between the R where sigma1 or
// sigma2 changes sign.
[[nodiscard]] FaceRatio tsai_hill_face_ratio(const FaceStrengths& s, const FaceStress& fixed,
                                             const FaceStress& mechanical);

// How a face fails at its ratio `ratio` (0 or finite) by maximum stress or
// Tsai-Wu, as <plyrupt/laminate.h> describes the mode.
[[nodiscard]] FailureMode face_failure_mode(Criterion criterion, const FaceStrengths& s,
                                            const FaceStress& fixed, const FaceStress& mechanical,
                                            double ratio);

// A face's ratio and mode by any criterion.
[[nodiscard]] FaceRatio face_failure(Criterion criterion, const FaceStrengths& s,
                                     const FaceStress& fixed, const FaceStress& mechanical);

}  // namespace plyrupt
