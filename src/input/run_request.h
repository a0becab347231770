// What the dialogue hands to the program: the confirmed strength set, the
// criterion and one of the two analyses with the values it needs.
#pragma once

#include <variant>

#include "formats/envelope_types.h"
#include "plyrupt/criteria.h"

namespace plyrupt {

// Analysis 1: the fibre angle as typed and confirmed, and in radians.
struct SingleAngleRequest {
  float degrees;
  float radians;
};

// Analysis 2: the envelope type and, where it takes them, its ratios: k for
// the biaxial type, k1 and k2 for the plane type; 0 where unused.
struct EnvelopeRequest {
  EnvelopeType type;
  float ratio_k;
  float ratio_k2;
};

struct RunRequest {
  StrengthSet strengths;
  Criterion criterion;
  std::variant<SingleAngleRequest, EnvelopeRequest> analysis;
};

}  // namespace plyrupt
