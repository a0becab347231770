// The branch-free choices the strength-ratio kernels are written with, at
// either precision. A kernel computes every value it may need and then
// selects between them, so that a loop of kernels over many states has no
// branch in it and compiles to vector code; since vector and scalar
// instructions round alike, one state and a batch give the same bits.
#pragma once

#include <bit>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "criteria/ply_values.h"

namespace plyrupt::kernel {

template <Precision T>
inline constexpr T kInfinity = std::numeric_limits<T>::infinity();
template <Precision T>
inline constexpr T kNan = std::numeric_limits<T>::quiet_NaN();

// `when` ? `chosen` : `otherwise`, by masking the bits of both, so both are
// always computed and the compiler keeps no branch to skip either: a branch
// around a division or square root would keep the loop from vectorising,
// since the compiler may not move operations that can raise a floating-point
// exception out of a condition.
template <Precision T>
inline T select(bool when, T chosen, T otherwise) {
  using Bits = std::conditional_t<sizeof(T) == sizeof(std::uint32_t), std::uint32_t, std::uint64_t>;
  static_assert(sizeof(Bits) == sizeof(T));
  const Bits mask = Bits{0} - static_cast<Bits>(when);
  return std::bit_cast<T>((std::bit_cast<Bits>(chosen) & mask) |
                          (std::bit_cast<Bits>(otherwise) & ~mask));
}

}  // namespace plyrupt::kernel
