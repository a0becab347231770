// The double-precision sine and cosine that sine_cosine() rounds to float,
// with the bound on their error that its proof of correct rounding relies on
// (docs/numerics.md derives the bound). Private to the library, its tests and
// the proof in tools/.
#pragma once

namespace plyrupt {

struct SineCosineApprox {
  double sine;
  double cosine;
};

// For every finite float x, each value differs from the exact sin x or cos x
// by at most kSineCosineRelativeError times the exact value. An infinite or
// NaN argument gives NaN for both.
SineCosineApprox sine_cosine_approx(float radians);

// 2^-51; the analysis gives at most 3.3·2^-53 where the value is ±cos r and
// 2.7·2^-53 where it is ±sin r (r the reduced angle).
inline constexpr double kSineCosineRelativeError = 0x1p-51;

}  // namespace plyrupt
