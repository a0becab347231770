// Timing of the failure criteria: one evaluation for each stress-case number,
// and one whole failure envelope of 361 angles as the envelope file builds it.
#include <benchmark/benchmark.h>

#include <array>

#include "criteria/criteria.h"

namespace plyrupt {
namespace {

constexpr float kPi = 3.1415927f;
constexpr StrengthSet kPly{1500.0f, 1200.0f, 40.0f, 200.0f, 70.0f};
constexpr int kEnvelopeRows = 361;

enum class Criterion { kMaxStress, kTsaiHill, kTsaiWu };

// The stress state of each stress-case number, with k = k1 = 0.5, k2 = -0.25.
StressState case_state(StressCase stress_case) {
  switch (stress_case) {
    case 1:
      return {1.0f, 0.0f, 0.0f};
    case 2:
      return {0.0f, 1.0f, 0.0f};
    case 3:
      return {0.0f, 0.0f, 1.0f};
    case 4:
      return {1.0f, 0.5f, 0.0f};
    default:
      return {1.0f, 0.5f, -0.25f};
  }
}

template <Criterion kCriterion>
FailurePair evaluate(float theta, const StressState& stress, StressCase stress_case) {
  FailurePair failure{};
  if constexpr (kCriterion == Criterion::kMaxStress) {
    MAXSTR(theta, stress, kPly, failure);
  } else if constexpr (kCriterion == Criterion::kTsaiHill) {
    TSAIHLL(theta, stress, kPly, failure, stress_case);
  } else {
    TSAIWU(theta, stress, kPly, failure, stress_case);
  }
  return failure;
}

// One evaluation at 30 degrees; the argument is the stress-case number.
template <Criterion kCriterion>
void BM_Evaluation(benchmark::State& state) {
  const StressCase stress_case = static_cast<StressCase>(state.range(0));
  const StressState stress = case_state(stress_case);
  float theta = (30.0f * kPi) / 180.0f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(theta);
    const FailurePair failure = evaluate<kCriterion>(theta, stress, stress_case);
    benchmark::DoNotOptimize(failure);
  }
}

// A whole envelope: from +90 degrees down to -90 by repeated subtraction of
// half a degree, every pair stored in its row.
template <Criterion kCriterion>
void BM_Envelope(benchmark::State& state) {
  const StressCase stress_case = static_cast<StressCase>(state.range(0));
  const StressState stress = case_state(stress_case);
  std::array<FailurePair, kEnvelopeRows> table{};
  for (auto _ : state) {
    float angle = kPi / 2.0f;
    const float step = kPi / 360.0f;
    for (FailurePair& row : table) {
      row = evaluate<kCriterion>(angle, stress, stress_case);
      angle = angle - step;
    }
    benchmark::DoNotOptimize(table.data());
    benchmark::ClobberMemory();
  }
}

BENCHMARK(BM_Evaluation<Criterion::kMaxStress>)->Name("MAXSTR/evaluation")->DenseRange(1, 5);
BENCHMARK(BM_Evaluation<Criterion::kTsaiHill>)->Name("TSAIHLL/evaluation")->DenseRange(1, 5);
BENCHMARK(BM_Evaluation<Criterion::kTsaiWu>)->Name("TSAIWU/evaluation")->DenseRange(1, 5);
BENCHMARK(BM_Envelope<Criterion::kMaxStress>)
    ->Name("MAXSTR/envelope")
    ->DenseRange(1, 5)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Envelope<Criterion::kTsaiHill>)
    ->Name("TSAIHLL/envelope")
    ->DenseRange(1, 5)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Envelope<Criterion::kTsaiWu>)
    ->Name("TSAIWU/envelope")
    ->DenseRange(1, 5)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace plyrupt
