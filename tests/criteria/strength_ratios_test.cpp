// strength_ratios() against strength_ratio(), state by state, to the bit: over
// random states of every magnitude and over the values where IEEE arithmetic
// has its special cases, at one angle for all and at an angle per state, with
// the loops of every vector width this processor runs.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "criteria/batch_loop_width.h"
#include "criteria/strength_ratios_by_width.h"
#include "criteria/vector_width.h"
#include "criteria_test_support.h"
#include "plyrupt/criteria.h"

namespace plyrupt {
namespace {

using test::criterion_name;
using test::kAllCriteria;
using test::kCarbonEpoxy;
using test::kGlassEpoxy;
using test::kReference;

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
constexpr float kLargest = std::numeric_limits<float>::max();
constexpr float kSmallestNormal = std::numeric_limits<float>::min();
constexpr float kSmallestSubnormal = std::numeric_limits<float>::denorm_min();

// A transverse strength above half the fibre strength: Tsai-Hill paths that
// never fail.
constexpr StrengthSet kStiffMatrix{900.0f, 700.0f, 380.0f, 420.0f, 110.0f};

// The same bits, or NaN for both (a NaN's sign and payload carry no meaning).
bool same(float got, float want) {
  if (std::isnan(want)) return std::isnan(got);
  return std::bit_cast<std::uint32_t>(got) == std::bit_cast<std::uint32_t>(want);
}

// Components where the arithmetic is special: zeros of both signs,
// subnormals, the float range's ends, infinities and NaN, among ordinary
// stresses.
constexpr float kSpecialValues[] = {0.0f,
                                    -0.0f,
                                    kSmallestSubnormal,
                                    -kSmallestSubnormal,
                                    3.0f * kSmallestSubnormal,
                                    kSmallestNormal,
                                    -kSmallestNormal,
                                    kLargest,
                                    -kLargest,
                                    1e30f,
                                    -1e-30f,
                                    kInfinity,
                                    -kInfinity,
                                    kNan,
                                    1.0f,
                                    -1.0f,
                                    100.0f,
                                    -250.0f};

// Every state whose components are all taken from kSpecialValues (18³ of
// them), then random states: ordinary stresses, stresses of any magnitude
// (a random sign and exponent over the whole float range, subnormals
// included), and ordinary states with one component replaced by a special
// value.
std::vector<StressState> test_states() {
  std::vector<StressState> states;
  for (float xx : kSpecialValues) {
    for (float yy : kSpecialValues) {
      for (float xy : kSpecialValues) states.push_back({xx, yy, xy});
    }
  }
  std::mt19937 random(20240611u);
  std::uniform_real_distribution<float> ordinary(-2000.0f, 2000.0f);
  std::uniform_int_distribution<std::uint32_t> any_bits(0u, 0xFF7FFFFFu);
  std::uniform_int_distribution<std::size_t> special(0, std::size(kSpecialValues) - 1);
  std::uniform_int_distribution<int> component(0, 2);
  auto any_finite = [&] {
    // Drop the bit patterns of infinities and NaN (exponent all ones).
    std::uint32_t bits = any_bits(random);
    if ((bits & 0x7F800000u) == 0x7F800000u) bits &= 0xBF7FFFFFu;
    return std::bit_cast<float>(bits);
  };
  for (int i = 0; i < 20000; ++i)
    states.push_back({ordinary(random), ordinary(random), ordinary(random)});
  for (int i = 0; i < 20000; ++i) states.push_back({any_finite(), any_finite(), any_finite()});
  for (int i = 0; i < 5000; ++i) {
    StressState state{ordinary(random), ordinary(random), ordinary(random)};
    float* components[] = {&state.sig_xx, &state.sig_yy, &state.tau_xy};
    *components[component(random)] = kSpecialValues[special(random)];
    states.push_back(state);
  }
  return states;
}

const char* width_name(VectorWidth width) {
  return width == VectorWidth::kAvx2 ? "AVX2" : "baseline";
}

struct Mismatch {
  int count = 0;
  void check(Criterion criterion, float theta, const StressState& state, const FailurePair& got,
             const FailurePair& want) {
    if (same(got.positive, want.positive) && same(got.negative, want.negative)) return;
    if (++count > 5) return;
    ADD_FAILURE() << criterion_name(criterion) << " at " << theta << " rad, state (" << state.sig_xx
                  << ", " << state.sig_yy << ", " << state.tau_xy << "): batch (" << got.positive
                  << ", " << got.negative << "), one state (" << want.positive << ", "
                  << want.negative << ")";
  }
};

TEST(StrengthRatios, OneAngleForAllEqualsEachStateAlone) {
  const std::vector<StressState> states = test_states();
  std::vector<FailurePair> ratios(states.size());
  for (VectorWidth width : vector_widths_here()) {
    for (const StrengthSet& ply : {kReference, kCarbonEpoxy, kGlassEpoxy, kStiffMatrix}) {
      for (Criterion criterion : kAllCriteria) {
        for (float degrees : {0.0f, 30.0f, -45.0f, 90.0f, 17.25f, -89.5f}) {
          const float theta = radians_from_degrees(degrees);
          strength_ratios(width, criterion, theta, states, ply, ratios);
          Mismatch mismatch;
          for (std::size_t i = 0; i < states.size(); ++i) {
            mismatch.check(criterion, theta, states[i], ratios[i],
                           strength_ratio(criterion, theta, states[i], ply));
          }
          EXPECT_EQ(mismatch.count, 0)
              << criterion_name(criterion) << " at " << degrees << ", " << width_name(width);
        }
      }
    }
  }
}

TEST(StrengthRatios, AnAnglePerStateEqualsEachStateAlone) {
  const std::vector<StressState> states = test_states();
  std::mt19937 random(7u);
  std::uniform_real_distribution<float> any_degrees(-360.0f, 360.0f);
  std::vector<float> degrees(states.size());
  for (float& angle : degrees) angle = any_degrees(random);
  // A few angles that are not angles at all.
  degrees[1] = kNan;
  degrees[2] = kInfinity;
  degrees[3] = -0.0f;
  std::vector<float> radians(degrees.size());
  for (std::size_t i = 0; i < degrees.size(); ++i) radians[i] = radians_from_degrees(degrees[i]);

  std::vector<FailurePair> by_radians(states.size());
  std::vector<FailurePair> by_degrees(states.size());
  for (VectorWidth width : vector_widths_here()) {
    for (Criterion criterion : kAllCriteria) {
      strength_ratios(width, criterion, radians, states, kReference, by_radians);
      strength_ratios_at_degrees(width, criterion, degrees, states, kReference, by_degrees);
      Mismatch mismatch;
      for (std::size_t i = 0; i < states.size(); ++i) {
        const FailurePair want = strength_ratio(criterion, radians[i], states[i], kReference);
        mismatch.check(criterion, radians[i], states[i], by_radians[i], want);
        mismatch.check(criterion, radians[i], states[i], by_degrees[i], want);
      }
      EXPECT_EQ(mismatch.count, 0) << criterion_name(criterion) << ", " << width_name(width);
    }
  }
}

// The public functions take the widest loops this processor runs, and
// x86-64 processors with AVX2 get them where the build has them.
TEST(StrengthRatios, TheWidestWidthThatRunsHere) {
  const std::vector<VectorWidth> widths = vector_widths_here();
  ASSERT_FALSE(widths.empty());
  EXPECT_EQ(widths.front(), VectorWidth::kBaseline);
  EXPECT_EQ(widest_vector_width(), widths.back());
  for (VectorWidth width : widths) EXPECT_TRUE(vector_width_runs_here(width));
#if PLYRUPT_AVX2_LOOPS
  EXPECT_EQ(vector_width_runs_here(VectorWidth::kAvx2), __builtin_cpu_supports("avx2") != 0);
#else
  EXPECT_FALSE(vector_width_runs_here(VectorWidth::kAvx2));
#endif
}

// The batch functions run the AVX2 loops on a processor that runs AVX2 (in
// a build by g++ for x86-64, which has them) and the baseline loops
// elsewhere; a width named that does not run here falls back to baseline.
// The results are the same bits either way, so the loops' own note is
// what tells.
TEST(StrengthRatios, TheAvx2LoopsRunWhereTheProcessorHasAvx2) {
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
  const bool avx2 = __builtin_cpu_supports("avx2") != 0;
#else
  const bool avx2 = false;
#endif
  const VectorWidth want = avx2 ? VectorWidth::kAvx2 : VectorWidth::kBaseline;
  const std::vector<StressState> states(300, StressState{100.0f, -20.0f, 5.0f});
  const std::vector<float> angles(states.size(), 30.0f);
  std::vector<FailurePair> ratios(states.size());
  for (Criterion criterion : kAllCriteria) {
    SCOPED_TRACE(criterion_name(criterion));
    strength_ratios(VectorWidth::kBaseline, criterion, 0.5f, states, kReference, ratios);
    EXPECT_EQ(last_batch_loop_width(), VectorWidth::kBaseline);
    strength_ratios(criterion, 0.5f, states, kReference, ratios);
    EXPECT_STREQ(width_name(last_batch_loop_width()), width_name(want)) << "one angle";

    strength_ratios(VectorWidth::kBaseline, criterion, angles, states, kReference, ratios);
    strength_ratios(criterion, angles, states, kReference, ratios);
    EXPECT_STREQ(width_name(last_batch_loop_width()), width_name(want)) << "an angle per state";

    strength_ratios_at_degrees(VectorWidth::kBaseline, criterion, angles, states, kReference,
                               ratios);
    strength_ratios_at_degrees(criterion, angles, states, kReference, ratios);
    EXPECT_STREQ(width_name(last_batch_loop_width()), width_name(want)) << "degrees";

    strength_ratios(VectorWidth::kAvx2, criterion, 0.5f, states, kReference, ratios);
    EXPECT_STREQ(width_name(last_batch_loop_width()), width_name(want)) << "AVX2 named";
  }
}

// The maximum stress failure pair of a load is the strength ratios of its
// direction, to the bit, whatever the direction (a load built with any
// state as its direction).
TEST(StrengthRatios, MaximumStressOfAStateIsThePatternsEvaluation) {
  const std::vector<StressState> states = test_states();
  Mismatch mismatch;
  for (float degrees : {0.0f, 30.0f, -60.0f, 89.5f}) {
    const float theta = radians_from_degrees(degrees);
    for (const StressState& state : states) {
      mismatch.check(Criterion::kMaxStress, theta, state,
                     strength_ratio(Criterion::kMaxStress, theta, state, kGlassEpoxy),
                     max_stress(theta, test::pattern_load(5, state), kGlassEpoxy));
    }
  }
  EXPECT_EQ(mismatch.count, 0);
}

// Counts that end inside a block or a vector; spans of unequal length are
// evaluated over the shortest and leave the rest of the ratios alone.
TEST(StrengthRatios, EveryCountAndOnlyTheStatesGiven) {
  const FailurePair untouched{-7.0f, -7.0f};
  const float theta = radians_from_degrees(30.0f);
  for (std::size_t count : {0u, 1u, 3u, 4u, 5u, 255u, 256u, 257u, 1000u}) {
    std::vector<StressState> states(count, StressState{100.0f, -20.0f, 5.0f});
    std::vector<float> angles(count, theta);
    std::vector<FailurePair> ratios(count + 2, untouched);
    const FailurePair want = strength_ratio(Criterion::kTsaiWu, theta,
                                            states.empty() ? StressState{} : states[0], kReference);
    strength_ratios(Criterion::kTsaiWu, theta, states, kReference, ratios);
    for (std::size_t i = 0; i < count; ++i) {
      ASSERT_TRUE(same(ratios[i].positive, want.positive)) << count << " states, state " << i;
    }
    EXPECT_TRUE(same(ratios[count].positive, untouched.positive)) << count << " states";

    std::fill(ratios.begin(), ratios.end(), untouched);
    const std::span<const float> fewer_angles(angles.data(), count / 2);
    strength_ratios(Criterion::kTsaiWu, fewer_angles, states, kReference, ratios);
    for (std::size_t i = 0; i < count + 2; ++i) {
      const FailurePair expected = i < count / 2 ? want : untouched;
      ASSERT_TRUE(same(ratios[i].negative, expected.negative)) << count << " states, state " << i;
    }
  }
}

}  // namespace
}  // namespace plyrupt
