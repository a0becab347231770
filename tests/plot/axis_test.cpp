// The stress axis: round linear ticks that hold zero, whole decades on a log
// axis, and where a stress lands along it.
#include "plot/axis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace plyrupt {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

std::vector<std::string> major_labels(const StressAxis& axis) {
  std::vector<std::string> labels;
  for (const Tick& tick : axis.ticks) {
    if (tick.major) labels.push_back(tick.label);
  }
  return labels;
}

TEST(PlotStressAxis, LinearTicksAreRoundAndHoldZero) {
  struct Case {
    std::vector<float> values;
    float low, high;
    std::vector<std::string> labels;
  };
  const Case cases[] = {
      // Span 2700: steps of 100 and 200 need 27 and 14 intervals, 500 needs 6.
      {{1500.0f, -1200.0f, 40.0f},
       -1500.0f,
       1500.0f,
       {"-1500", "-1000", "-500", "0", "500", "1000", "1500"}},
      // Span 286: steps of 10 and 20 need 29 and 15 intervals, 50 needs 6.
      {{40.0f, -246.0f}, -250.0f, 50.0f, {"-250", "-200", "-150", "-100", "-50", "0", "50"}},
      // Positive values only: the axis still starts at zero. Span 0.3: steps
      // of 0.01 and 0.02 need 30 and 15 intervals, 0.05 needs 6.
      {{0.3f, 0.05f}, 0.0f, 0.3f, {"0", "0.05", "0.10", "0.15", "0.20", "0.25", "0.30"}},
      // Exactly ten intervals of 1.
      {{10.0f, 3.0f}, 0.0f, 10.0f, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
      // Nothing finite: -1 to 1 in ten steps of 0.2.
      {{kNaN, kInfinity, -kInfinity},
       -1.0f,
       1.0f,
       {"-1.0", "-0.8", "-0.6", "-0.4", "-0.2", "0", "0.2", "0.4", "0.6", "0.8", "1.0"}},
      // Very large stresses are labelled in exponent form. Span 3e12: steps
      // of 1e11 and 2e11 need 30 and 15 intervals, 5e11 needs 6.
      {{2.0e12f, -1.0e12f},
       -1.0e12f,
       2.0e12f,
       {"-1e+12", "-5e+11", "0", "5e+11", "1e+12", "1.5e+12", "2e+12"}},
      // Very small ones too. Span 3e-8: steps of 1e-9 and 2e-9 need 30 and
      // 15 intervals, 5e-9 needs 6.
      {{3.0e-8f}, 0.0f, 3.0e-8f, {"0", "5e-09", "1e-08", "1.5e-08", "2e-08", "2.5e-08", "3e-08"}},
  };
  for (const Case& c : cases) {
    StressAxis axis = linear_axis(c.values);
    EXPECT_FALSE(axis.logarithmic);
    EXPECT_FLOAT_EQ(axis.low, c.low) << c.labels.front();
    EXPECT_FLOAT_EQ(axis.high, c.high) << c.labels.front();
    EXPECT_EQ(major_labels(axis), c.labels);
    ASSERT_EQ(axis.ticks.size(), c.labels.size());
    EXPECT_EQ(axis.ticks.front().fraction, 0.0f);
    EXPECT_EQ(axis.ticks.back().fraction, 1.0f);
  }
}

TEST(PlotStressAxis, LinearAxisOfTheLargestFloatsStaysFinite) {
  StressAxis axis = linear_axis({3.0e38f, -3.0e38f});
  EXPECT_TRUE(std::isfinite(axis.low));
  EXPECT_TRUE(std::isfinite(axis.high));
  EXPECT_LE(axis.low, -3.0e38f);
  EXPECT_GE(axis.high, 3.0e38f);
  EXPECT_LE(axis.ticks.size(), 11u);
  EXPECT_FLOAT_EQ(*axis_fraction(axis, 0.0f), 0.5f);
  EXPECT_FLOAT_EQ(*axis_fraction(axis, axis.high), 1.0f);
}

TEST(PlotStressAxis, LogAxisSpansWholeDecades) {
  struct Case {
    std::vector<float> values;
    float low, high;
    std::vector<std::string> labels;
    std::size_t minor_ticks;
  };
  const Case cases[] = {
      // 40 to 1500 lies within 10^1 to 10^4; eight minor ticks per decade.
      {{40.0f, 1500.0f, 246.0f}, 1.0f, 4.0f, {"10", "100", "1000", "10000"}, 24},
      {{0.02f, 0.5f}, -2.0f, 0.0f, {"0.01", "0.1", "1"}, 16},
      // A single decade value still gets one decade above it.
      {{100.0f}, 2.0f, 3.0f, {"100", "1000"}, 8},
      // Zero, non-finite and negative values are left out; none left gives 1 to 10.
      {{0.0f, kNaN, kInfinity, -5.0f}, 0.0f, 1.0f, {"1", "10"}, 8},
      // Beyond six decades the minor ticks would crowd: none.
      {{1.0e-3f, 1.0e5f},
       -3.0f,
       5.0f,
       {"0.001", "0.01", "0.1", "1", "10", "100", "1000", "10000", "100000"},
       0},
  };
  for (const Case& c : cases) {
    StressAxis axis = log_axis(c.values);
    EXPECT_TRUE(axis.logarithmic);
    EXPECT_EQ(axis.low, c.low) << c.labels.front();
    EXPECT_EQ(axis.high, c.high) << c.labels.front();
    EXPECT_EQ(major_labels(axis), c.labels);
    EXPECT_EQ(axis.ticks.size() - c.labels.size(), c.minor_ticks) << c.labels.front();
  }
}

TEST(PlotStressAxis, MapsAStressToItsFractionOfTheAxis) {
  StressAxis linear = linear_axis({1500.0f, -1200.0f});  // -1500 to 1500
  EXPECT_FLOAT_EQ(*axis_fraction(linear, 0.0f), 0.5f);
  EXPECT_FLOAT_EQ(*axis_fraction(linear, -1200.0f), 0.1f);
  EXPECT_FLOAT_EQ(*axis_fraction(linear, 1500.0f), 1.0f);
  EXPECT_FALSE(axis_fraction(linear, kNaN).has_value());
  EXPECT_FALSE(axis_fraction(linear, -kInfinity).has_value());

  StressAxis log = log_axis({40.0f, 1500.0f});  // 10 to 10000
  EXPECT_FLOAT_EQ(*axis_fraction(log, 100.0f), 1.0f / 3.0f);
  // log10(40) = 1.60206: (1.60206 - 1) / 3 = 0.200687.
  EXPECT_NEAR(*axis_fraction(log, 40.0f), 0.200687f, 1e-6f);
  EXPECT_FALSE(axis_fraction(log, 0.0f).has_value());
  EXPECT_FALSE(axis_fraction(log, -40.0f).has_value());
  EXPECT_FALSE(axis_fraction(log, kInfinity).has_value());
  // The minor tick at 2 x 10^1 sits log10(2) / 3 of the way up.
  EXPECT_NEAR(log.ticks[1].fraction, 0.100343f, 1e-6f);
}

}  // namespace
}  // namespace plyrupt
