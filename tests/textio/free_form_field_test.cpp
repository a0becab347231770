// The 15-character free-form real field of the strength record: the fixed
// form for magnitudes from 0.1 below 10 000 000, the 8-digit exponent form
// otherwise, rounded from the exact stored float.
#include <gtest/gtest.h>

#include "textio/layout/fields.h"

namespace plyrupt {
namespace {

TEST(FreeFormField, FixedAndExponentForms) {
  const struct {
    float value;
    const char* field;
  } kFields[] = {
      {1500.0f, "   1500.000    "},
      {250.0f, "   250.0000    "},
      {70.0f, "   70.00000    "},
      {150000.0f, "   150000.0    "},
      {9999999.0f, "   9999999.    "},
      {0.1f, "  0.1000000    "},
      {-40.0f, "  -40.00000    "},
      {1234.5677f, "   1234.568    "},
      {10000000.0f, "  1.0000000E+07"},
      {1.5e9f, "  1.5000000E+09"},
      {-1.5e9f, " -1.5000000E+09"},
      {0.05f, "  5.0000001E-02"},
      {0.0f, "  0.0000000E+00"},
      {-0.0f, "  0.0000000E+00"},
      // The float just under 0.1 stays under it at seven digits: exponent form.
      {0.099999994f, "  9.9999994E-02"},
      // 0.001 held as 0.00100000005: eight digits in the exponent form.
      {0.001f, "  1.0000000E-03"},
  };
  for (const auto& f : kFields) {
    EXPECT_EQ(free_form_field(f.value), f.field) << "value " << f.value;
  }
}

}  // namespace
}  // namespace plyrupt
