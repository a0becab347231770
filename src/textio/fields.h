// The two numeric fields of a layout. Both round the exact stored float to
// nearest, exact halves to even, and fill the field with asterisks when the
// value does not fit.
#pragma once

#include <string>

namespace plyrupt {

// Fw.d: exactly w characters, d digits after the point. "0" before the point
// only when it fits; no minus sign on a value that rounds to zero.
std::string fixed_field(float value, int w, int d);

// Ew.d (d at least 1): exactly w characters, 0.D1...DdE+ee. Either zero
// gives 0.000000E+00; the leading 0 only when it fits.
std::string exponent_field(float value, int w, int d);

// Both fields write a NaN as " NaN" and an infinity as " Infinity" or
// " -Infinity", left-justified; a field too narrow for that text is asterisks.

}  // namespace plyrupt
