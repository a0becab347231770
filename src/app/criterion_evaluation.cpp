/*
 * Hands one stress state to the criterion function its number selects, which receives `failure` by
 * reference for the result.
 */
#include "app/criterion_evaluation.h"

#include "criteria/criteria.h"

namespace plyrupt {

void evaluate_criterion(std::int32_t criterion_number, float theta_radians,
                        const StressState& stress, const StrengthSet& strengths,
                        StressCase stress_case, FailurePair& failure) {
  switch (criterion_number) {
    case 1:
      MAXSTR(theta_radians, stress, strengths, failure);
      break;
    case 2:
      TSAIHLL(theta_radians, stress, strengths, failure, stress_case);
      break;
    // Takes 3 and also any other number, such as 0 or 7: nothing here checks the range.
    default:
      TSAIWU(theta_radians, stress, strengths, failure, stress_case);
      break;
  }
}

}  // namespace plyrupt
