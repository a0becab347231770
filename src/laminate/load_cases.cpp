// The first-ply failure of many load cases, one after the other.
#include <cstddef>
#include <span>

#include "plyrupt/laminate.h"

namespace plyrupt {

void first_ply_failures(Criterion criterion, const LaminateAnalysis& analysis,
                        std::span<const LaminateLoad> loads, std::span<LoadCaseFailure> out,
                        const LoadCaseOptions& /*options*/) {
  for (std::size_t i = 0; i < loads.size() && i < out.size(); ++i) {
    const FirstPlyFailure failure = first_ply_failure(criterion, analysis, loads[i]);
    out[i] = {failure.ratio, failure.ply, failure.face, failure.mode};
  }
}

}  // namespace plyrupt
