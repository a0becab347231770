#include "criteria/load_access.h"
#include "criteria/pi.h"

namespace plyrupt {

Load Load::uniaxial_x() { return Load(Pattern::kUniaxialX, {1.0f, 0.0f, 0.0f}); }
Load Load::uniaxial_y() { return Load(Pattern::kUniaxialY, {0.0f, 1.0f, 0.0f}); }
Load Load::shear() { return Load(Pattern::kShear, {0.0f, 0.0f, 1.0f}); }
Load Load::biaxial(float k) { return Load(Pattern::kBiaxial, {1.0f, k, 0.0f}); }
Load Load::plane(float k1, float k2) { return Load(Pattern::kPlane, {1.0f, k1, k2}); }

StressState Load::direction() const { return direction_; }

float radians_from_degrees(float degrees) {
  // The product first, then the division, each rounded to single precision.
  const float product = degrees * kPi;
  return product / 180.0f;
}

}  // namespace plyrupt
