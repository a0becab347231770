// The kernel of each criterion, and the one place that maps a Criterion to
// its kernel (visit_criterion below): failure_pair(), strength_ratio() and
// the loops of strength_ratios() all reach a criterion through it.
//
// A kernel's ratios() gives the strength ratios of one stress state, written
// to be run over many states at once: every operation of the criterion is
// carried out for every state, and the choices by sign and the special cases
// (a state of zeros, a NaN, a path that never fails) are choices between
// values already computed (kernel_select.h), never branches around
// arithmetic or early returns; nothing in it calls out of line. A loop over
// states built from these functions therefore compiles to vector code that
// works on several states side by side, and since vector and scalar
// instructions round alike, strength_ratio() (one state) and
// strength_ratios() (many) give the same bits. The formulas are templates
// over the floating type: the single ply runs them in float, a laminate's
// plies may run them in double.
//
// The criteria themselves are documented with strength_ratio() in
// <plyrupt/criteria.h>, their formulas in max_stress_kernel.h,
// tsai_hill_kernel.h and tsai_wu_kernel.h.
#pragma once

#include <cmath>

#include "criteria/fibre_stress.h"
#include "criteria/kernel_select.h"
#include "criteria/max_stress_kernel.h"
#include "criteria/ply_values.h"
#include "criteria/tsai_hill_kernel.h"
#include "criteria/tsai_wu_kernel.h"
#include "criteria/wu_coefficients.h"
#include "plyrupt/criteria.h"

namespace plyrupt::kernel {

// The quadratic criteria work on the state scaled to a largest component of
// 1, and scale the ratios back, so any magnitude of stress is safe. A state
// of zeros never fails. `unit_ratios` gives the criterion's ratios of the
// scaled state's fibre-axis stresses.
template <Precision T, typename UnitRatios>
inline BasicFailurePair<T> scaled_ratios(const BasicStressState<T>& stress,
                                         BasicSineCosine<T> angle, UnitRatios unit_ratios) {
  const T abs_xx = std::fabs(stress.sig_xx);
  const T abs_yy = std::fabs(stress.sig_yy);
  const T abs_xy = std::fabs(stress.tau_xy);
  // The first largest of the three, as std::max_element picks it.
  T scale = abs_xx;
  scale = scale < abs_yy ? abs_yy : scale;
  scale = scale < abs_xy ? abs_xy : scale;
  const BasicStressState<T> unit{stress.sig_xx / scale, stress.sig_yy / scale,
                                 stress.tau_xy / scale};
  const BasicFailurePair<T> of_unit = unit_ratios(fibre_stress(unit, angle));
  const T positive = of_unit.positive / scale;
  const T negative = of_unit.negative / scale;
  const bool zeros = scale == T{0};
  return {select(zeros, kInfinity<T>, positive), select(zeros, kInfinity<T>, negative)};
}

// A criterion's kernel is a type with three functions:
//   constants(strengths): what the criterion needs of the strengths, worked
//     out once before a loop over states;
//   ratios(stress, angle, constants): the ratios of one state, fibres at the
//     angle whose sine and cosine are given;
//   closed_form(theta_radians, load, strengths): the failure pair of a load
//     pattern, by the criterion's own public function (single precision).

// Maximum stress works on the state as it is (max_stress_kernel.h).
struct MaxStressKernel {
  template <Precision T>
  static BasicStrengthSet<T> constants(const BasicStrengthSet<T>& strengths) {
    return strengths;
  }
  template <Precision T>
  static BasicFailurePair<T> ratios(const BasicStressState<T>& stress, BasicSineCosine<T> angle,
                                    const BasicStrengthSet<T>& strengths) {
    return max_stress_ratios(stress, angle, strengths);
  }
  static FailurePair closed_form(float theta_radians, const Load& load,
                                 const StrengthSet& strengths) {
    return max_stress(theta_radians, load, strengths);
  }
};

// Tsai-Hill on the state scaled to a largest component of 1
// (tsai_hill_kernel.h).
struct TsaiHillKernel {
  template <Precision T>
  static BasicStrengthSet<T> constants(const BasicStrengthSet<T>& strengths) {
    return strengths;
  }
  template <Precision T>
  static BasicFailurePair<T> ratios(const BasicStressState<T>& stress, BasicSineCosine<T> angle,
                                    const BasicStrengthSet<T>& strengths) {
    return scaled_ratios(stress, angle, [&strengths](const BasicFibreStress<T>& fibre) {
      return tsai_hill_ratios(fibre, strengths);
    });
  }
  static FailurePair closed_form(float theta_radians, const Load& load,
                                 const StrengthSet& strengths) {
    return tsai_hill(theta_radians, load, strengths);
  }
};

// Tsai-Wu on the state scaled to a largest component of 1, from the
// strength coefficients (tsai_wu_kernel.h).
struct TsaiWuKernel {
  template <Precision T>
  static BasicWuCoefficients<T> constants(const BasicStrengthSet<T>& strengths) {
    return wu_coefficients(strengths);
  }
  template <Precision T>
  static BasicFailurePair<T> ratios(const BasicStressState<T>& stress, BasicSineCosine<T> angle,
                                    const BasicWuCoefficients<T>& f) {
    return scaled_ratios(
        stress, angle, [&f](const BasicFibreStress<T>& fibre) { return tsai_wu_ratios(fibre, f); });
  }
  static FailurePair closed_form(float theta_radians, const Load& load,
                                 const StrengthSet& strengths) {
    return tsai_wu(theta_radians, load, strengths);
  }
};

// Calls `visit` with the kernel of `criterion` (an empty object: its type is
// the kernel) and returns what `visit` returns. A value outside the enum is
// taken as Tsai-Wu, the last of the menu.
template <typename Visit>
inline decltype(auto) visit_criterion(Criterion criterion, Visit&& visit) {
  switch (criterion) {
    case Criterion::kMaxStress:
      return visit(MaxStressKernel{});
    case Criterion::kTsaiHill:
      return visit(TsaiHillKernel{});
    case Criterion::kTsaiWu:
      break;
  }
  return visit(TsaiWuKernel{});
}

}  // namespace plyrupt::kernel
