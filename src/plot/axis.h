// The stress axis of an envelope figure: a linear axis with round tick
// values that always holds zero, or a logarithmic axis of whole decades for
// the magnitudes. An axis maps a stress to a fraction of its length.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace plyrupt {

struct Tick {
  float value;
  float fraction;  // position along the axis, 0 at the bottom and 1 at the top
  std::string label;
  bool major;  // minor ticks (2 to 9 times a decade) carry no label
};

struct StressAxis {
  bool logarithmic = false;
  float low = 0.0f;   // stress at the bottom, for a log axis the exponent of a decade
  float high = 1.0f;  // stress at the top, likewise
  std::vector<Tick> ticks;
};

// Linear axis over [min, max] widened to hold zero, with the largest step of
// 1, 2 or 5 times a power of ten that leaves at most ten intervals, bounds
// on whole steps. No finite value, or only zeros, gives -1 to 1.
StressAxis linear_axis(const std::vector<float>& values);

// Logarithmic axis over the positive finite values, from the decade at or
// below the least to the decade at or above the greatest, at least one
// decade; no positive value gives 1 to 10.
StressAxis log_axis(const std::vector<float>& values);

// Position of `value` along the axis, 0 at the bottom and 1 at the top.
// Nothing for a value the axis cannot show: not finite, or on a log axis
// zero or below.
std::optional<float> axis_fraction(const StressAxis& axis, float value);

}  // namespace plyrupt
