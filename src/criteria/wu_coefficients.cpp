/*
 * Forms the coefficients of the Tsai-Wu criterion from a strength set in float arithmetic; f12
 * comes last because it is built from the already rounded f11 and f22.
 */
#include "criteria/wu_coefficients.h"

#include <cmath>

namespace plyrupt {

WuCoefficients wu_coefficients(const StrengthSet& strengths) {
  WuCoefficients f{};
  f.f1 = 1.0f / strengths.sig11_plus - 1.0f / strengths.sig11_minus;
  f.f11 = 1.0f / (strengths.sig11_plus * strengths.sig11_minus);
  f.f2 = 1.0f / strengths.sig22_plus - 1.0f / strengths.sig22_minus;
  f.f22 = 1.0f / (strengths.sig22_plus * strengths.sig22_minus);
  f.f66 = (1.0f / strengths.tau12) * (1.0f / strengths.tau12);
  f.f12 = -std::sqrt(f.f11 * f.f22) / 2.0f;
  return f;
}

}  // namespace plyrupt
