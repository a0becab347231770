// The axes: the fibre angle from -90 to +90, round linear stress ticks that
// hold zero, whole decades on a log axis, both keeping every value 5% of
// the axis clear of its ends, and where a value lands along them.
#include "plot/axis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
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

TEST(PlotAngleAxis, RunsFromMinus90To90WithATickEvery15Degrees) {
  const std::vector<Tick> ticks = angle_ticks();
  ASSERT_EQ(ticks.size(), 13u);
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    const int angle = -90 + 15 * static_cast<int>(i);
    EXPECT_EQ(ticks[i].value, static_cast<float>(angle));
    EXPECT_EQ(ticks[i].label, std::to_string(angle));
    EXPECT_FLOAT_EQ(ticks[i].fraction, static_cast<float>(i) / 12.0f);
    EXPECT_TRUE(ticks[i].major);
  }
  EXPECT_EQ(angle_fraction(-90.0f), 0.0f);
  EXPECT_EQ(angle_fraction(0.0f), 0.5f);
  EXPECT_EQ(angle_fraction(90.0f), 1.0f);
  EXPECT_FLOAT_EQ(angle_fraction(-0.5f), 89.5f / 180.0f);
}

// Each case worked by hand: for each step of 1, 2 or 5 times a power of ten,
// from the least, the bounds on whole steps around the values and zero,
// moved out a step at a time until the least and greatest value stand at
// least a twentieth of the axis inside them; the first step that leaves at
// most ten intervals wins.
TEST(PlotStressAxis, LinearTicksAreRoundHoldZeroAndKeepClearOfTheEnds) {
  struct Case {
    std::vector<float> values;
    float low, high;
    std::vector<std::string> labels;
  };
  const Case cases[] = {
      // Steps of 100 and 200 need more than ten intervals. Step 500: -1500
      // to 1500 leaves 1500 on the top end; to 2000, the gaps of 300 and 500
      // are both at least 3500 / 20 = 175.
      {{1500.0f, -1200.0f, 40.0f},
       -1500.0f,
       2000.0f,
       {"-1500", "-1000", "-500", "0", "500", "1000", "1500", "2000"}},
      // Step 50: -250 leaves a gap of 4 under 300 / 20 = 15, -300 one of 54;
      // 50 leaves 10 above 40, under 350 / 20 = 17.5, so 100. Gaps 54 and 60
      // against 400 / 20 = 20.
      {{40.0f, -246.0f},
       -300.0f,
       100.0f,
       {"-300", "-250", "-200", "-150", "-100", "-50", "0", "50", "100"}},
      // Positive values only: the axis still starts at zero, 0.05 clear of
      // the least value; 0.3 on the top end moves it to 0.35.
      {{0.3f, 0.05f},
       0.0f,
       0.35f,
       {"0", "0.05", "0.10", "0.15", "0.20", "0.25", "0.30", "0.35"}},
      // Exactly ten intervals of 1, with gaps of 0.6 against 10 / 20 = 0.5.
      {{9.4f, 0.6f}, 0.0f, 10.0f, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
      // 10 on the top end of 0 to 10 would need an eleventh interval of 1:
      // steps of 2, 0 to 12.
      {{10.0f, 3.0f}, 0.0f, 12.0f, {"0", "2", "4", "6", "8", "10", "12"}},
      // Nothing finite: -1 to 1 in ten steps of 0.2.
      {{kNaN, kInfinity, -kInfinity},
       -1.0f,
       1.0f,
       {"-1.0", "-0.8", "-0.6", "-0.4", "-0.2", "0", "0.2", "0.4", "0.6", "0.8", "1.0"}},
      // Very large stresses are labelled in exponent form. Steps of 1e11 and
      // 2e11 need more than ten intervals; 5e11 moves both ends out one step.
      {{2.0e12f, -1.0e12f},
       -1.5e12f,
       2.5e12f,
       {"-1.5e+12", "-1e+12", "-5e+11", "0", "5e+11", "1e+12", "1.5e+12", "2e+12", "2.5e+12"}},
      // Very small ones too: steps of 5e-9, the top end moved to 3.5e-8.
      {{3.0e-8f},
       0.0f,
       3.5e-8f,
       {"0", "5e-09", "1e-08", "1.5e-08", "2e-08", "2.5e-08", "3e-08", "3.5e-08"}},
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

// Whatever the values, every finite one lies a twentieth of the axis clear
// of both ends.
TEST(PlotStressAxis, EveryValueKeepsClearOfBothEnds) {
  const std::vector<std::vector<float>> sets = {
      {1500.0f, -1200.0f},  {2000.0f, -1000.0f}, {1.0f, -1.0f},     {0.001f, 1000.0f},
      {-5.0f, -0.1f},       {99.99f, -0.01f},    {250.0f, 40.0f},   {3000.0f, -1200.0f, 40.0f},
      {123.4f, -987.6f},    {1.0e-6f, 2.0e-6f},  {100.0f},          {10.0f, 100.0f, 1000.0f},
  };
  for (const std::vector<float>& values : sets) {
    for (bool logarithmic : {false, true}) {
      StressAxis axis = logarithmic ? log_axis(values) : linear_axis(values);
      for (float value : values) {
        std::optional<float> fraction = axis_fraction(axis, value);
        if (!fraction) continue;  // zero or below on a log axis
        EXPECT_GE(*fraction, 0.05f - 1e-6f) << value << (logarithmic ? " log" : " linear");
        EXPECT_LE(*fraction, 0.95f + 1e-6f) << value << (logarithmic ? " log" : " linear");
      }
    }
  }
}

// Stresses below the least normal float: the search for a step passes over
// the powers of ten a float cannot hold (10^-39 is 0 as a float, and a zero
// step gave NaN bounds) and settles on steps of 10^-38. A zero value needs
// the bottom moved a step down to keep clear; 3e-39 alone sits 0.3 of the
// way up an axis from 0 to 10^-38.
TEST(PlotStressAxis, LinearAxisOfTinyStressesStaysFinite) {
  const float step = 1.0f / 1.0e38f;  // 10^-38 as the axis forms it
  const struct {
    std::vector<float> values;
    float low;
    float high;
    std::size_t ticks;
  } cases[] = {
      {{0.0f, 1.0e-40f}, -step, step, 3},
      {{-1.0e-40f, 1.0e-40f}, -step, step, 3},
      {{3.0e-39f}, 0.0f, step, 2},
  };
  for (const auto& c : cases) {
    StressAxis axis = linear_axis(c.values);
    EXPECT_EQ(axis.low, c.low) << c.values.back();
    EXPECT_EQ(axis.high, c.high) << c.values.back();
    EXPECT_EQ(axis.ticks.size(), c.ticks) << c.values.back();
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

TEST(PlotStressAxis, LogAxisSpansWholeDecadesClearOfTheValues) {
  struct Case {
    std::vector<float> values;
    float low, high;
    std::vector<std::string> labels;
    std::size_t minor_ticks;
  };
  const Case cases[] = {
      // 40 to 1500 lies within 10^1 to 10^4, log10 0.60 and 0.82 inside its
      // ends against 3 / 20 = 0.15; eight minor ticks per decade.
      {{40.0f, 1500.0f, 246.0f}, 1.0f, 4.0f, {"10", "100", "1000", "10000"}, 24},
      {{0.02f, 0.5f}, -2.0f, 0.0f, {"0.01", "0.1", "1"}, 16},
      // A decade value would stand on the bottom end of 10^2 to 10^3: the
      // axis starts a decade lower.
      {{100.0f}, 1.0f, 3.0f, {"10", "100", "1000"}, 16},
      // Zero, non-finite and negative values are left out; none left gives 1 to 10.
      {{0.0f, kNaN, kInfinity, -5.0f}, 0.0f, 1.0f, {"1", "10"}, 8},
      // Decades at both ends move out one each. Beyond six decades the
      // minor ticks would crowd: none.
      {{1.0e-3f, 1.0e5f},
       -4.0f,
       6.0f,
       {"0.0001", "0.001", "0.01", "0.1", "1", "10", "100", "1000", "10000", "100000", "1000000"},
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
  StressAxis linear = linear_axis({1500.0f, -1200.0f});  // -1500 to 2000
  EXPECT_FLOAT_EQ(*axis_fraction(linear, 0.0f), 1500.0f / 3500.0f);
  EXPECT_FLOAT_EQ(*axis_fraction(linear, -1200.0f), 300.0f / 3500.0f);
  EXPECT_FLOAT_EQ(*axis_fraction(linear, 1500.0f), 3000.0f / 3500.0f);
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
