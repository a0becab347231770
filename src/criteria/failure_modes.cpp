// The failure mode of each sense of a stress state's strength ratios: the
// ratios first, then the rule of failure_mode_kernel.h applied to the
// fibre-axis stress at failure.
#include <cmath>
#include <optional>
#include <string_view>

#include "criteria/failure_mode_kernel.h"
#include "criteria/fibre_stress.h"
#include "criteria/kernel_select.h"
#include "criteria/ply_values.h"
#include "criteria/trig.h"
#include "criteria/wu_coefficients.h"
#include "plyrupt/criteria.h"

namespace plyrupt {
namespace {

// The fibre-axis stress at failure, ratio·stress. A ratio of 0 (a stress
// that is already infinite) keeps the stress itself: its direction is what
// decides. A component the transformation left NaN (0·inf, inf - inf, from
// an infinite loading-axes stress) counts as 0, so that the infinite
// components decide.
FibreStress at_failure(float ratio, const FibreStress& stress) {
  if (ratio == 0.0f) {
    auto defined = [](float component) { return std::isnan(component) ? 0.0f : component; };
    return {defined(stress.sig11), defined(stress.sig22), defined(stress.tau12)};
  }
  return {ratio * stress.sig11, ratio * stress.sig22, ratio * stress.tau12};
}

std::optional<FailureMode> mode_at(Criterion criterion, float ratio, const FibreStress& stress,
                                   const StrengthSet& strengths) {
  if (!(ratio < kernel::kInfinity<float>)) return std::nullopt;  // +Infinity or NaN
  const FibreStress at = at_failure(ratio, stress);
  switch (criterion) {
    case Criterion::kMaxStress:
      return kernel::max_stress_mode(at, to_basic(strengths));
    case Criterion::kTsaiHill:
      return kernel::tsai_hill_mode(at, to_basic(strengths));
    case Criterion::kTsaiWu:
      break;
  }
  return kernel::tsai_wu_mode(at, wu_coefficients(to_basic(strengths)));
}

}  // namespace

std::string_view failure_mode_word(FailureMode mode) noexcept {
  switch (mode) {
    case FailureMode::kFibreTension:
      return "fibre-tension";
    case FailureMode::kFibreCompression:
      return "fibre-compression";
    case FailureMode::kMatrixTension:
      return "matrix-tension";
    case FailureMode::kMatrixCompression:
      return "matrix-compression";
    case FailureMode::kShear:
      break;
  }
  return "shear";
}

FailureModes failure_modes(Criterion criterion, float theta_radians, const StressState& stress,
                           const StrengthSet& strengths) noexcept {
  const FailurePair ratios = strength_ratio(criterion, theta_radians, stress, strengths);
  const FibreStress fibre = fibre_stress(stress, theta_radians);
  const FibreStress opposite{-fibre.sig11, -fibre.sig22, -fibre.tau12};
  return {mode_at(criterion, ratios.positive, fibre, strengths),
          mode_at(criterion, ratios.negative, opposite, strengths)};
}

}  // namespace plyrupt
