// The sine and cosine of a fibre angle, in single precision. Every place in
// the criteria that needs an angle's sine or cosine takes both from here, once
// per evaluation.
#pragma once

namespace plyrupt {

struct SineCosine {
  float sine;
  float cosine;
};

// sin and cos of `radians`.
SineCosine sine_cosine(float radians);

}  // namespace plyrupt
