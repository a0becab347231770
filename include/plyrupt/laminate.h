// Laminates: a stack of bonded plies, each a unidirectional ply at its own
// angle. This header gives, for now, the sine and cosine of a ply angle in
// degrees, from the library's own arithmetic.
//
// Angles are in degrees, measured from the x axis to the fibres (axis 1),
// counter-clockwise positive, as in <plyrupt/criteria.h>. Arithmetic is
// double precision.
#pragma once

namespace plyrupt {

// ---------------------------------------------------------------------------
// Sine and cosine of an angle in degrees

struct SineCosineDegrees {
  double sine;
  double cosine;
};

// sin and cos of `degrees`, each within one unit in the last place of the
// exact value (in practice correctly rounded but for rare arguments). The
// angle is first reduced exactly, in degrees, so multiples of 90 give exactly
// 0 and ±1 (a zero as +0, except the sine of a negative angle), 30 gives a
// sine of exactly 0.5, sin(-x) = -sin(x) and cos(-x) = cos(x) to the bit, and
// every platform gives the same bits. An infinite or NaN angle gives NaN.
SineCosineDegrees sine_cosine_degrees(double degrees);

}  // namespace plyrupt
