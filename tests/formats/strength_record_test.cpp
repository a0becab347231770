// The record of "maxstrs.txt": five 15-character free-form fields with
// nothing between them.
#include "formats/strength_record.h"

#include <gtest/gtest.h>

#include "expected_text.h"

namespace plyrupt::test {
namespace {

TEST(StrengthRecord, FiveFieldsWithNothingBetween) {
  EXPECT_EQ(strength_record({1500.0f, 1200.0f, 50.0f, 250.0f, 70.0f}),
            "   1500.000       1200.000       50.00000       250.0000       70.00000    ");
  EXPECT_EQ(strength_record({1500.0f, 1200.0f, 40.0f, 200.0f, 70.0f}), kReferenceRecord);
  EXPECT_EQ(kReferenceRecord.size(), 75U);
}

}  // namespace
}  // namespace plyrupt::test
