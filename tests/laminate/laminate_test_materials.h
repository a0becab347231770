// The ply materials of the laminate tests, with their sources, and the
// analysis of a layup of one of them, which every test of failure starts
// from.
#pragma once

#include <gtest/gtest.h>

#include <string_view>
#include <utility>

#include "plyrupt/laminate.h"

namespace plyrupt::test {

// A carbon/epoxy of a textbook's worked example of [0_10/45_10]: moduli in
// MPa (E1 148 GPa, E2 9.65 GPa, G12 4.55 GPa, nu12 0.3). The strengths are
// not part of the example; they only have to be sound.
inline constexpr PlyMaterial kTextbookCarbon{148000.0, 9650.0, 4550.0, 0.3, {1, 1, 1, 1, 1}};

// T300/5208 in Pa and per degree, as in the material table (strengths
// converted from MPa); the moisture swelling 0.6 across the fibres.
inline constexpr PlyMaterial kT300Pa{
    181e9, 10.3e9, 7.17e9, 0.28, {1500e6, 1500e6, 40e6, 246e6, 68e6}, 0.02e-6, 22.5e-6, 0.0, 0.6};

// The same in MPa, for the laminates measured in mm.
inline constexpr PlyMaterial kT300{181000.0, 10300.0, 7170.0, 0.28, {1500, 1500, 40, 246, 68},
                                   0.02e-6,  22.5e-6, 0.0,    0.6};

// nu12 = 0 keeps the two directions of a cross-ply apart (every 12, 16 and
// 26 stiffness is exactly 0, discounted or not), so every stress of a
// cross-ply is a line of arithmetic. Strengths: X 1000/800, Y 20/100, S 40;
// alpha2 = 1e-3 across the fibres, nothing along them.
inline constexpr PlyMaterial kSimple{100.0, 10.0, 5.0, 0.0, {1000, 800, 20, 100, 40}, 0.0, 1e-3};

// The analysis of `layup`, every ply `thickness` thick and of `material`;
// a failure of the test where the layup or its analysis is refused.
inline LaminateAnalysis analysis_of(std::string_view layup, double thickness,
                                    const PlyMaterial& material) {
  Result<Laminate> laminate = laminate_from_layup(layup, thickness, material);
  EXPECT_TRUE(laminate.has_value()) << layup << ": " << laminate.error();
  Result<LaminateAnalysis> analysis = analyse_laminate(*laminate);
  EXPECT_TRUE(analysis.has_value()) << layup << ": " << analysis.error();
  return std::move(*analysis);
}

// A glass/epoxy in MPa, as the material table's first E-glass/epoxy: a ply
// softer and weaker than carbon and with larger expansion, for laminates of
// two materials.
inline constexpr PlyMaterial kGlass{38600.0, 8270.0,  4140.0, 0.26, {1062, 610, 31, 118, 72},
                                    8.6e-6,  22.1e-6, 0.0,    0.6};

}  // namespace plyrupt::test
