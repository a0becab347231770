/*
 * Builds each load as a pattern tag with a direction whose leading component is 1, and converts
 * degrees to radians.
 */
#include "criteria/load_access.h"
#include "criteria/pi.h"

namespace plyrupt {

Load Load::uniaxial_x() noexcept { return Load(Pattern::kUniaxialX, {1.0f, 0.0f, 0.0f}); }
Load Load::uniaxial_y() noexcept { return Load(Pattern::kUniaxialY, {0.0f, 1.0f, 0.0f}); }
Load Load::shear() noexcept { return Load(Pattern::kShear, {0.0f, 0.0f, 1.0f}); }
// k is sig_yy per unit of sig_xx: k = 0.5 gives the direction {1, 0.5, 0}.
Load Load::biaxial(float k) noexcept { return Load(Pattern::kBiaxial, {1.0f, k, 0.0f}); }
Load Load::plane(float k1, float k2) noexcept { return Load(Pattern::kPlane, {1.0f, k1, k2}); }

StressState Load::direction() const noexcept { return direction_; }

float radians_from_degrees(float degrees) noexcept {
  // The product first, then the division, each rounded to single precision.
  const float product = degrees * kPi;
  return product / 180.0f;
}

}  // namespace plyrupt
