#include "criteria/trig.h"

#include <cmath>

namespace plyrupt {

SineCosine sine_cosine(float radians) { return SineCosine{std::sin(radians), std::cos(radians)}; }

}  // namespace plyrupt
