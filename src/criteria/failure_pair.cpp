#include "plyrupt/criteria.h"

namespace plyrupt {

FailurePair failure_pair(Criterion criterion, float theta_radians, const Load& load,
                         const StrengthSet& strengths) noexcept {
  switch (criterion) {
    case Criterion::kMaxStress:
      return max_stress(theta_radians, load, strengths);
    case Criterion::kTsaiHill:
      return tsai_hill(theta_radians, load, strengths);
    case Criterion::kTsaiWu:
      break;
  }
  return tsai_wu(theta_radians, load, strengths);
}

}  // namespace plyrupt
