// strength_ratio() to the bit over a table of states, three criteria each.
// The expected bits are worked out in exact rational arithmetic by
// float_order_bits.py, beside this file: each operation of a criterion,
// in the order of its kernel's brackets, done exactly and rounded to the
// nearest float, with the correctly rounded sine and cosine of the angle as
// radians_from_degrees() gives it. A regrouped sum, a product taken apart or
// a coefficient formed another way changes a last bit and shows here, where
// the tests that compare the criteria with one another, or with hand-worked
// values to five digits, would let it through.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "criteria_test_support.h"
#include "plyrupt/criteria.h"

namespace plyrupt {
namespace {

using test::criterion_name;
using test::kAllCriteria;
using test::kGlassEpoxy;
using test::kReference;

// A transverse strength above half the fibre strength.
constexpr StrengthSet kStiffMatrix{900.0f, 700.0f, 380.0f, 420.0f, 110.0f};
// A transverse tension strength four times the fibre tension strength.
constexpr StrengthSet kWeakFibre{10.0f, 1200.0f, 40.0f, 200.0f, 70.0f};

struct BitsRow {
  StrengthSet ply;
  float degrees;
  StressState state;
  // F+ and F- under maximum stress, Tsai-Hill and Tsai-Wu.
  std::uint32_t bits[6];
};

// The states: the unit loads, combined loads, states outside the load
// patterns, stresses near the ends of the float range, four plies (one whose
// Tsai-Hill tension path never fails: +Infinity, 0x7f800000).
constexpr BitsRow kRows[] = {
    {kReference,
     0.0f,
     {1.0f, 0.0f, 0.0f},
     {0x44bb8000, 0x44960000, 0x44bb8000, 0x44960000, 0x44bb8000, 0x44960000}},
    {kReference,
     30.0f,
     {1.0f, 0.0f, 0.0f},
     {0x43200000, 0x4321a878, 0x42e3315d, 0x431df098, 0x42d12514, 0x43555266}},
    {kReference,
     30.0f,
     {0.0f, 1.0f, 0.0f},
     {0x42555555, 0x4321a878, 0x424a9b67, 0x430a5ad5, 0x4245924a, 0x433d2002}},
    {kReference,
     30.0f,
     {0.0f, 0.0f, 1.0f},
     {0x430c0000, 0x4238c089, 0x42ee4d8c, 0x422f4659, 0x431d4e3b, 0x4227e9a8}},
    {kReference,
     -45.0f,
     {0.0f, 0.0f, 1.0f},
     {0x42200001, 0x43480000, 0x421fd291, 0x4344895b, 0x421d4939, 0x433df1a4}},
    {kReference,
     30.0f,
     {1.0f, 0.5f, -0.25f},
     {0x423e229e, 0x434cf966, 0x42393b0d, 0x431b60cb, 0x42385e73, 0x4348feb6}},
    {kReference,
     30.0f,
     {100.0f, 20.0f, 5.0f},
     {0x3f8f89db, 0x400b62c2, 0x3f7effe5, 0x40012c0e, 0x3f771bd2, 0x403e1d57}},
    {kReference,
     30.0f,
     {-50.0f, 20.0f, 30.0f},
     {0x3fc5beb5, 0x3fc5beb5, 0x3fc29677, 0x3f927c4e, 0x3fff2afb, 0x3f83efe6}},
    {kReference,
     17.3f,
     {0.0f, 1.0f, 0.5f},
     {0x427eebb0, 0x42c94c03, 0x42576370, 0x42c00203, 0x42498210, 0x4307e131}},
    {kReference,
     -85.32f,
     {-7.25f, 310.0f, -42.5f},
     {0x408ad251, 0x40547217, 0x4047e80e, 0x4009ea89, 0x40671ce7, 0x3fe06860}},
    {kReference,
     89.5f,
     {3e30f, -1e30f, 2e29f},
     {0x0f876329, 0x10a93bf3, 0x0f8737f0, 0x10a486e4, 0x0f86692e, 0x10a5114e}},
    {kReference,
     -60.0f,
     {1e-30f, 4e-31f, -2.5e-31f},
     {0x74473d9f, 0x750f803e, 0x743c3583, 0x74f8750e, 0x74392b20, 0x752f5940}},
    {kGlassEpoxy,
     12.5f,
     {250.0f, -80.0f, 40.0f},
     {0x3fb972fa, 0x3ec2e0f5, 0x3f922b93, 0x3ebcef39, 0x3f95385c, 0x3eac5fa9}},
    {kGlassEpoxy,
     -30.0f,
     {-400.0f, -15.0f, -60.0f},
     {0x3ebb6724, 0x3e427eff, 0x3ea6aa63, 0x3e2c966d, 0x3edc7768, 0x3e29dcc6}},
    {kStiffMatrix,
     45.0f,
     {120.0f, 300.0f, -75.0f},
     {0x3f9c71c8, 0x3f9c71c8, 0x3f690620, 0x3f755dc9, 0x3f72510f, 0x3f790d54}},
    {kWeakFibre,
     70.0f,
     {1.0f, 0.0f, 0.0f},
     {0x42353225, 0x4359cd28, 0x7f800000, 0x431d1cdf, 0x41f556d7, 0x43956135}},
    {kReference,
     5.25f,
     {-1250.5f, 37.125f, -18.75f},
     {0x3f353660, 0x3f353660, 0x3f060792, 0x3f1b3086, 0x3ee31cd2, 0x3f304fc3}},
    {kReference,
     -22.75f,
     {640.0f, -95.5f, 210.25f},
     {0x3e2ef900, 0x3e2ef900, 0x3e0f1faa, 0x3e2d213c, 0x3e01475e, 0x3e5a189b}},
    {kReference,
     63.4f,
     {-3.5f, -41.0f, 12.0f},
     {0x4049c89d, 0x3ff837a4, 0x403fd8d4, 0x3fd36ad1, 0x4088fee1, 0x3fc754d3}},
    {kGlassEpoxy,
     -71.1f,
     {18.5f, -250.0f, -33.3f},
     {0x3f29bb50, 0x3f29bb50, 0x3f2422f9, 0x3f0e1134, 0x3f43d574, 0x3f0803f5}},
    {kGlassEpoxy,
     38.65f,
     {-0.75f, 2.5f, 1.125f},
     {0x421d2803, 0x421d2803, 0x421aaabd, 0x421c3a16, 0x42165e46, 0x42231ccb}},
    {kStiffMatrix,
     -8.0f,
     {-512.0f, 77.7f, 301.0f},
     {0x3f07571d, 0x3f07571d, 0x3eee98a9, 0x3ef8e1cd, 0x3ee43e07, 0x3efd64bb}},
    {kStiffMatrix,
     81.2f,
     {6.5e3f, -2.25e3f, -9.5e2f},
     {0x3d6c756e, 0x3d82acaf, 0x3d58d0fc, 0x3d7254d8, 0x3d4f5eed, 0x3d6beb64}},
    {kWeakFibre,
     -33.3f,
     {45.0f, 15.0f, -5.0f},
     {0x3e7c8d7e, 0x40be24b9, 0x3eac6e35, 0x40a3587f, 0x3e66a614, 0x420668b7}},
};

TEST(StrengthRatioBits, EveryCriterionGivesTheBitsOfItsBracketsInFloat) {
  for (const BitsRow& row : kRows) {
    const float theta = radians_from_degrees(row.degrees);
    for (std::size_t i = 0; i < std::size(kAllCriteria); ++i) {
      const Criterion criterion = kAllCriteria[i];
      const FailurePair got = strength_ratio(criterion, theta, row.state, row.ply);
      EXPECT_EQ(std::bit_cast<std::uint32_t>(got.positive), row.bits[2 * i])
          << criterion_name(criterion) << " F+ at " << row.degrees << " degrees, ("
          << row.state.sig_xx << ", " << row.state.sig_yy << ", " << row.state.tau_xy << "), ply "
          << row.ply.sig11_plus << ": got " << got.positive;
      EXPECT_EQ(std::bit_cast<std::uint32_t>(got.negative), row.bits[2 * i + 1])
          << criterion_name(criterion) << " F- at " << row.degrees << " degrees, ("
          << row.state.sig_xx << ", " << row.state.sig_yy << ", " << row.state.tau_xy << "), ply "
          << row.ply.sig11_plus << ": got " << got.negative;
    }
  }
}

}  // namespace
}  // namespace plyrupt
