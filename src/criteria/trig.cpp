// sine_cosine(): the double-precision values of trig_kernel rounded to float.
// Rounding a value known to within kSineCosineRelativeError gives the
// correctly rounded float unless the value lies that close to a point halfway
// between two floats. The few arguments where it does (found by the proof,
// tools/verify_trig) carry their correctly rounded results in a table.
#include "criteria/trig.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "criteria/trig_hard_cases.h"
#include "criteria/trig_kernel.h"

namespace plyrupt {

namespace {

// True when `value` lies within 4 of its own units in the last place of a
// point halfway between two floats: for a float-sized result those points
// have 1 followed by 28 zeros in the 29 bits a float drops. Within the error
// bound a value is at most 4 such units off, so every value whose rounding
// is in doubt is caught (and a few more).
bool near_halfway(double value) {
  const std::uint64_t dropped = std::bit_cast<std::uint64_t>(value) & 0x1fffffffu;
  return dropped - (0x10000000u - 4u) <= 8u;
}

}  // namespace

SineCosine sine_cosine(float radians) {
  const SineCosineApprox approx = sine_cosine_approx(radians);
  SineCosine result{static_cast<float>(approx.sine), static_cast<float>(approx.cosine)};
  if (near_halfway(approx.sine) || near_halfway(approx.cosine)) [[unlikely]] {
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(radians);
    const std::uint32_t magnitude_bits = bits & 0x7fffffffu;
    const auto found = std::lower_bound(
        kTrigHardCases.begin(), kTrigHardCases.end(), magnitude_bits,
        [](const TrigHardCase& entry, std::uint32_t key) { return entry.magnitude_bits < key; });
    if (found != kTrigHardCases.end() && found->magnitude_bits == magnitude_bits) {
      result.sine = (bits >> 31) != 0 ? -found->sine : found->sine;
      result.cosine = found->cosine;
    }
  }
  return result;
}

}  // namespace plyrupt
