// The envelope's angles to the bit: theta starts at pi/2 and steps down by
// pi/360 by repeated float subtraction, and each row's degrees is
// (theta · 180) / pi, product first, each operation rounded to float. The
// envelope file and the CSV print these degrees; another order of the same
// operations gives another float at about a third of the rows.
#include <gtest/gtest.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "criteria_test_support.h"
#include "plyrupt/criteria.h"

namespace plyrupt {
namespace {

// Each row worked out in exact rational arithmetic from pi_f = 0x40490fdb
// (13176795 / 2^22): pi_f/2 exactly, the step pi_f/360 rounded to the
// nearest float, each subtraction rounded, then theta·180 rounded and the
// quotient by pi_f rounded. Where (theta / pi) · 180 gives another float,
// the comment says so; the row numbers count from 0 at +90 degrees.
TEST(Envelope, AnglesAndDegreesOfTheRowsToTheBit) {
  const struct {
    std::size_t row;
    std::uint32_t theta_radians;
    std::uint32_t degrees;
  } kRows[] = {
      {0, 0x3fc90fdb, 0x42b40000},    // 90
      {1, 0x3fc7f1e7, 0x42b30000},    // 89.5 (the other order: 0x42b30001)
      {2, 0x3fc6d3f3, 0x42b20001},    // 89.0000076
      {4, 0x3fc4980b, 0x42b00002},    // 88.0000153 (the other order: 0x42b00001)
      {6, 0x3fc25c23, 0x42ae0003},    // 87.0000229 (the other order: 0x42ae0002)
      {90, 0x3f49100d, 0x4234002d},   // 45.0001717
      {180, 0x36236000, 0x391242ca},  // 0.000139485259: a hair above zero
      {181, 0xbc0eefff, 0xbeffedb8},  // -0.499860525 (the other order: 0xbeffedb7)
      {182, 0xbc8ef51a, 0xbf7ff6dc},  // -0.999860525 (the other order: 0xbf7ff6db)
      {270, 0xbf490fbb, 0xc233ffe3},  // -44.9998894
      {359, 0xbfc7f1be, 0xc2b2ffdc},  // -89.4997253
      {360, 0xbfc90fb2, 0xc2b3ffdb},  // -89.9997177
  };
  for (Criterion criterion : test::kAllCriteria) {
    const std::vector<EnvelopeRow> rows = envelope(criterion, Load::uniaxial_x(), test::kReference);
    ASSERT_EQ(rows.size(), kEnvelopeRows);
    for (const auto& want : kRows) {
      const EnvelopeRow& row = rows[want.row];
      EXPECT_EQ(std::bit_cast<std::uint32_t>(row.theta_radians), want.theta_radians)
          << test::criterion_name(criterion) << " row " << want.row;
      EXPECT_EQ(std::bit_cast<std::uint32_t>(row.degrees), want.degrees)
          << test::criterion_name(criterion) << " row " << want.row;
    }
  }
}

}  // namespace
}  // namespace plyrupt
