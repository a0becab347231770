// The sine and cosine of a fibre angle, in single precision and correctly
// rounded to nearest for every float argument, so that every platform prints
// the same digits. Every place in the criteria that needs an angle's sine or
// cosine takes both from here, once per evaluation. The C library's sinf and
// cosf are never used: they round differently from one library to the next.
#pragma once

#include "criteria/ply_values.h"

namespace plyrupt {

using SineCosine = BasicSineCosine<float>;

// sin and cos of `radians`, each the float nearest to the exact value. The
// sine of -0 is -0; an infinite or NaN argument gives NaN for both.
SineCosine sine_cosine(float radians);

}  // namespace plyrupt
