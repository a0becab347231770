// The ply materials of the laminate tests, with their sources.
#pragma once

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

// A glass/epoxy in MPa, as the material table's first E-glass/epoxy: a ply
// softer and weaker than carbon and with larger expansion, for laminates of
// two materials.
inline constexpr PlyMaterial kGlass{38600.0, 8270.0,  4140.0, 0.26, {1062, 610, 31, 118, 72},
                                    8.6e-6,  22.1e-6, 0.0,    0.6};

}  // namespace plyrupt::test
