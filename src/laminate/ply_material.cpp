// The one check of a ply material: the values every stiffness and strength
// computation divides by or takes squares of.
#include <cmath>
#include <string_view>

#include "laminate/poisson_denominator.h"
#include "laminate/value_text.h"
#include "plyrupt/laminate.h"

namespace plyrupt {
namespace {

struct NamedValue {
  std::string_view name;
  double value;
};

}  // namespace

Result<PlyMaterial> checked_material(const PlyMaterial& m) {
  const NamedValue positive[] = {{"E1", m.e1},
                                 {"E2", m.e2},
                                 {"G12", m.g12},
                                 {"SIG11(+)", m.strengths.sig11_plus},
                                 {"SIG11(-)", m.strengths.sig11_minus},
                                 {"SIG22(+)", m.strengths.sig22_plus},
                                 {"SIG22(-)", m.strengths.sig22_minus},
                                 {"TAU12", m.strengths.tau12}};
  for (const auto& [name, value] : positive) {
    if (!(value > 0.0) || !std::isfinite(value)) {
      return Refusal{std::string(name) + " must be a positive finite number, not " +
                     value_text(value)};
    }
  }
  const NamedValue finite[] = {{"nu12", m.nu12},
                               {"alpha1", m.alpha1},
                               {"alpha2", m.alpha2},
                               {"beta1", m.beta1},
                               {"beta2", m.beta2}};
  for (const auto& [name, value] : finite) {
    if (!std::isfinite(value)) {
      return Refusal{std::string(name) + " must be a finite number, not " + value_text(value)};
    }
  }
  // Q's denominator is positive exactly when nu12² < E1/E2 (but for
  // rounding at the border, where the denominator itself decides).
  if (!(poisson_denominator(m) > 0.0)) {
    return Refusal{"nu12 squared must be below E1/E2 (" + value_text(m.e1 / m.e2) +
                   "), not nu12 = " + value_text(m.nu12)};
  }
  return m;
}

}  // namespace plyrupt
