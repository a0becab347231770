// Every criterion against its definition computed in double precision, over
// the envelope's angles, every stress-case number, ratios of both signs and
// three plies. A mistyped coefficient in a closed form shows here.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "criteria_test_support.h"
#include "plyrupt/criteria.h"
#include "reference_criteria.h"

namespace plyrupt {
namespace {

using test::case_state;
using test::criterion_name;
using test::evaluate;
using test::FailurePairD;
using test::grid_degrees;
using test::kCarbonEpoxy;
using test::kGlassEpoxy;
using test::kGridSteps;
using test::kReference;
using test::radians;
using test::relative_difference;

constexpr double kTolerance = 1e-4;
constexpr float kRatios[] = {-1.0f, -0.5f, 0.0f, 0.5f, 2.0f};
constexpr float kShearRatios[] = {-0.5f, 0.25f, 1.0f};

// Below this a point is ill-conditioned: a relative rounding of 1e-7 in the
// terms would move the failure magnitude by more than the tolerance.
constexpr double kLeastMargin = 1e-3;

struct Load {
  int stress_case;
  StressState stress;
};

std::vector<Load> all_loads() {
  std::vector<Load> loads;
  for (int stress_case = 1; stress_case <= 3; ++stress_case) {
    loads.push_back({stress_case, case_state(stress_case, 0.0f, 0.0f)});
  }
  for (float k : kRatios) loads.push_back({4, case_state(4, k, 0.0f)});
  for (float k1 : kRatios) {
    for (float k2 : kShearRatios) loads.push_back({5, case_state(5, k1, k2)});
  }
  return loads;
}

FailurePairD reference(Criterion criterion, double theta, const StressState& stress,
                       const StrengthSet& ply) {
  switch (criterion) {
    case Criterion::kMaxStress:
      return test::max_stress_d(theta, stress, ply);
    case Criterion::kTsaiHill:
      return test::tsai_hill_d(theta, stress, ply);
    case Criterion::kTsaiWu:
      return test::tsai_wu_d(theta, stress, ply);
  }
  return {};
}

// The maximum stress magnitude is a strength over one transformed stress and
// is always well conditioned. The quadratic criteria are not where their
// left-hand side, or one of their roots, is the difference of nearly equal
// terms. On these plies and ratios no point comes near that (the Tsai-Wu roots
// keep a separation of 0.13 and the Tsai-Hill left-hand side 0.83 of its terms
// at worst), so nothing is skipped; the guard keeps the check honest should
// the grid grow.
bool ill_conditioned(Criterion criterion, double theta, const StressState& stress,
                     const StrengthSet& ply) {
  switch (criterion) {
    case Criterion::kMaxStress:
      return false;
    case Criterion::kTsaiHill:
      return test::tsai_hill_margin(theta, stress, ply) < kLeastMargin;
    case Criterion::kTsaiWu:
      return test::tsai_wu_root_separation(theta, stress, ply) < kLeastMargin;
  }
  return false;
}

void cross_check(Criterion criterion) {
  const StrengthSet plies[] = {kReference, kCarbonEpoxy, kGlassEpoxy};
  const std::vector<Load> loads = all_loads();
  int checked = 0;
  int skipped = 0;
  int failed = 0;
  std::ostringstream first_failures;
  for (const StrengthSet& ply : plies) {
    for (const Load& load : loads) {
      for (int step = 0; step < kGridSteps; ++step) {
        const float theta = radians(grid_degrees(step));
        const double theta_d = static_cast<double>(theta);
        if (ill_conditioned(criterion, theta_d, load.stress, ply)) {
          ++skipped;
          continue;
        }
        const FailurePair got = evaluate(criterion, theta, load.stress, ply, load.stress_case);
        const FailurePairD want = reference(criterion, theta_d, load.stress, ply);
        ++checked;
        if (relative_difference(static_cast<double>(got.positive), want.positive) < kTolerance &&
            relative_difference(static_cast<double>(got.negative), want.negative) < kTolerance) {
          continue;
        }
        if (++failed <= 10) {
          first_failures << "\n  ply " << ply.sig11_plus << "/" << ply.sig11_minus << "/"
                         << ply.sig22_plus << "/" << ply.sig22_minus << "/" << ply.tau12
                         << ", case " << load.stress_case << " (" << load.stress.sig_xx << ", "
                         << load.stress.sig_yy << ", " << load.stress.tau_xy << ") at "
                         << grid_degrees(step) << " degrees: (" << got.positive << ", "
                         << got.negative << ") against (" << want.positive << ", " << want.negative
                         << ")";
        }
      }
    }
  }
  EXPECT_EQ(failed, 0) << failed << " of " << checked << " points differ by more than "
                       << kTolerance << ", first ones:" << first_failures.str();
  EXPECT_GT(checked, 0);
  testing::Test::RecordProperty("skipped", skipped);
}

TEST(CriteriaCrossCheck, MaxStr) { cross_check(Criterion::kMaxStress); }
TEST(CriteriaCrossCheck, TsaiHll) { cross_check(Criterion::kTsaiHill); }
TEST(CriteriaCrossCheck, TsaiWu) { cross_check(Criterion::kTsaiWu); }

}  // namespace
}  // namespace plyrupt
