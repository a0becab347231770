// Doubles as the laminate outputs write them: the shortest decimal that reads
// back to the same double (CSV and JSON), or rounded to a few significant
// digits for a table a person reads. A zero is written "0" and a NaN "nan",
// whatever their sign; infinities "inf" and "-inf".
#pragma once

#include <string>

namespace plyrupt {

// Significant digits of the laminate's text tables.
inline constexpr int kTableDigits = 6;

// "0.125", "1739000000", "-3.129e-06": what std::to_chars writes shortest.
std::string shortest_double_text(double value);

// Rounded to kTableDigits significant digits, %g style: "1.739e+09", "0.125".
std::string table_double_text(double value);

}  // namespace plyrupt
