// The criteria's sine and cosine taken from the C library, as they were
// before the library had its own: built into a copy of the criteria in a
// namespace of its own (bench/CMakeLists.txt), so one benchmark can time
// both.
#include <cmath>

#include "criteria/trig.h"

namespace plyrupt {

SineCosine sine_cosine(float radians) { return SineCosine{std::sin(radians), std::cos(radians)}; }

}  // namespace plyrupt
