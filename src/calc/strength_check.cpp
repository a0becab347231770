/*
 * Tests the five strengths in a fixed order and words a refusal for the first unfit one; later
 * ones go unreported.
 */
#include "calc/strength_check.h"

#include <cmath>

#include "formats/number_text.h"

namespace plyrupt {

std::string strength_refusal(const StrengthSet& s) {
  const struct {
    const char* name;
    float value;
  } strengths[] = {{"SIG11(+)", s.sig11_plus},
                   {"SIG11(-)", s.sig11_minus},
                   {"SIG22(+)", s.sig22_plus},
                   {"SIG22(-)", s.sig22_minus},
                   {"TAU12", s.tau12}};
  for (const auto& [name, value] : strengths) {
    // Zero, negatives and NaN fail the comparison; +Infinity passes it and is caught by isfinite.
    if (!(value > 0.0F) || !std::isfinite(value)) {
      return std::string(name) + " must be a positive number, not " + number_text(value);
    }
  }
  return {};
}

}  // namespace plyrupt
