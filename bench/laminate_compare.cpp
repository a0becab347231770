// The C++ half of bench/laminate_bench.py: writes the benchmark's million
// load cases (laminate_cases.h) and their first-ply ratios by Tsai-Wu to
// two files of native doubles, loads.f64 (nx, ny, nxy, mx, my, mxy per case)
// and ratios.f64, in the folder given, and prints one line of timings: the
// best of five calls on one thread and on every processor this process may
// run on,
//   cases N one-thread SECONDS all-threads SECONDS
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "laminate_cases.h"
#include "plyrupt/laminate.h"

namespace {

constexpr std::size_t kCases = 1000000;
constexpr int kRuns = 5;

bool write_doubles(const std::string& path, const std::vector<double>& values) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written =
      std::fwrite(values.data(), sizeof(double), values.size(), file) == values.size();
  return (std::fclose(file) == 0) && written;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace plyrupt;
  if (argc != 2) {
    std::fprintf(stderr, "usage: bench_laminate_compare FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  const LaminateAnalysis analysis = bench::benchmark_laminate();
  const std::vector<LaminateLoad> loads = bench::random_loads(kCases);
  std::vector<LoadCaseFailure> out(loads.size());
  const auto best_seconds = [&](unsigned threads) {
    double best = 1e300;
    for (int run = 0; run < kRuns; ++run) {
      const auto start = std::chrono::steady_clock::now();
      first_ply_failures(Criterion::kTsaiWu, analysis, loads, out, {threads});
      const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
      best = std::min(best, took.count());
    }
    return best;
  };
  const double one = best_seconds(1);
  const double all = best_seconds(0);
  std::vector<double> load_values;
  std::vector<double> ratios;
  load_values.reserve(6 * loads.size());
  ratios.reserve(loads.size());
  for (std::size_t i = 0; i < loads.size(); ++i) {
    const LaminateLoad& l = loads[i];
    load_values.insert(load_values.end(), {l.nx, l.ny, l.nxy, l.mx, l.my, l.mxy});
    ratios.push_back(out[i].ratio);
  }
  if (!write_doubles(folder + "/loads.f64", load_values) ||
      !write_doubles(folder + "/ratios.f64", ratios)) {
    std::fprintf(stderr, "cannot write the cases to %s\n", folder.c_str());
    return 1;
  }
  std::printf("cases %zu one-thread %.6f all-threads %.6f\n", loads.size(), one, all);
  return 0;
}
