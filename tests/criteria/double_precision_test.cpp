// The criteria's kernels in double precision, as a laminate's plies will run
// them: each criterion of one state against hand-worked values, and the
// Tsai-Wu roots of a ply whose stress is a fixed part plus a multiple of a
// mechanical part.
#include <gtest/gtest.h>

#include <cmath>

#include "criteria/strength_ratio_kernel.h"
#include "criteria/tsai_wu_kernel.h"
#include "criteria/wu_coefficients.h"
#include "criteria_test_support.h"

namespace plyrupt {
namespace {

using test::criterion_name;
using test::kAllCriteria;
using test::relative_difference;

using PairD = BasicFailurePair<double>;

// Within a few units in the last place of a double: a float result would be
// some 1e-7 off.
constexpr double kDoubleDigits = 1e-14;

PairD ratios(Criterion criterion, const BasicStressState<double>& state,
             BasicSineCosine<double> angle, const BasicStrengthSet<double>& ply) {
  return kernel::visit_criterion(criterion, [&]<typename Kernel>(Kernel) {
    return Kernel::ratios(state, angle, Kernel::constants(ply));
  });
}

// At 0 degrees the fibre-axis stresses are the state itself. With strengths
// that are powers of two every value the criteria form is exact (1/1024,
// its square, its square root; Tsai-Wu's b² + 4a = 9·2^-20 under SIGxx,
// 25·2^-14 under SIGyy, 2^-10 under TAUxy, each an exact square), so each
// criterion gives the strength over the stress with the one rounding of
// that quotient.
TEST(DoublePrecision, AlongTheFibresEachCriterionGivesStrengthOverStress) {
  const BasicStrengthSet<double> ply{1024.0, 512.0, 32.0, 128.0, 64.0};
  const BasicSineCosine<double> zero_degrees{0.0, 1.0};
  const double stress = 3.0;
  const struct {
    BasicStressState<double> state;
    double positive;
    double negative;
  } kRows[] = {
      {{stress, 0.0, 0.0}, 1024.0 / stress, 512.0 / stress},
      {{0.0, stress, 0.0}, 32.0 / stress, 128.0 / stress},
      {{0.0, 0.0, stress}, 64.0 / stress, 64.0 / stress},
  };
  for (Criterion criterion : kAllCriteria) {
    for (const auto& row : kRows) {
      SCOPED_TRACE(testing::Message()
                   << criterion_name(criterion) << " (" << row.state.sig_xx << ", "
                   << row.state.sig_yy << ", " << row.state.tau_xy << ")");
      const PairD got = ratios(criterion, row.state, zero_degrees, ply);
      EXPECT_EQ(got.positive, row.positive);
      EXPECT_EQ(got.negative, row.negative);
    }
  }
}

// A unit SIGxx at 30 degrees (sin 1/2, cos sqrt(3)/2) on the ply
// 1500/1200/40/200/70 is SIG11 = 3/4, SIG22 = 1/4, TAU12 = -sqrt(3)/4.
//   Maximum stress: SIG22/40 = 1/160 governs, 160; reversed, the shear
//   (sqrt(3)/4)/70 governs, 280/sqrt(3).
//   Tsai-Hill: SIG11² - SIG11·SIG22 = 3/8, SIG22² = 1/16, TAU12² = 3/16, so
//   1/sqrt(3/8/X² + 1/16/Y² + 3/16/70²) with X, Y = 1500, 40, and reversed
//   1200, 200.
//   Tsai-Wu: a = (9·F11 + F22 + 3·F66 + 6·F12)/16, b = (3·F1 + F2)/4, the
//   roots (sqrt(b² + 4a) - b)/2a and (sqrt(b² + 4a) + b)/2a.
TEST(DoublePrecision, UniaxialLoadAtThirtyDegreesToDoubleDigits) {
  const BasicStrengthSet<double> ply{1500.0, 1200.0, 40.0, 200.0, 70.0};
  const BasicSineCosine<double> thirty_degrees{0.5, std::sqrt(3.0) / 2.0};
  const BasicStressState<double> unit_xx{1.0, 0.0, 0.0};

  const double hill_positive =
      1.0 / std::sqrt(0.375 / (1500.0 * 1500.0) + 0.0625 / (40.0 * 40.0) + 0.1875 / (70.0 * 70.0));
  const double hill_negative = 1.0 / std::sqrt(0.375 / (1200.0 * 1200.0) +
                                               0.0625 / (200.0 * 200.0) + 0.1875 / (70.0 * 70.0));

  const double f1 = 1.0 / 1500.0 - 1.0 / 1200.0;
  const double f2 = 1.0 / 40.0 - 1.0 / 200.0;
  const double f11 = 1.0 / (1500.0 * 1200.0);
  const double f22 = 1.0 / (40.0 * 200.0);
  const double f66 = 1.0 / (70.0 * 70.0);
  const double f12 = -0.5 * std::sqrt(f11 * f22);
  const double a = (9.0 * f11 + f22 + 3.0 * f66 + 6.0 * f12) / 16.0;
  const double b = (3.0 * f1 + f2) / 4.0;
  const double root = std::sqrt(b * b + 4.0 * a);

  const struct {
    Criterion criterion;
    double positive;
    double negative;
  } kRows[] = {
      {Criterion::kMaxStress, 160.0, 280.0 / std::sqrt(3.0)},
      {Criterion::kTsaiHill, hill_positive, hill_negative},
      {Criterion::kTsaiWu, (root - b) / (2.0 * a), (root + b) / (2.0 * a)},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(criterion_name(row.criterion));
    const PairD got = ratios(row.criterion, unit_xx, thirty_degrees, ply);
    EXPECT_LT(relative_difference(got.positive, row.positive), kDoubleDigits) << got.positive;
    EXPECT_LT(relative_difference(got.negative, row.negative), kDoubleDigits) << got.negative;
  }
}

// Tsai-Wu for the fibre-axis stress fixed + R·mechanical, on the ply
// 1500/1200/40/200/70: F1 = -1/6000, F2 = 1/50, F11 = 1/1.8e6, F22 = 1/8000,
// F66 = 1/4900 and F12 = -1/2·sqrt(F11·F22) = -1/240000. Each row's roots
// solved by hand from the criterion written out for (SIG11, SIG22, TAU12) =
// fixed + R·mechanical:
//   no fixed stress: R = 1500 and -1200, the fibre strengths;
//   SIG11 = 500 fixed: 500 + R reaches 1500 or -1200, R = 1000 and -1700;
//   TAU12 = 35 fixed: F11·R² + F1·R + 35²·F66 - 1 = 0, times 1.8e6
//     R² - 300·R - 1350000 = 0, R = 150 ± 150·sqrt(61);
//   SIG22 = 20 fixed: F11·R² + (F1 + 40·F12)·R + 400·F22 + 20·F2 - 1 = 0,
//     times 1.8e6 R² - 600·R - 990000 = 0, R = 300 ± 600·sqrt(3);
//   SIG11 = 300 fixed, mechanical SIG22: F22·R² + (F2 + 600·F12)·R
//     + 90000·F11 + 300·F1 - 1 = 0, times 8000 R² + 140·R - 8000 = 0,
//     R = -70 ± 10·sqrt(129).
TEST(DoublePrecision, TsaiWuRootsWithAFixedStress) {
  const BasicWuCoefficients<double> f =
      wu_coefficients(BasicStrengthSet<double>{1500.0, 1200.0, 40.0, 200.0, 70.0});
  const struct {
    BasicFibreStress<double> fixed;
    BasicFibreStress<double> mechanical;
    double positive;  // the root R > 0
    double negative;  // the magnitude of the root R < 0
  } kRows[] = {
      {{0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, 1500.0, 1200.0},
      {{500.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, 1000.0, 1700.0},
      {{0.0, 0.0, 35.0},
       {1.0, 0.0, 0.0},
       150.0 + 150.0 * std::sqrt(61.0),
       150.0 * std::sqrt(61.0) - 150.0},
      {{0.0, 20.0, 0.0},
       {1.0, 0.0, 0.0},
       300.0 + 600.0 * std::sqrt(3.0),
       600.0 * std::sqrt(3.0) - 300.0},
      {{300.0, 0.0, 0.0},
       {0.0, 1.0, 0.0},
       10.0 * std::sqrt(129.0) - 70.0,
       70.0 + 10.0 * std::sqrt(129.0)},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(testing::Message()
                 << "fixed (" << row.fixed.sig11 << ", " << row.fixed.sig22 << ", "
                 << row.fixed.tau12 << "), mechanical (" << row.mechanical.sig11 << ", "
                 << row.mechanical.sig22 << ", " << row.mechanical.tau12 << ")");
    const PairD got =
        kernel::tsai_wu_roots(kernel::tsai_wu_quadratic(row.fixed, row.mechanical, f));
    EXPECT_LT(relative_difference(got.positive, row.positive), kDoubleDigits) << got.positive;
    EXPECT_LT(relative_difference(got.negative, row.negative), kDoubleDigits) << got.negative;
  }
}

}  // namespace
}  // namespace plyrupt
