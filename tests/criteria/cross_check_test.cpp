// Every criterion against its definition computed in double precision, over
// the envelope's angles, every stress-case number, ratios of both signs and
// three plies. A mistyped coefficient in a closed form shows here.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "criteria/criteria.h"
#include "criteria_test_support.h"
#include "reference_criteria.h"

namespace plyrupt {
namespace {

using test::case_state;
using test::Criterion;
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

struct Load {
  StressCase stress_case;
  StressState stress;
};

std::vector<Load> all_loads() {
  std::vector<Load> loads;
  for (StressCase stress_case = 1; stress_case <= 3; ++stress_case) {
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

void cross_check(Criterion criterion) {
  const StrengthSet plies[] = {kReference, kCarbonEpoxy, kGlassEpoxy};
  const std::vector<Load> loads = all_loads();
  int checked = 0;
  double worst = 0.0;
  for (const StrengthSet& ply : plies) {
    for (const Load& load : loads) {
      for (int step = 0; step < kGridSteps; ++step) {
        const float theta = radians(grid_degrees(step));
        const FailurePair got = evaluate(criterion, theta, load.stress, ply, load.stress_case);
        const FailurePairD want = reference(criterion, static_cast<double>(theta), load.stress, ply);
        const double dp = relative_difference(static_cast<double>(got.positive), want.positive);
        const double dn = relative_difference(static_cast<double>(got.negative), want.negative);
        worst = std::max({worst, dp, dn});
        EXPECT_LT(dp, kTolerance) << criterion_name(criterion) << " ply " << ply.sig11_plus << "/"
                                  << ply.sig22_minus << " case " << load.stress_case << " ("
                                  << load.stress.normal1 << ", " << load.stress.normal2 << ", "
                                  << load.stress.shear << ") at " << grid_degrees(step)
                                  << ": F+ " << got.positive << " against " << want.positive;
        EXPECT_LT(dn, kTolerance) << criterion_name(criterion) << " ply " << ply.sig11_plus << "/"
                                  << ply.sig22_minus << " case " << load.stress_case << " ("
                                  << load.stress.normal1 << ", " << load.stress.normal2 << ", "
                                  << load.stress.shear << ") at " << grid_degrees(step)
                                  << ": F- " << got.negative << " against " << want.negative;
        ++checked;
      }
    }
  }
  std::printf("%s: %d points, worst relative difference %.3g\n", criterion_name(criterion),
              checked, worst);
}

TEST(CriteriaCrossCheck, MaxStr) { cross_check(Criterion::kMaxStress); }
TEST(CriteriaCrossCheck, TsaiHll) { cross_check(Criterion::kTsaiHill); }
TEST(CriteriaCrossCheck, TsaiWu) { cross_check(Criterion::kTsaiWu); }

}  // namespace
}  // namespace plyrupt
