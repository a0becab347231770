// The widths of vector instructions the loops over many stress states are
// built for. Every width runs the same IEEE operations in the same order in
// each lane, so they all give the same bits; a wider one only does more
// states at once. The batch functions take the widest the processor runs;
// the tests run each width this processor has.
#pragma once

#include <vector>

// Whether this build has the loops for AVX2 as well as for baseline code:
// with g++ for x86-64, whose target attribute and processor check they use.
// Other compilers and targets (WebAssembly among them) have the baseline
// loops only.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define PLYRUPT_AVX2_LOOPS 1
#else
#define PLYRUPT_AVX2_LOOPS 0
#endif

namespace plyrupt {

enum class VectorWidth {
  kBaseline,  // what every processor of the target runs (SSE2 on x86-64)
  kAvx2,      // eight floats an instruction, on x86-64 processors that have AVX2
};

// Whether the loops for `width` were built and this processor runs them.
bool vector_width_runs_here(VectorWidth width);

// The widest width that runs here.
VectorWidth widest_vector_width();

// Every width that runs here, narrowest first.
std::vector<VectorWidth> vector_widths_here();

}  // namespace plyrupt
