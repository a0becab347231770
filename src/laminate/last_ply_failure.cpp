// Last-ply failure by ply discount: plies fail one per event under a
// proportionally growing mechanical load, each failed ply's stiffness cut
// to a small fraction, until a fibre fails (or every ply's fibres have
// failed, by the rule asked for).
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "laminate/value_text.h"
#include "plyrupt/laminate.h"

namespace plyrupt {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr PlyFace kOuterFaces[] = {PlyFace::kBottom, PlyFace::kTop};
constexpr std::size_t kOuterFaceIndex[] = {0, 2};

enum class PlyState { kIntact, kMatrixFailed, kFibreFailed };

bool is_fibre(FailureMode mode) {
  return mode == FailureMode::kFibreTension || mode == FailureMode::kFibreCompression;
}

struct Candidate {
  double ratio = kInfinity;
  std::size_t ply = 0;  // index from 0
  PlyFace face = PlyFace::kBottom;
  FailureMode mode = FailureMode::kFibreTension;
};

// The least ratio over the outer faces of the plies still checked: intact
// plies by the criterion, plies whose matrix has failed by maximum stress on
// sigma1 alone. Ties stay with the lower ply, then the bottom.
Candidate next_failure(Criterion criterion, const LaminateAnalysis& analysis,
                       const LaminateLoad& load, const std::vector<PlyState>& states) {
  const LaminateResponse response = laminate_response(analysis, load);
  const Vector3 no_stress = {0.0, 0.0, 0.0};
  Candidate least;
  for (std::size_t k = 0; k < states.size(); ++k) {
    if (states[k] == PlyState::kFibreFailed) continue;
    const PlyMaterial& material = analysis.laminate.plies()[k].material;
    for (std::size_t f = 0; f < 2; ++f) {
      const Vector3& stress = response.plies[k].faces[kOuterFaceIndex[f]].stress_12;
      const FaceRatio face =
          states[k] == PlyState::kIntact
              ? face_ratio(criterion, material, no_stress, stress)
              : face_ratio(Criterion::kMaxStress, material, no_stress, {stress[0], 0.0, 0.0});
      if (face.ratio < least.ratio && face.mode) {
        least = {face.ratio, k, kOuterFaces[f], *face.mode};
      }
    }
  }
  return least;
}

// The original material with the moduli of its failure cut to d times.
PlyMaterial discounted(const PlyMaterial& original, PlyState state, double d) {
  PlyMaterial material = original;
  if (state == PlyState::kIntact) return material;
  material.e2 = d * original.e2;
  material.g12 = d * original.g12;
  if (state == PlyState::kFibreFailed) {
    material.e1 = d * original.e1;
    material.nu12 = d * original.nu12;
  }
  return material;
}

}  // namespace

std::string_view last_ply_end_word(LastPlyEnd end) {
  switch (end) {
    case LastPlyEnd::kFibreFailure:
      return "fibre-failure";
    case LastPlyEnd::kEveryPlyFibre:
      return "every-ply-fibre";
    case LastPlyEnd::kNoFurtherFailure:
      return "no-further-failure";
    case LastPlyEnd::kSingularStiffness:
      break;
  }
  return "singular-stiffness";
}

std::string_view stop_rule_word(StopRule rule) {
  return rule == StopRule::kAll ? "all" : "first-fibre";
}

Result<LastPlyFailure> last_ply_failure(Criterion criterion, const LaminateAnalysis& analysis,
                                        const LaminateLoad& load, const LastPlyOptions& options) {
  if (load.delta_t != 0.0 || load.delta_c != 0.0) {
    return Refusal{
        "last-ply failure is for mechanical loads only: no temperature or moisture change",
        "not-allowed"};
  }
  if (!load_is_finite(load)) {
    return Refusal{"last-ply failure needs finite loads", "not-a-number"};
  }
  const double d = options.discount;
  if (!(d > 0.0 && d < 1.0)) {
    return Refusal{"the discount must lie between 0 and 1, not " + value_text(d),
                   d > 0.0 ? "too-large" : "not-positive"};
  }
  const std::span<const Ply> original = analysis.laminate.plies();
  std::vector<PlyState> states(original.size(), PlyState::kIntact);
  LastPlyFailure result{{}, kInfinity, LastPlyEnd::kEveryPlyFibre};
  LaminateAnalysis current = analysis;
  double level = 0.0;
  std::size_t fibre_failures = 0;
  while (fibre_failures < original.size()) {
    const Candidate next = next_failure(criterion, current, load, states);
    if (!(next.ratio < kInfinity)) {
      result.end = LastPlyEnd::kNoFurtherFailure;
      break;
    }
    level = next.ratio > level ? next.ratio : level;
    result.events.push_back({level, next.ply + 1, next.face, next.mode});
    result.ultimate = level;
    if (is_fibre(next.mode)) {
      states[next.ply] = PlyState::kFibreFailed;
      ++fibre_failures;
      if (options.stop == StopRule::kFirstFibre) {
        result.end = LastPlyEnd::kFibreFailure;
        break;
      }
    } else {
      states[next.ply] = PlyState::kMatrixFailed;
    }
    std::vector<Ply> plies(original.begin(), original.end());
    for (std::size_t k = 0; k < plies.size(); ++k) {
      plies[k].material = discounted(original[k].material, states[k], d);
    }
    Result<Laminate> laminate = make_laminate(std::move(plies));
    Result<LaminateAnalysis> rebuilt =
        laminate ? analyse_laminate(*laminate) : Result<LaminateAnalysis>(laminate.refusal());
    if (!rebuilt) {
      result.end = LastPlyEnd::kSingularStiffness;
      break;
    }
    current = std::move(*rebuilt);
  }
  return result;
}

}  // namespace plyrupt
