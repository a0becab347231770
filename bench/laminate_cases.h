// The laminate and the load cases the laminate benchmarks time: first-ply
// failure by Tsai-Wu of [0/±45/90]s, AS4/3501-6 plies 0.125 mm thick (the
// material table's as4-3501-6), under random resultants.
#pragma once

#include <cstddef>
#include <vector>

#include "plyrupt/laminate.h"

namespace plyrupt::bench {

inline constexpr char kLayup[] = "[0/±45/90]s";
inline constexpr char kMaterial[] = "as4-3501-6";
inline constexpr double kPlyThickness = 0.125;  // mm

// The analysis of that laminate; the program stops with a message if the
// material table no longer has the material.
LaminateAnalysis benchmark_laminate();

// `count` load cases with forces uniform in ±500 N/mm and moments in
// ±50 N·mm/mm, from a fixed seed.
std::vector<LaminateLoad> random_loads(std::size_t count);

}  // namespace plyrupt::bench
