/*
 * Builds the fixed inputs the laminate timings share, ending the process on a refusal so that no
 * caller has to handle one.
 */
#include "laminate_cases.h"

#include <cstdio>
#include <cstdlib>
#include <random>

#include "formats/materials.h"

namespace plyrupt::bench {

LaminateAnalysis benchmark_laminate() {
  const Material* material = material_named(kMaterial);
  if (material == nullptr) {
    std::fprintf(stderr, "the material table has no %s\n", kMaterial);
    std::exit(1);
  }
  Result<Laminate> laminate = laminate_from_layup(kLayup, kPlyThickness, material->ply);
  // A refused layup is carried over as a refused analysis, so the single check below reports
  // either failure.
  Result<LaminateAnalysis> analysis =
      laminate ? analyse_laminate(*laminate) : Result<LaminateAnalysis>(laminate.refusal());
  if (!analysis) {
    std::fprintf(stderr, "%s\n", analysis.error().c_str());
    std::exit(1);
  }
  return std::move(*analysis);
}

std::vector<LaminateLoad> random_loads(std::size_t count) {
  std::mt19937_64 random(20261215);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::vector<LaminateLoad> loads(count);
  // Each case takes six draws in this order, so a smaller count gives the first cases of a larger
  // one, and reordering the lines changes the loads. A draw of -0.5 gives nx = -250 or mx = -25.
  for (LaminateLoad& load : loads) {
    load.nx = 500.0 * unit(random);
    load.ny = 500.0 * unit(random);
    load.nxy = 500.0 * unit(random);
    load.mx = 50.0 * unit(random);
    load.my = 50.0 * unit(random);
    load.mxy = 50.0 * unit(random);
  }
  return loads;
}

}  // namespace plyrupt::bench
