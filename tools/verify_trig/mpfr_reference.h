// The exact sine and cosine of a float, as MPFR works them out: the
// correctly rounded float, and how far a double approximation lies from the
// exact value. The proof of sine_cosine() and its tests measure against these.
#pragma once

namespace plyrupt {

// sin x or cos x rounded to the nearest float (subnormal results too); NaN
// for an infinite or NaN x.
float mpfr_sine(float x);
float mpfr_cosine(float x);

// Both at once (one MPFR call, about half the time of the two above).
struct MpfrSineCosine {
  float sine;
  float cosine;
};
MpfrSineCosine mpfr_sine_cosine(float x);

// |approx - exact| / |exact| for the exact sin x or cos x of a finite x whose
// sine or cosine is not zero.
double mpfr_sine_relative_error(float x, double approx);
double mpfr_cosine_relative_error(float x, double approx);

}  // namespace plyrupt
