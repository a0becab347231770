// The program's pi: the single-precision value nearest to pi (bit pattern
// 40490FDB). The degree conversions and the envelope's angle steps use it.
#pragma once

namespace plyrupt {

inline constexpr float kPi = 3.1415927f;

}  // namespace plyrupt
