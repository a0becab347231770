// Fuzz target: arbitrary bytes as a layup in the stacking shorthand, read
// as plyrupt-calc's --layup reads it. The reader either refuses with a
// message or gives between 1 and kMaxLayupPlies finite angles, the same on a
// second read. A layup that reads the same backwards (a symmetric one) has
// a coupling stiffness B of exactly zero, whatever its angles.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "plyrupt/laminate.h"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

// A carbon/epoxy ply in MPa; the strengths play no part here.
const plyrupt::PlyMaterial kPly{.e1 = 126000.0,
                                .e2 = 11000.0,
                                .g12 = 6600.0,
                                .nu12 = 0.28,
                                .strengths = {1950.0, 1480.0, 48.0, 200.0, 79.0}};

// Stiffness sums over many plies take long; the symmetry check runs on the
// shorter layups only.
constexpr std::size_t kMostPliesChecked = 2000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const plyrupt::Result<std::vector<double>> angles = plyrupt::layup_angles(text);
  const plyrupt::Result<std::vector<double>> again = plyrupt::layup_angles(text);
  require(angles.has_value() == again.has_value() && angles.error() == again.error());
  if (!angles) {
    require(!angles.error().empty());
    return 0;
  }
  require(*angles == *again);
  require(!angles->empty() && angles->size() <= plyrupt::kMaxLayupPlies);
  for (const double angle : *angles) require(std::isfinite(angle));

  if (angles->size() > kMostPliesChecked) return 0;
  const bool palindrome = std::equal(angles->begin(), angles->end(), angles->rbegin());
  const plyrupt::Result<plyrupt::Laminate> laminate =
      plyrupt::laminate_from_layup(text, 0.125, kPly);
  require(laminate.has_value());
  if (palindrome) {
    const plyrupt::LaminateStiffness stiffness = plyrupt::laminate_stiffness(*laminate);
    for (const auto& row : stiffness.b) {
      for (const double value : row) require(value == 0.0);
    }
  }
  return 0;
}
