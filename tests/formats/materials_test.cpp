// The material table's laminate data against the published values, written
// out here as the decimal texts of the sources: every double in the table is
// the double nearest to its text (never a float widened), the float
// strengths are the floats nearest to the same texts, and every ply passes
// the laminate's material check.
#include "formats/materials.h"

#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <string_view>

namespace plyrupt {
namespace {

// The text is parsed straight into T, and from_chars rounds once to the value nearest the decimal.
// Going through double and narrowing for a float would round twice and could land on a neighbour.
template <typename T>
T nearest(std::string_view text) {
  T value{};
  const std::from_chars_result read =
      std::from_chars(text.data(), text.data() + text.size(), value);
  // Success alone is not enough: from_chars stops at the first character it cannot use, so "0.28x"
  // would still give 0.28. The end pointer proves that the whole text was read.
  EXPECT_TRUE(read.ec == std::errc() && read.ptr == text.data() + text.size()) << text;
  return value;
}

TEST(Materials, LaminateDataIsTheNearestDoubleToThePublishedText) {
  // Rows stand in the order of all_materials(), since the loop pairs them by index. beta1 has no
  // column because the loop expects exactly zero for it in each row.
  const struct {
    std::string_view name;
    std::string_view e1, e2, g12, nu12, alpha1, alpha2, beta2;
    std::string_view strengths[5];
  } kTable[] = {
      {"t300-5208",
       "181000",
       "10300",
       "7170",
       "0.28",
       "0.02e-6",
       "22.5e-6",
       "0.6",
       {"1500", "1500", "40", "246", "68"}},
      {"b4-5505",
       "204000",
       "18500",
       "5590",
       "0.23",
       "6.1e-6",
       "30.3e-6",
       "0.6",
       {"1260", "2500", "61", "202", "67"}},
      {"scotchply-1002",
       "38600",
       "8270",
       "4140",
       "0.26",
       "8.6e-6",
       "22.1e-6",
       "0.6",
       {"1062", "610", "31", "118", "72"}},
      {"t300-bsl914c",
       "138000",
       "11000",
       "5500",
       "0.28",
       "-1.0e-6",
       "26e-6",
       "0",
       {"1500", "900", "27", "200", "80"}},
      {"as4-3501-6",
       "126000",
       "11000",
       "6600",
       "0.28",
       "-1.0e-6",
       "26e-6",
       "0",
       {"1950", "1480", "48", "200", "79"}},
      {"e-glass-ly556",
       "53480",
       "17700",
       "5830",
       "0.278",
       "8.6e-6",
       "26.4e-6",
       "0",
       {"1140", "570", "35", "114", "72"}},
      {"e-glass-my750",
       "45600",
       "16200",
       "5830",
       "0.278",
       "8.6e-6",
       "26.4e-6",
       "0",
       {"1280", "800", "40", "145", "73"}},
  };
  // A count mismatch has to stop the test, because the loop indexes all_materials() by this
  // table's length.
  ASSERT_EQ(all_materials().size(), std::size(kTable));
  for (std::size_t i = 0; i < std::size(kTable); ++i) {
    const auto& row = kTable[i];
    const Material& material = all_materials()[i];
    ASSERT_EQ(material.name, row.name);
    const PlyMaterial& ply = material.ply;
    EXPECT_EQ(ply.e1, nearest<double>(row.e1)) << row.name;
    EXPECT_EQ(ply.e2, nearest<double>(row.e2)) << row.name;
    EXPECT_EQ(ply.g12, nearest<double>(row.g12)) << row.name;
    // Equality is exact, so a value one step away fails. 0.28 rounded to float and then widened is
    // a different double from 0.28 read directly.
    EXPECT_EQ(ply.nu12, nearest<double>(row.nu12)) << row.name;
    EXPECT_EQ(ply.alpha1, nearest<double>(row.alpha1)) << row.name;
    EXPECT_EQ(ply.alpha2, nearest<double>(row.alpha2)) << row.name;
    EXPECT_EQ(ply.beta1, 0.0) << row.name;
    EXPECT_EQ(ply.beta2, nearest<double>(row.beta2)) << row.name;
    // Both arrays follow the column order of strengths, (+) and (-) along 11, then along 22, then
    // shear, so k means the same strength in all three.
    const double doubles[] = {ply.strengths.sig11_plus, ply.strengths.sig11_minus,
                              ply.strengths.sig22_plus, ply.strengths.sig22_minus,
                              ply.strengths.tau12};
    const StrengthSet& s = material.strengths;
    const float floats[] = {s.sig11_plus, s.sig11_minus, s.sig22_plus, s.sig22_minus, s.tau12};
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(doubles[k], nearest<double>(row.strengths[k])) << row.name << " strength " << k;
      EXPECT_EQ(floats[k], nearest<float>(row.strengths[k])) << row.name << " strength " << k;
    }
    const Result<PlyMaterial> checked = checked_material(ply);
    // error() is evaluated only on failure, as the streamed operands belong to the macro's failing
    // branch.
    EXPECT_TRUE(checked.has_value()) << row.name << ": " << checked.error();
  }
}

}  // namespace
}  // namespace plyrupt
