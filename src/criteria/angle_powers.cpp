#include "criteria/angle_powers.h"

#include <cmath>

namespace plyrupt {

AnglePowers angle_powers(float theta) {
  AnglePowers p{};
  p.c = std::cos(theta);
  p.s = std::sin(theta);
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
