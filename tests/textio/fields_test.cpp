// The numeric fields Fw.d and Ew.d against hand-worked field texts, plus the
// rounding and fitting cases around them.
#include "textio/layout/fields.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace plyrupt {
namespace {

enum class Form { kFixed, kExponent };

struct FieldCase {
  float value;
  Form form;
  int w;
  int d;
  const char* text;  // the whole field, blanks included
};

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kSmallest = std::numeric_limits<float>::denorm_min();

// Every row of the field examples.
const FieldCase kExamples[] = {
    {90.0F, Form::kFixed, 5, 1, " 90.0"},
    {-90.0F, Form::kFixed, 5, 1, "-90.0"},
    {0.00014F, Form::kFixed, 5, 1, "  0.0"},
    {-0.04F, Form::kFixed, 5, 1, "  0.0"},
    {100.0F, Form::kFixed, 5, 1, "100.0"},
    {99.96F, Form::kFixed, 5, 1, "100.0"},
    {-100.0F, Form::kFixed, 5, 1, "*****"},
    {0.25F, Form::kFixed, 5, 1, "  0.2"},
    {0.75F, Form::kFixed, 5, 1, "  0.8"},
    {30.0F, Form::kFixed, 6, 1, "  30.0"},
    {-37.5F, Form::kFixed, 6, 1, " -37.5"},
    {1500.0F, Form::kFixed, 6, 1, "1500.0"},
    {-1234.5F, Form::kFixed, 6, 1, "******"},
    {0.5F, Form::kFixed, 6, 3, " 0.500"},
    {-0.5F, Form::kFixed, 6, 3, "-0.500"},
    {-9.9996F, Form::kFixed, 6, 3, "******"},
    {0.5F, Form::kFixed, 3, 1, "0.5"},
    {-0.5F, Form::kFixed, 3, 1, "-.5"},
    {1500.0F, Form::kExponent, 12, 6, "0.150000E+04"},
    {-1500.0F, Form::kExponent, 12, 6, "-.150000E+04"},
    {-37.5F, Form::kExponent, 12, 6, "-.375000E+02"},
    {0.1F, Form::kExponent, 12, 6, "0.100000E+00"},
    {1.0e-10F, Form::kExponent, 12, 6, "0.100000E-09"},
    {0.0F, Form::kExponent, 12, 6, "0.000000E+00"},
    {-0.0F, Form::kExponent, 12, 6, "0.000000E+00"},
    {1234565.0F, Form::kExponent, 12, 6, "0.123456E+07"},
    {1234575.0F, Form::kExponent, 12, 6, "0.123458E+07"},
    {9999995.0F, Form::kExponent, 12, 6, "0.100000E+08"},
    {3.4e38F, Form::kExponent, 12, 6, "0.340000E+39"},
    {kSmallest, Form::kExponent, 12, 6, "0.140130E-44"},
    {kNaN, Form::kExponent, 12, 6, " NaN        "},
    {kInf, Form::kExponent, 12, 6, " Infinity   "},
    {-kInf, Form::kExponent, 12, 6, " -Infinity  "},
    {kNaN, Form::kFixed, 6, 3, " NaN  "},
};

// Rounding and fitting around the examples.
const FieldCase kEdges[] = {
    // 0.15 is held slightly above 0.15, 0.35 slightly below.
    {0.15F, Form::kFixed, 5, 1, "  0.2"},
    {0.35F, Form::kFixed, 5, 1, "  0.3"},
    // Exact halves go to the even digit.
    {2.5F, Form::kFixed, 4, 0, "  2."},
    {3.5F, Form::kFixed, 4, 0, "  4."},
    {-0.25F, Form::kFixed, 5, 1, " -0.2"},
    // No minus sign on a value that rounds to zero, negative zero included.
    {-0.0F, Form::kFixed, 5, 1, "  0.0"},
    {-0.05F, Form::kFixed, 5, 1, " -0.1"},  // held a little beyond -0.05
    {-0.0004F, Form::kFixed, 6, 3, " 0.000"},
    // The widest angles and ratios that still fit, and the first that do not.
    {-999.9F, Form::kFixed, 6, 1, "-999.9"},
    {9999.9F, Form::kFixed, 6, 1, "9999.9"},
    {-999.96F, Form::kFixed, 6, 1, "******"},
    {9999.96F, Form::kFixed, 6, 1, "******"},
    {-9.999F, Form::kFixed, 6, 3, "-9.999"},
    {99.999F, Form::kFixed, 6, 3, "99.999"},
    {100.0F, Form::kFixed, 6, 3, "******"},
    // The 0 before the point is dropped only when the field is exactly full.
    {0.5F, Form::kFixed, 2, 1, ".5"},
    {-0.5F, Form::kFixed, 2, 1, "**"},
    {0.5F, Form::kFixed, 8, 3, "   0.500"},
    {3.4e38F, Form::kFixed, 6, 1, "******"},
    // A negative exponent field fills all 12 characters.
    {-1.0e-10F, Form::kExponent, 12, 6, "-.100000E-09"},
    {-kSmallest, Form::kExponent, 12, 6, "-.140130E-44"},
    {-0.0F, Form::kExponent, 13, 6, " 0.000000E+00"},
    {1.0F, Form::kExponent, 10, 6, "**********"},
    {-1.0F, Form::kExponent, 11, 6, "***********"},
    {1.0F, Form::kExponent, 11, 6, ".100000E+01"},
    {-1.0F, Form::kExponent, 14, 6, " -0.100000E+01"},
    {0.99999994F, Form::kExponent, 12, 6, "0.100000E+01"},
    {0.5F, Form::kExponent, 7, 1, "0.5E+00"},
    // Words in fields too narrow for them are asterisks.
    {kNaN, Form::kFixed, 3, 1, "***"},
    {kInf, Form::kFixed, 6, 1, "******"},
    {-kInf, Form::kFixed, 9, 1, "*********"},
    {-kInf, Form::kFixed, 10, 1, " -Infinity"},
    {kInf, Form::kFixed, 9, 1, " Infinity"},
};

std::string field(const FieldCase& c) {
  return c.form == Form::kFixed ? fixed_field(c.value, c.w, c.d)
                                : exponent_field(c.value, c.w, c.d);
}

std::string describe(const FieldCase& c) {
  return std::string(c.form == Form::kFixed ? "F" : "E") + std::to_string(c.w) + "." +
         std::to_string(c.d) + " of " + std::to_string(c.value);
}

TEST(Fields, TableOfExamples) {
  for (const FieldCase& c : kExamples) {
    EXPECT_EQ(field(c), c.text) << describe(c);
  }
}

TEST(Fields, RoundingAndFitting) {
  for (const FieldCase& c : kEdges) {
    EXPECT_EQ(field(c), c.text) << describe(c);
  }
}

}  // namespace
}  // namespace plyrupt
