// The strength coefficients of the Tsai-Wu criterion, formed from the
// strength set in single precision in a fixed order, so the closed forms and
// the direct evaluation of any stress state round them alike.
#pragma once

#include "plyrupt/criteria.h"

namespace plyrupt {

struct WuCoefficients {
  float f1;   // 1/SIG11(+) - 1/SIG11(-)
  float f11;  // 1/(SIG11(+)·SIG11(-))
  float f2;   // 1/SIG22(+) - 1/SIG22(-)
  float f22;  // 1/(SIG22(+)·SIG22(-))
  float f66;  // (1/TAU12)·(1/TAU12)
  float f12;  // -sqrt(F11·F22)/2, the interaction term
};

WuCoefficients wu_coefficients(const StrengthSet& strengths);

}  // namespace plyrupt
