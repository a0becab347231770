// What the dialogue hands to the program, in the request's values: the
// confirmed strength set, the criterion and one of the two analyses with the
// values it needs.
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

struct RunRequest {
  StrengthSet strengths;
  Criterion criterion;
  // Analysis 2: the envelope along a load.
  std::variant<SingleAngleRequest, EnvelopeLoad> analysis;
};

}  // namespace plyrupt
