#include "plot/axis.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "plot/decimal_powers.h"

namespace plyrupt {
namespace {

// The label of the tick count x 10^power, composed from the integer so that
// no rounding shows: plain decimals for ordinary stresses ("1500", "0.05"),
// exponent form for the very large or small ("1.5e+12").
std::string tick_label(long count, int power) {
  if (count == 0) return std::string(1, '0');
  std::string sign = count < 0 ? "-" : "";
  std::string digits = std::to_string(std::labs(count));
  if (power >= 0 && power <= 9)
    return sign + digits + std::string(static_cast<std::size_t>(power), '0');
  if (power < 0 && power >= -6) {
    std::size_t decimals = static_cast<std::size_t>(-power);
    if (digits.size() <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
    digits.insert(digits.size() - decimals, 1, '.');
    return sign + digits;
  }
  int exponent = power + static_cast<int>(digits.size()) - 1;
  std::string mantissa = digits.substr(0, 1);
  std::string rest = digits.substr(1);
  while (!rest.empty() && rest.back() == '0') rest.pop_back();
  if (!rest.empty()) mantissa += "." + rest;
  std::string exponent_digits = std::to_string(std::abs(exponent));
  if (exponent_digits.size() < 2) exponent_digits.insert(0, 1, '0');
  return sign + mantissa + (exponent < 0 ? "e-" : "e+") + exponent_digits;
}

// Moves the bounds `first` and `last` out by whole units until `least` and
// `greatest`, in the same units, lie kStressClearance of the span inside
// them; `may_move_to` says whether a bound may take a new place. Each move
// adds a unit to one gap and only a twentieth of a unit to the clearance it
// needs, so few moves are needed.
template <typename MayMoveTo>
void keep_clear(float least, float greatest, float& first, float& last, MayMoveTo may_move_to) {
  for (bool moved = true; moved;) {
    moved = false;
    if (least - first < kStressClearance * (last - first) && may_move_to(first - 1.0f)) {
      first -= 1.0f;
      moved = true;
    }
    if (last - greatest < kStressClearance * (last - first) && may_move_to(last + 1.0f)) {
      last += 1.0f;
      moved = true;
    }
  }
}

}  // namespace

float angle_fraction(float degrees) {
  constexpr float kLeast = static_cast<float>(kLeastFibreAngle);
  constexpr float kSpan = static_cast<float>(kGreatestFibreAngle - kLeastFibreAngle);
  return (degrees - kLeast) / kSpan;
}

std::vector<Tick> angle_ticks() {
  std::vector<Tick> ticks;
  for (int angle = kLeastFibreAngle; angle <= kGreatestFibreAngle; angle += kFibreAngleTickStep) {
    const float degrees = static_cast<float>(angle);
    ticks.push_back({degrees, angle_fraction(degrees), std::to_string(angle), true});
  }
  return ticks;
}

StressAxis linear_axis(const std::vector<float>& values) {
  // The extreme values, and the range that also holds zero.
  float least_value = 0.0f;
  float greatest_value = 0.0f;
  bool any_value = false;
  for (float value : values) {
    if (!std::isfinite(value)) continue;
    least_value = any_value ? std::min(least_value, value) : value;
    greatest_value = any_value ? std::max(greatest_value, value) : value;
    any_value = true;
  }
  float least = std::min(least_value, 0.0f);
  float greatest = std::max(greatest_value, 0.0f);
  if (least == greatest) {
    least = -1.0f;
    greatest = 1.0f;
  }
  // The span of two huge stresses of opposite sign can overflow; its tenth
  // cannot.
  float span = greatest - least;
  float magnitude = std::isfinite(span) ? decimal_log(span)
                                        : decimal_log(greatest / 10.0f - least / 10.0f) + 1.0f;
  int power = static_cast<int>(std::floor(magnitude)) - 1;
  constexpr int kMultipliers[] = {1, 2, 5};
  constexpr float kMostIntervals = 10.0f;
  for (;; ++power) {
    for (int multiplier : kMultipliers) {
      float step = static_cast<float>(multiplier) * power_of_ten(power);
      // A bound within a ten-thousandth of a step of a tick counts as on it,
      // so that rounding in the division adds no interval.
      constexpr float kSlack = 1.0e-4f;
      float first = std::floor(least / step + kSlack);
      float last = std::ceil(greatest / step - kSlack);
      // A bound moves out only as far as a float stress reaches.
      keep_clear(least_value / step, greatest_value / step, first, last,
                 [step](float bound) { return std::isfinite(bound * step); });
      // 10^-39 and below are zero as floats: a zero step gives NaN bounds,
      // and is passed over too.
      if (!(last - first <= kMostIntervals)) continue;
      StressAxis axis;
      axis.low = first * step;
      axis.high = last * step;
      int intervals = static_cast<int>(last - first);
      for (int i = 0; i <= intervals; ++i) {
        long count = (static_cast<long>(first) + i) * multiplier;
        float value = power < 0 ? static_cast<float>(count) / power_of_ten(-power)
                                : static_cast<float>(count) * power_of_ten(power);
        float fraction = static_cast<float>(i) / static_cast<float>(intervals);
        axis.ticks.push_back({value, fraction, tick_label(count, power), true});
      }
      return axis;
    }
  }
}

StressAxis log_axis(const std::vector<float>& values) {
  float least = 0.0f;
  float greatest = 0.0f;
  for (float value : values) {
    if (!std::isfinite(value) || value <= 0.0f) continue;
    if (least == 0.0f || value < least) least = value;
    greatest = std::max(greatest, value);
  }
  float first = 0.0f;
  float last = 1.0f;
  if (least > 0.0f) {
    const float least_exponent = decimal_log(least);
    const float greatest_exponent = decimal_log(greatest);
    first = std::floor(least_exponent);
    last = std::max(first + 1.0f, std::ceil(greatest_exponent));
    keep_clear(least_exponent, greatest_exponent, first, last, [](float) { return true; });
  }
  StressAxis axis;
  axis.logarithmic = true;
  axis.low = first;
  axis.high = last;
  const int first_power = static_cast<int>(first);
  const int last_power = static_cast<int>(last);
  const float decades = last - first;
  // Minor ticks only while a decade is tall enough to hold eight of them.
  constexpr int kMostDecadesWithMinorTicks = 6;
  const bool minor_ticks = last_power - first_power <= kMostDecadesWithMinorTicks;
  for (int power = first_power; power <= last_power; ++power) {
    float decade = power_of_ten(power);
    float base = static_cast<float>(power - first_power) / decades;
    axis.ticks.push_back({decade, base, tick_label(1, power), true});
    if (!minor_ticks || power == last_power) continue;
    for (int multiple = 2; multiple <= 9; ++multiple) {
      float fraction = base + decimal_log(static_cast<float>(multiple)) / decades;
      axis.ticks.push_back({static_cast<float>(multiple) * decade, fraction, std::string(), false});
    }
  }
  return axis;
}

std::optional<float> axis_fraction(const StressAxis& axis, float value) {
  if (!std::isfinite(value)) return std::nullopt;
  if (axis.logarithmic) {
    if (value <= 0.0f) return std::nullopt;
    return (decimal_log(value) - axis.low) / (axis.high - axis.low);
  }
  // Halves, for the same reason as the span above.
  return (value / 2.0f - axis.low / 2.0f) / (axis.high / 2.0f - axis.low / 2.0f);
}

}  // namespace plyrupt
