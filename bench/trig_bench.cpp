// The library's own sine and cosine against the C library's: nanoseconds per
// call on the envelope's 361 angles and on random angles in [-4, 4], and the
// 361-row plane-load envelope of each criterion with either (best of 15
// repetitions: the "_min" rows). bench/CMakeLists.txt builds the C library
// variant of the criteria.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "c_library_envelope.h"
#include "criteria/trig.h"
#include "plyrupt/criteria.h"

namespace plyrupt {
namespace {

constexpr StrengthSet kPly{1500.0f, 1200.0f, 40.0f, 200.0f, 70.0f};
constexpr int kRepetitions = 15;

std::vector<float> envelope_angles() {
  std::vector<float> angles;
  for (const EnvelopeRow& row : envelope(Criterion::kMaxStress, Load::uniaxial_x(), kPly)) {
    angles.push_back(row.theta_radians);
  }
  return angles;
}

std::vector<float> random_angles() {
  std::mt19937 generator(361);
  std::uniform_real_distribution<float> angle(-4.0f, 4.0f);
  std::vector<float> angles(4096);
  for (float& a : angles) a = angle(generator);
  return angles;
}

double smallest(const std::vector<double>& values) {
  return *std::min_element(values.begin(), values.end());
}

// Time per angle, sine and cosine both taken.
template <typename Function>
void time_per_angle(benchmark::State& state, const std::vector<float>& angles, Function function) {
  for (auto _ : state) {
    float sum = 0.0f;
    for (float a : angles) {
      const SineCosine result = function(a);
      sum += result.sine + result.cosine;
    }
    benchmark::DoNotOptimize(sum);
  }
  // Seconds per angle ("12.3n" is 12.3 ns).
  state.counters["per_call"] = benchmark::Counter(
      static_cast<double>(angles.size()),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

SineCosine ours(float a) { return sine_cosine(a); }
SineCosine c_library(float a) { return SineCosine{std::sin(a), std::cos(a)}; }

void BM_OursEnvelopeAngles(benchmark::State& state) {
  time_per_angle(state, envelope_angles(), ours);
}
void BM_CLibraryEnvelopeAngles(benchmark::State& state) {
  time_per_angle(state, envelope_angles(), c_library);
}
void BM_OursRandomAngles(benchmark::State& state) { time_per_angle(state, random_angles(), ours); }
void BM_CLibraryRandomAngles(benchmark::State& state) {
  time_per_angle(state, random_angles(), c_library);
}

// The plane load k1 = 0.5, k2 = 0.25; the argument is the criterion.
void BM_OursPlaneEnvelope(benchmark::State& state) {
  const auto criterion = static_cast<Criterion>(state.range(0));
  for (auto _ : state) {
    std::vector<EnvelopeRow> rows = envelope(criterion, Load::plane(0.5f, 0.25f), kPly);
    benchmark::DoNotOptimize(rows.data());
    benchmark::ClobberMemory();
  }
}
void BM_CLibraryPlaneEnvelope(benchmark::State& state) {
  const int criterion = static_cast<int>(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(c_library_plane_envelope(criterion, 0.5f, 0.25f));
  }
}

BENCHMARK(BM_OursEnvelopeAngles)->Name("sine_cosine/ours/envelope_angles");
BENCHMARK(BM_CLibraryEnvelopeAngles)->Name("sine_cosine/c_library/envelope_angles");
BENCHMARK(BM_OursRandomAngles)->Name("sine_cosine/ours/random_-4_4");
BENCHMARK(BM_CLibraryRandomAngles)->Name("sine_cosine/c_library/random_-4_4");
BENCHMARK(BM_CLibraryPlaneEnvelope)
    ->Name("plane_envelope/c_library")
    ->DenseRange(1, 3)
    ->Repetitions(kRepetitions)
    ->ComputeStatistics("min", smallest)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OursPlaneEnvelope)
    ->Name("plane_envelope/ours")
    ->DenseRange(1, 3)
    ->Repetitions(kRepetitions)
    ->ComputeStatistics("min", smallest)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace plyrupt
