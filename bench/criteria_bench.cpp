// Timing of the failure criteria: one evaluation for each load pattern,
// and one whole failure envelope of 361 angles as the envelope file builds it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "plyrupt/criteria.h"

namespace plyrupt {
namespace {

constexpr StrengthSet kPly{1500.0f, 1200.0f, 40.0f, 200.0f, 70.0f};

// The load of each pattern number, with k = k1 = 0.5, k2 = -0.25.
Load pattern_load(std::int64_t pattern) {
  switch (pattern) {
    case 1:
      return Load::uniaxial_x();
    case 2:
      return Load::uniaxial_y();
    case 3:
      return Load::shear();
    case 4:
      return Load::biaxial(0.5f);
    default:
      return Load::plane(0.5f, -0.25f);
  }
}

// One evaluation at 30 degrees; the argument is the pattern number.
template <Criterion kCriterion>
void BM_Evaluation(benchmark::State& state) {
  const Load load = pattern_load(state.range(0));
  float theta = radians_from_degrees(30.0f);
  for (auto _ : state) {
    benchmark::DoNotOptimize(theta);
    const FailurePair failure = failure_pair(kCriterion, theta, load, kPly);
    benchmark::DoNotOptimize(failure);
  }
}

// A whole envelope of 361 rows, as the envelope analysis builds it.
template <Criterion kCriterion>
void BM_Envelope(benchmark::State& state) {
  const Load load = pattern_load(state.range(0));
  for (auto _ : state) {
    std::vector<EnvelopeRow> rows = envelope(kCriterion, load, kPly);
    benchmark::DoNotOptimize(rows.data());
    benchmark::ClobberMemory();
  }
}

BENCHMARK(BM_Evaluation<Criterion::kMaxStress>)->Name("max_stress/evaluation")->DenseRange(1, 5);
BENCHMARK(BM_Evaluation<Criterion::kTsaiHill>)->Name("tsai_hill/evaluation")->DenseRange(1, 5);
BENCHMARK(BM_Evaluation<Criterion::kTsaiWu>)->Name("tsai_wu/evaluation")->DenseRange(1, 5);
BENCHMARK(BM_Envelope<Criterion::kMaxStress>)
    ->Name("max_stress/envelope")
    ->DenseRange(1, 5)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Envelope<Criterion::kTsaiHill>)
    ->Name("tsai_hill/envelope")
    ->DenseRange(1, 5)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Envelope<Criterion::kTsaiWu>)
    ->Name("tsai_wu/envelope")
    ->DenseRange(1, 5)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace plyrupt
