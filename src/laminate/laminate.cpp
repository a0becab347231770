// A laminate's plies checked once, and the z of its interfaces.
#include "plyrupt/laminate.h"

#include <cmath>
#include <utility>

#include "laminate/exact_sum.h"
#include "laminate/value_text.h"

namespace plyrupt {
namespace {

template <typename T>
Result<T> refused(std::string why) {
  return Refusal{std::move(why)};
}

std::string ply_label(std::size_t index) { return "ply " + std::to_string(index + 1) + ": "; }

// z_k = ((t_0 + ... + t_{k-1}) - (t_k + ... + t_{n-1}))/2, each rounded once
// from the exact sums: with B_k the exact sum below and T the exact total, the
// difference is 2·B_k - T. A mirrored stack has B_{n-k} = T - B_k, so
// z_{n-k} = -z_k to the bit; z_0 = -h/2 and z_n = h/2 with h the rounded T.
std::vector<double> interfaces_of(std::span<const Ply> plies) {
  ExactSum total;
  for (const Ply& ply : plies) total.add(ply.thickness);
  std::vector<double> z;
  z.reserve(plies.size() + 1);
  ExactSum below;
  for (std::size_t k = 0; k <= plies.size(); ++k) {
    ExactSum difference;
    difference.add_scaled(below, 2.0);
    difference.add_scaled(total, -1.0);
    z.push_back(difference.rounded() * 0.5);
    if (k < plies.size()) below.add(plies[k].thickness);
  }
  return z;
}

}  // namespace

double Laminate::z(std::size_t ply, PlyFace face) const {
  const double bottom = interfaces_[ply];
  const double top = interfaces_[ply + 1];
  switch (face) {
    case PlyFace::kBottom:
      return bottom;
    case PlyFace::kTop:
      return top;
    case PlyFace::kMiddle:
      break;
  }
  return (bottom + top) * 0.5 + 0.0;
}

Result<Laminate> make_laminate(std::vector<Ply> plies) {
  if (plies.empty()) return refused<Laminate>("a laminate needs at least one ply");
  for (std::size_t k = 0; k < plies.size(); ++k) {
    const Ply& ply = plies[k];
    if (!std::isfinite(ply.angle_degrees)) {
      return refused<Laminate>(ply_label(k) + "the angle must be a finite number of degrees, not " +
                               value_text(ply.angle_degrees));
    }
    if (!(ply.thickness > 0.0) || !std::isfinite(ply.thickness)) {
      return refused<Laminate>(ply_label(k) +
                               "the thickness must be a positive finite number, not " +
                               value_text(ply.thickness));
    }
    if (const Result<PlyMaterial> checked = checked_material(ply.material); !checked) {
      return refused<Laminate>(ply_label(k) + checked.error());
    }
  }
  Laminate laminate;
  laminate.interfaces_ = interfaces_of(plies);
  laminate.thickness_ = laminate.interfaces_.back() * 2.0;
  if (!std::isfinite(laminate.thickness_)) {
    return refused<Laminate>("the total thickness of the plies is beyond the range of a double");
  }
  for (Ply& ply : plies) ply.angle_degrees += 0.0;  // an angle of -0 is kept as 0
  laminate.plies_ = std::move(plies);
  return laminate;
}

Result<Laminate> laminate_from_layup(std::string_view layup, double ply_thickness,
                                     const PlyMaterial& material) {
  Result<std::vector<double>> angles = layup_angles(layup);
  if (!angles.has_value()) return angles.refusal();
  std::vector<Ply> plies;
  plies.reserve(angles->size());
  for (double angle : *angles) plies.push_back({angle, ply_thickness, material});
  return make_laminate(std::move(plies));
}

}  // namespace plyrupt
