// The plane-stress transformation from the loading axes (x, y) to the fibre
// axes (1 along the fibres, 2 across them), fibres at THETA radians from x,
// counter-clockwise positive.
#pragma once

#include "criteria/stress.h"

namespace plyrupt {

// Writes SIG11, SIG22, TAU12 of the loading-axes state `xy` into `fibre`.
void ROTATE2(const StressState& xy, StressState& fibre, float theta);

}  // namespace plyrupt
