// strength_ratio() over arrays of stress states. The states go a block at a
// time: their components are first copied out into one array each, then one
// loop runs the inline kernel of strength_ratio_kernel.h over the block, with
// the strength constants (and, for one angle, its sine and cosine) worked out
// before the loop. The compiler turns that loop into vector code: with the
// components in arrays of their own it loads four states' SIGxx with one
// instruction, which the three-float records of the caller would not allow in
// baseline x86-64 code. Angles that differ per state get their sines and
// cosines for the block first, an out-of-line call each.
//
// Each block loop is built once per vector width (vector_width.h): the same
// loop body, compiled for baseline code and, where the build has them, for
// AVX2 (eight states an instruction instead of four; AVX2 brings no fused
// multiply-add, and contraction is off, so every lane rounds as the scalar
// function does). The public functions take the widest the processor runs;
// each block loop notes its width as it starts (batch_loop_width.h), since
// nothing in the ratios shows which ran.
#include <algorithm>
#include <cstddef>

#include "criteria/batch_loop_width.h"
#include "criteria/strength_ratio_kernel.h"
#include "criteria/strength_ratios_by_width.h"
#include "criteria/trig.h"
#include "criteria/vector_width.h"
#include "plyrupt/criteria.h"

namespace plyrupt {
namespace {

// States per block: the block's arrays stay in the first-level cache.
constexpr std::size_t kBlock = 256;

struct StateBlock {
  float sig_xx[kBlock];
  float sig_yy[kBlock];
  float tau_xy[kBlock];
};

struct AngleBlock {
  float sine[kBlock];
  float cosine[kBlock];
};

void copy_states(const StressState* stresses, std::size_t count, StateBlock& block) {
  for (std::size_t i = 0; i < count; ++i) {
    block.sig_xx[i] = stresses[i].sig_xx;
    block.sig_yy[i] = stresses[i].sig_yy;
    block.tau_xy[i] = stresses[i].tau_xy;
  }
}

// What `Kernel` needs of the strengths, in single precision.
template <typename Kernel>
using ConstantsOf = decltype(Kernel::constants(BasicStrengthSet<float>{}));

// The loop bodies, inlined into each width's function below so that each is
// compiled for that width.
template <typename Kernel>
[[gnu::always_inline]] inline void one_angle_loop(const StateBlock& block, std::size_t count,
                                                  SineCosine angle,
                                                  const ConstantsOf<Kernel>& constants,
                                                  FailurePair* __restrict ratios) {
  for (std::size_t i = 0; i < count; ++i) {
    const BasicStressState<float> stress{block.sig_xx[i], block.sig_yy[i], block.tau_xy[i]};
    ratios[i] = to_public(Kernel::ratios(stress, angle, constants));
  }
}

template <typename Kernel>
[[gnu::always_inline]] inline void own_angles_loop(const StateBlock& block,
                                                   const AngleBlock& angles, std::size_t count,
                                                   const ConstantsOf<Kernel>& constants,
                                                   FailurePair* __restrict ratios) {
  for (std::size_t i = 0; i < count; ++i) {
    const BasicStressState<float> stress{block.sig_xx[i], block.sig_yy[i], block.tau_xy[i]};
    const SineCosine angle{angles.sine[i], angles.cosine[i]};
    ratios[i] = to_public(Kernel::ratios(stress, angle, constants));
  }
}

template <typename Kernel>
void baseline_block_at_one_angle(const StateBlock& block, std::size_t count, SineCosine angle,
                                 const ConstantsOf<Kernel>& constants,
                                 FailurePair* __restrict ratios) {
  note_batch_loop_width(VectorWidth::kBaseline);
  one_angle_loop<Kernel>(block, count, angle, constants, ratios);
}

template <typename Kernel>
void baseline_block_at_own_angles(const StateBlock& block, const AngleBlock& angles,
                                  std::size_t count, const ConstantsOf<Kernel>& constants,
                                  FailurePair* __restrict ratios) {
  note_batch_loop_width(VectorWidth::kBaseline);
  own_angles_loop<Kernel>(block, angles, count, constants, ratios);
}

// The same loops for AVX2, where the build has them (otherwise these are
// baseline code too, and never chosen).
#if PLYRUPT_AVX2_LOOPS
#define PLYRUPT_FOR_AVX2 [[gnu::target("avx2")]]
#else
#define PLYRUPT_FOR_AVX2
#endif

template <typename Kernel>
PLYRUPT_FOR_AVX2 void avx2_block_at_one_angle(const StateBlock& block, std::size_t count,
                                              SineCosine angle,
                                              const ConstantsOf<Kernel>& constants,
                                              FailurePair* __restrict ratios) {
  note_batch_loop_width(VectorWidth::kAvx2);
  one_angle_loop<Kernel>(block, count, angle, constants, ratios);
}

template <typename Kernel>
PLYRUPT_FOR_AVX2 void avx2_block_at_own_angles(const StateBlock& block, const AngleBlock& angles,
                                               std::size_t count,
                                               const ConstantsOf<Kernel>& constants,
                                               FailurePair* __restrict ratios) {
  note_batch_loop_width(VectorWidth::kAvx2);
  own_angles_loop<Kernel>(block, angles, count, constants, ratios);
}

// The loop for `width` if it runs here, the baseline loop otherwise.
template <typename BlockLoop>
BlockLoop for_width(VectorWidth width, BlockLoop baseline, BlockLoop avx2) {
  return width == VectorWidth::kAvx2 && vector_width_runs_here(width) ? avx2 : baseline;
}

template <typename Kernel>
void at_one_angle(VectorWidth width, float theta_radians, const StressState* stresses,
                  std::size_t count, const StrengthSet& strengths, FailurePair* ratios) {
  const auto block_ratios =
      for_width(width, baseline_block_at_one_angle<Kernel>, avx2_block_at_one_angle<Kernel>);
  const SineCosine angle = sine_cosine(theta_radians);
  const ConstantsOf<Kernel> constants = Kernel::constants(to_basic(strengths));
  StateBlock block;
  for (std::size_t start = 0; start < count; start += kBlock) {
    const std::size_t size = std::min(kBlock, count - start);
    copy_states(stresses + start, size, block);
    block_ratios(block, size, angle, constants, ratios + start);
  }
}

// `to_radians` turns each given angle into the angle strength_ratio() would
// be called with.
template <typename Kernel, typename ToRadians>
void at_own_angles(VectorWidth width, const float* given_angles, ToRadians to_radians,
                   const StressState* stresses, std::size_t count, const StrengthSet& strengths,
                   FailurePair* ratios) {
  const auto block_ratios =
      for_width(width, baseline_block_at_own_angles<Kernel>, avx2_block_at_own_angles<Kernel>);
  const ConstantsOf<Kernel> constants = Kernel::constants(to_basic(strengths));
  StateBlock block;
  AngleBlock angles;
  for (std::size_t start = 0; start < count; start += kBlock) {
    const std::size_t size = std::min(kBlock, count - start);
    for (std::size_t i = 0; i < size; ++i) {
      const SineCosine angle = sine_cosine(to_radians(given_angles[start + i]));
      angles.sine[i] = angle.sine;
      angles.cosine[i] = angle.cosine;
    }
    copy_states(stresses + start, size, block);
    block_ratios(block, angles, size, constants, ratios + start);
  }
}

template <typename ToRadians>
void at_given_angles(VectorWidth width, Criterion criterion, std::span<const float> given_angles,
                     ToRadians to_radians, std::span<const StressState> stresses,
                     const StrengthSet& strengths, std::span<FailurePair> ratios) {
  const std::size_t count = std::min({given_angles.size(), stresses.size(), ratios.size()});
  kernel::visit_criterion(criterion, [&]<typename Kernel>(Kernel) {
    at_own_angles<Kernel>(width, given_angles.data(), to_radians, stresses.data(), count, strengths,
                          ratios.data());
  });
}

}  // namespace

void strength_ratios(VectorWidth width, Criterion criterion, float theta_radians,
                     std::span<const StressState> stresses, const StrengthSet& strengths,
                     std::span<FailurePair> ratios) {
  const std::size_t count = std::min(stresses.size(), ratios.size());
  kernel::visit_criterion(criterion, [&]<typename Kernel>(Kernel) {
    at_one_angle<Kernel>(width, theta_radians, stresses.data(), count, strengths, ratios.data());
  });
}

void strength_ratios(VectorWidth width, Criterion criterion, std::span<const float> theta_radians,
                     std::span<const StressState> stresses, const StrengthSet& strengths,
                     std::span<FailurePair> ratios) {
  at_given_angles(
      width, criterion, theta_radians, [](float radians) { return radians; }, stresses, strengths,
      ratios);
}

void strength_ratios_at_degrees(VectorWidth width, Criterion criterion,
                                std::span<const float> degrees,
                                std::span<const StressState> stresses, const StrengthSet& strengths,
                                std::span<FailurePair> ratios) {
  at_given_angles(width, criterion, degrees, radians_from_degrees, stresses, strengths, ratios);
}

void strength_ratios(Criterion criterion, float theta_radians,
                     std::span<const StressState> stresses, const StrengthSet& strengths,
                     std::span<FailurePair> ratios) noexcept {
  strength_ratios(widest_vector_width(), criterion, theta_radians, stresses, strengths, ratios);
}

void strength_ratios(Criterion criterion, std::span<const float> theta_radians,
                     std::span<const StressState> stresses, const StrengthSet& strengths,
                     std::span<FailurePair> ratios) noexcept {
  strength_ratios(widest_vector_width(), criterion, theta_radians, stresses, strengths, ratios);
}

void strength_ratios_at_degrees(Criterion criterion, std::span<const float> degrees,
                                std::span<const StressState> stresses, const StrengthSet& strengths,
                                std::span<FailurePair> ratios) noexcept {
  strength_ratios_at_degrees(widest_vector_width(), criterion, degrees, stresses, strengths,
                             ratios);
}

}  // namespace plyrupt
