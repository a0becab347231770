// Powers of ten and decimal logarithms for the figure's stress axis, from
// IEEE arithmetic alone. The C libraries' powf and log10f differ from one
// system to another in the last bit, and a figure's coordinates and ticks
// would differ with them; these give the same float on every machine with
// IEEE single and double precision, so a figure is the same bytes
// everywhere.
#pragma once

namespace plyrupt {

// 10 to a whole power, rounded to the nearest float: 1e0f to 1e38f as the
// compiler reads those constants, infinity above. A negative power is the
// quotient 1 / 10^-power, so that 10^-1 is the float nearest 0.1; zero below
// 10^-38.
float power_of_ten(int power);

// The decimal logarithm of `value`: the exact logarithm rounded once to
// float, the rounding made from a double-precision value whose relative error
// is below 2^-49 (so the result is the correctly rounded one except where
// the logarithm lies within that of a rounding boundary, and is exactly n for
// 10^n, 0 <= n <= 10). Minus infinity for zero, NaN for a negative value or
// NaN, infinity for infinity, as log10f.
float decimal_log(float value);

}  // namespace plyrupt
