// Degrees to radians bit for bit: the product (degrees · pi) first, then the
// division by 180, each rounded to single precision. Multiplying by a
// rounded pi/180 instead gives another float at 766 of the 1801 tenth-degree
// angles in [-90, 90], and a printed result of the single-angle analysis
// changes at some of them (tests/e2e/single_angle_run_test.cpp, -85.7).
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "plyrupt/criteria.h"

namespace plyrupt {
namespace {

// Each expected value worked out in exact rational arithmetic from the float
// of the typed degrees and pi_f = 13176795 / 2^22 (3.14159274...): the
// product rounded to the nearest float, then the quotient by 180 rounded.
// Where the other order gives another float, it is one unit in the last
// place nearer zero, shown in the comment.
TEST(RadiansFromDegrees, ProductFirstThenTheDivisionBitForBit) {
  const struct {
    float degrees;
    std::uint32_t bits;  // (degrees · pi_f) / 180
  } kCases[] = {
      // -89.4000015 · pi_f = -280.8583984375 after rounding; / 180 =
      // -1.56032443 (the other order: -1.56032431).
      {-89.4F, 0xbfc7b8b6},
      // -85.6999969 · pi_f = -269.234497 after rounding; / 180 = -1.49574721
      // (the other order: -1.49574709).
      {-85.7F, 0xbfbf74a5},
      // 10 · pi_f = 31.4159279; / 180 = 0.174532935 (other: 0.17453292).
      {10.0F, 0x3e32b8c3},
      // 17.2999992 · pi_f = 54.3495522; / 180 = 0.301941961 (other: 0.301941931).
      {17.3F, 0x3e9a9823},
      // 89.9000015 · pi_f = 282.429199; / 180 = 1.56905115 (other: 1.56905103).
      {89.9F, 0x3fc8d6ab},
      // Angles where both orders agree: 30 · pi_f / 180 = 0.52359879 and the
      // float of pi/4, 0.785398185.
      {30.0F, 0x3f060a92},
      {45.0F, 0x3f490fdb},
      {-45.0F, 0xbf490fdb},
      {0.0F, 0x00000000},
  };
  for (const auto& c : kCases) {
    const std::uint32_t got = std::bit_cast<std::uint32_t>(radians_from_degrees(c.degrees));
    EXPECT_EQ(got, c.bits) << c.degrees << " degrees";
  }
}

}  // namespace
}  // namespace plyrupt
