/*
 * Forms the powers from one sine and cosine pair; the overload taking theta only computes that
 * pair and hands it on.
 */
#include "criteria/angle_powers.h"

namespace plyrupt {

AnglePowers angle_powers(float theta) { return angle_powers(sine_cosine(theta)); }

AnglePowers angle_powers(SineCosine angle) {
  AnglePowers p{};
  p.c = angle.cosine;
  p.s = angle.sine;
  p.c2 = p.c * p.c;
  p.s2 = p.s * p.s;
  p.c3 = (p.c * p.c) * p.c;
  p.s3 = (p.s * p.s) * p.s;
  p.c4 = (p.c * p.c) * (p.c * p.c);
  p.s4 = (p.s * p.s) * (p.s * p.s);
  p.cs2 = (p.c * p.s) * (p.c * p.s);
  p.c3s = p.c3 * p.s;
  p.s3c = p.s3 * p.c;
  return p;
}

}  // namespace plyrupt
