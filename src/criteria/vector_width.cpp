// Which vector widths this build has loops for and this processor runs.
#include "criteria/vector_width.h"

namespace plyrupt {

namespace {

bool avx2_runs_here() {
#if PLYRUPT_AVX2_LOOPS
  // GCC's check covers both the processor and the operating system saving
  // the wide registers.
  static const bool runs = __builtin_cpu_supports("avx2") != 0;
  return runs;
#else
  return false;
#endif
}

}  // namespace

bool vector_width_runs_here(VectorWidth width) {
  switch (width) {
    case VectorWidth::kBaseline:
      return true;
    case VectorWidth::kAvx2:
      return avx2_runs_here();
  }
  return false;
}

VectorWidth widest_vector_width() {
  return avx2_runs_here() ? VectorWidth::kAvx2 : VectorWidth::kBaseline;
}

std::vector<VectorWidth> vector_widths_here() {
  std::vector<VectorWidth> widths{VectorWidth::kBaseline};
  if (avx2_runs_here()) widths.push_back(VectorWidth::kAvx2);
  return widths;
}

}  // namespace plyrupt
