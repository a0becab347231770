// The choices the strength-ratio kernels are written with, at either
// precision. A kernel computes every value it may need and then chooses
// between them, so that a loop of kernels over many states has no branch
// around its arithmetic and compiles to vector code; since vector and scalar
// instructions round alike, one state and a batch give the same bits.
//
// Where both candidates are there anyway (two strengths, a ratio already
// compared), the choice is a plain ?:, which the compiler makes a blend or a
// max instruction in a loop (and in scalar code whatever is quickest). Where
// a candidate is computed for that choice alone (a division, a square root),
// the choice goes through select() below.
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
// always computed. With a ?: the compiler would move a division or square
// root needed only by one side into a branch of its own, and since it may
// not move an operation that can raise a floating-point exception out of a
// condition again, that branch would keep the loop from vectorising.
template <Precision T>
inline T select(bool when, T chosen, T otherwise) {
  using Bits = std::conditional_t<sizeof(T) == sizeof(std::uint32_t), std::uint32_t, std::uint64_t>;
  static_assert(sizeof(Bits) == sizeof(T));
  const Bits mask = Bits{0} - static_cast<Bits>(when);
  return std::bit_cast<T>((std::bit_cast<Bits>(chosen) & mask) |
                          (std::bit_cast<Bits>(otherwise) & ~mask));
}

}  // namespace plyrupt::kernel
