// Identities of the failure pair that every criterion must keep, for three
// plies. Each holds to within the last digit of a single-precision result.
#include <gtest/gtest.h>

#include "criteria_test_support.h"
#include "plyrupt/criteria.h"

namespace plyrupt {
namespace {

using test::case_state;
using test::criterion_name;
using test::evaluate;
using test::grid_degrees;
using test::kAllCriteria;
using test::kCarbonEpoxy;
using test::kGlassEpoxy;
using test::kGridSteps;
using test::kLastDigit;
using test::kPi;
using test::kReference;
using test::radians;
using test::relative_difference;

constexpr StrengthSet kPlies[] = {kReference, kCarbonEpoxy, kGlassEpoxy};

void expect_pair_near(const FailurePair& got, double positive, double negative) {
  EXPECT_LT(relative_difference(static_cast<double>(got.positive), positive), kLastDigit)
      << "F+ " << got.positive << " against " << positive;
  EXPECT_LT(relative_difference(static_cast<double>(got.negative), negative), kLastDigit)
      << "F- " << got.negative << " against " << negative;
}

void expect_same_pair(const FailurePair& got, const FailurePair& expected) {
  expect_pair_near(got, static_cast<double>(expected.positive),
                   static_cast<double>(expected.negative));
}

// Along the fibres the unit states meet their own strengths alone.
TEST(CriteriaIdentities, ZeroAngleReturnsTheStrengths) {
  for (Criterion criterion : kAllCriteria) {
    for (const StrengthSet& ply : kPlies) {
      SCOPED_TRACE(criterion_name(criterion));
      expect_pair_near(evaluate(criterion, 0.0f, case_state(1, 0, 0), ply, 1),
                       static_cast<double>(ply.sig11_plus), static_cast<double>(ply.sig11_minus));
      expect_pair_near(evaluate(criterion, 0.0f, case_state(2, 0, 0), ply, 2),
                       static_cast<double>(ply.sig22_plus), static_cast<double>(ply.sig22_minus));
      expect_pair_near(evaluate(criterion, 0.0f, case_state(3, 0, 0), ply, 3),
                       static_cast<double>(ply.tau12), static_cast<double>(ply.tau12));
    }
  }
}

// Across the fibres (pi/2 in single precision, just past the right angle) the
// transverse and fibre strengths change places; the tiny fibre and shear
// stresses left by the rounded angle do not govern.
TEST(CriteriaIdentities, RightAngleSwapsFibreAndTransverseStrengths) {
  for (Criterion criterion : kAllCriteria) {
    for (const StrengthSet& ply : kPlies) {
      SCOPED_TRACE(criterion_name(criterion));
      expect_pair_near(evaluate(criterion, kPi / 2.0f, case_state(1, 0, 0), ply, 1),
                       static_cast<double>(ply.sig22_plus), static_cast<double>(ply.sig22_minus));
      expect_pair_near(evaluate(criterion, kPi / 2.0f, case_state(2, 0, 0), ply, 2),
                       static_cast<double>(ply.sig11_plus), static_cast<double>(ply.sig11_minus));
    }
  }
}

// The general form with no shear is the biaxial form, and the biaxial form
// with no transverse load is uniaxial SIGxx, at every angle.
TEST(CriteriaIdentities, SpecialCasesOfTheGeneralForms) {
  for (Criterion criterion : {Criterion::kTsaiHill, Criterion::kTsaiWu}) {
    for (const StrengthSet& ply : kPlies) {
      for (int step = 0; step < kGridSteps; ++step) {
        const float theta = radians(grid_degrees(step));
        SCOPED_TRACE(testing::Message()
                     << criterion_name(criterion) << " at " << grid_degrees(step) << " degrees");
        for (float k : {-1.0f, -0.5f, 0.5f, 2.0f}) {
          expect_same_pair(evaluate(criterion, theta, case_state(5, k, 0.0f), ply, 5),
                           evaluate(criterion, theta, case_state(4, k, 0.0f), ply, 4));
        }
        expect_same_pair(evaluate(criterion, theta, case_state(4, 0.0f, 0.0f), ply, 4),
                         evaluate(criterion, theta, case_state(1, 0.0f, 0.0f), ply, 1));
      }
    }
  }
}

// A ply as strong in compression as in tension fails under the reversed load
// at the same magnitude.
TEST(CriteriaIdentities, EqualTensionAndCompressionStrengthsGiveEqualMagnitudes) {
  const StrengthSet symmetric_plies[] = {{1500.0f, 1500.0f, 40.0f, 40.0f, 70.0f},
                                         {1062.0f, 1062.0f, 118.0f, 118.0f, 72.0f}};
  for (Criterion criterion : kAllCriteria) {
    for (const StrengthSet& ply : symmetric_plies) {
      for (int stress_case = 1; stress_case <= 5; ++stress_case) {
        for (int step = 0; step < kGridSteps; step += 5) {
          const float theta = radians(grid_degrees(step));
          SCOPED_TRACE(testing::Message() << criterion_name(criterion) << " case " << stress_case
                                          << " at " << grid_degrees(step) << " degrees");
          const FailurePair pair =
              evaluate(criterion, theta, case_state(stress_case, -0.5f, 0.25f), ply, stress_case);
          EXPECT_LT(relative_difference(static_cast<double>(pair.negative),
                                        static_cast<double>(pair.positive)),
                    kLastDigit);
        }
      }
    }
  }
}

// Mirroring the fibres about x reverses the shear they carry: pure shear at
// -THETA is the pair at THETA exchanged.
TEST(CriteriaIdentities, PureShearAtNegativeAngleExchangesThePair) {
  for (Criterion criterion : kAllCriteria) {
    for (const StrengthSet& ply : kPlies) {
      for (int step = 0; step < kGridSteps; ++step) {
        const float theta = radians(grid_degrees(step));
        SCOPED_TRACE(testing::Message()
                     << criterion_name(criterion) << " at " << grid_degrees(step) << " degrees");
        const FailurePair at_theta = evaluate(criterion, theta, case_state(3, 0, 0), ply, 3);
        const FailurePair mirrored = evaluate(criterion, -theta, case_state(3, 0, 0), ply, 3);
        expect_pair_near(mirrored, static_cast<double>(at_theta.negative),
                         static_cast<double>(at_theta.positive));
      }
    }
  }
}

}  // namespace
}  // namespace plyrupt
