// The powers of the cosine and sine of the fibre angle that the closed forms of
// the quadratic criteria are written in. Each is formed from the single
// precision c and s in the grouping the closed forms assume, so every
// criterion rounds them alike.
#pragma once

#include "criteria/trig.h"

namespace plyrupt {

struct AnglePowers {
  float c;    // cos THETA
  float s;    // sin THETA
  float c2;   // c·c
  float s2;   // s·s
  float c3;   // (c·c)·c
  float s3;   // (s·s)·s
  float c4;   // (c·c)·(c·c)
  float s4;   // (s·s)·(s·s)
  float cs2;  // (c·s)·(c·s)
  float c3s;  // ((c·c)·c)·s
  float s3c;  // ((s·s)·s)·c
};

// Takes cos and sin of `theta` in single precision and forms the powers.
AnglePowers angle_powers(float theta);
// The powers of an angle whose sine and cosine are already taken.
AnglePowers angle_powers(SineCosine angle);

}  // namespace plyrupt
