// The two axes of an envelope figure. The fibre angle runs across from -90
// to +90 degrees with a labelled tick every 15 degrees. The stress axis is a
// linear axis with round tick values that always holds zero, or a
// logarithmic axis of whole decades for the magnitudes; either keeps every
// plotted value clear of its ends. An axis maps a value to a fraction of its
// length.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace plyrupt {

// The fibre angles of an envelope, in degrees, and the spacing of their ticks.
inline constexpr int kLeastFibreAngle = -90;
inline constexpr int kGreatestFibreAngle = 90;
inline constexpr int kFibreAngleTickStep = 15;

// The least gap between a plotted stress and either end of the stress axis,
// as a fraction of the axis: a curve never runs along the frame.
inline constexpr float kStressClearance = 0.05f;

struct Tick {
  float value;
  float fraction;  // position along the axis, 0 at the start and 1 at the end
  std::string label;
  bool major;  // minor ticks (2 to 9 times a decade) carry no label
};

// Position of a fibre angle along its axis, 0 at -90 and 1 at +90 degrees.
float angle_fraction(float degrees);

// The angle ticks, -90 to +90 every kFibreAngleTickStep degrees, labelled
// with their whole degrees.
std::vector<Tick> angle_ticks();

struct StressAxis {
  bool logarithmic = false;
  float low = 0.0f;   // stress at the bottom, for a log axis the exponent of a decade
  float high = 1.0f;  // stress at the top, likewise
  std::vector<Tick> ticks;
};

// Linear axis over the finite values and zero, with the largest step of 1, 2
// or 5 times a power of ten that leaves at most ten intervals once the
// bounds, on whole steps, keep the least and greatest value kStressClearance
// of the axis inside them. No finite value, or only zeros, gives -1 to 1.
StressAxis linear_axis(const std::vector<float>& values);

// Logarithmic axis over the positive finite values, from a decade below the
// least to a decade above the greatest, at least one decade, each bound as
// near as keeps those values kStressClearance of the axis inside it; no
// positive value gives 1 to 10.
StressAxis log_axis(const std::vector<float>& values);

// Position of `value` along the axis, 0 at the bottom and 1 at the top.
// Nothing for a value the axis cannot show: not finite, or on a log axis
// zero or below.
std::optional<float> axis_fraction(const StressAxis& axis, float value);

}  // namespace plyrupt
