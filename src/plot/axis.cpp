#include "plot/axis.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace plyrupt {
namespace {

// 10 to a whole power, divided rather than multiplied below one so that
// tick values such as 0.3 come out as the nearest float.
float power_of_ten(int power) {
  float magnitude = std::pow(10.0f, static_cast<float>(std::abs(power)));
  return power < 0 ? 1.0f / magnitude : magnitude;
}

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

}  // namespace

StressAxis linear_axis(const std::vector<float>& values) {
  float least = 0.0f;
  float greatest = 0.0f;
  for (float value : values) {
    if (!std::isfinite(value)) continue;
    least = std::min(least, value);
    greatest = std::max(greatest, value);
  }
  if (least == greatest) {
    least = -1.0f;
    greatest = 1.0f;
  }
  // The span of two huge stresses of opposite sign can overflow; its tenth
  // cannot.
  float span = greatest - least;
  float magnitude =
      std::isfinite(span) ? std::log10(span) : std::log10(greatest / 10.0f - least / 10.0f) + 1.0f;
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
      if (last - first > kMostIntervals) continue;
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
  int first = 0;
  int last = 1;
  if (least > 0.0f) {
    first = static_cast<int>(std::floor(std::log10(least)));
    last = std::max(first + 1, static_cast<int>(std::ceil(std::log10(greatest))));
  }
  StressAxis axis;
  axis.logarithmic = true;
  axis.low = static_cast<float>(first);
  axis.high = static_cast<float>(last);
  const float decades = static_cast<float>(last - first);
  // Minor ticks only while a decade is tall enough to hold eight of them.
  constexpr int kMostDecadesWithMinorTicks = 6;
  const bool minor_ticks = last - first <= kMostDecadesWithMinorTicks;
  for (int power = first; power <= last; ++power) {
    float decade = power_of_ten(power);
    float base = static_cast<float>(power - first) / decades;
    axis.ticks.push_back({decade, base, tick_label(1, power), true});
    if (!minor_ticks || power == last) continue;
    for (int multiple = 2; multiple <= 9; ++multiple) {
      float fraction = base + std::log10(static_cast<float>(multiple)) / decades;
      axis.ticks.push_back({static_cast<float>(multiple) * decade, fraction, std::string(), false});
    }
  }
  return axis;
}

std::optional<float> axis_fraction(const StressAxis& axis, float value) {
  if (!std::isfinite(value)) return std::nullopt;
  if (axis.logarithmic) {
    if (value <= 0.0f) return std::nullopt;
    return (std::log10(value) - axis.low) / (axis.high - axis.low);
  }
  // Halves, for the same reason as the span above.
  return (value / 2.0f - axis.low / 2.0f) / (axis.high / 2.0f - axis.low / 2.0f);
}

}  // namespace plyrupt
