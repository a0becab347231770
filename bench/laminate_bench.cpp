// Timing of the first-ply failure of many laminate load cases by each
// criterion over [0/±45/90]s of AS4/3501-6 (laminate_cases.h), a million
// random cases a call, on one thread and on two; items per second are load
// cases per second.
#include <benchmark/benchmark.h>

#include <vector>

#include "laminate_cases.h"
#include "plyrupt/laminate.h"

namespace plyrupt::bench {
namespace {

constexpr std::size_t kCases = 1000000;

// The argument is the number of threads.
template <Criterion kCriterion>
void BM_FirstPlyFailures(benchmark::State& state) {
  const LaminateAnalysis analysis = benchmark_laminate();
  const std::vector<LaminateLoad> loads = random_loads(kCases);
  std::vector<LoadCaseFailure> out(loads.size());
  const LoadCaseOptions options{static_cast<unsigned>(state.range(0))};
  for (auto _ : state) {
    first_ply_failures(kCriterion, analysis, loads, out, options);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kCases));
}

BENCHMARK(BM_FirstPlyFailures<Criterion::kTsaiWu>)
    ->Name("laminate/tsai_wu_first_ply_failures")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_FirstPlyFailures<Criterion::kMaxStress>)
    ->Name("laminate/max_stress_first_ply_failures")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// Tsai-Hill goes case by case: one thread is enough to see its speed.
BENCHMARK(BM_FirstPlyFailures<Criterion::kTsaiHill>)
    ->Name("laminate/tsai_hill_first_ply_failures")
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace plyrupt::bench
