// Laminates: a stack of bonded plies, each a unidirectional ply at its own
// angle. This header gives the ply material and its check, the laminate with
// the z of its interfaces, the stacking shorthand, and the sine and cosine of
// a ply angle in degrees.
//
// Conventions:
// - Ply order and z: the first ply listed is the bottom one, at z = -h/2; the
//   last ply listed reaches z = +h/2 (h the total thickness). Plies are
//   numbered from 1 in messages, indexed from 0 here.
// - Angles are in degrees, measured from the x axis to the fibres (axis 1),
//   counter-clockwise positive, as in <plyrupt/criteria.h>.
// - Units: any consistent pair of a stress and a length unit (MPa and mm, or
//   Pa and m). Expansion coefficients are per unit of the temperature change
//   (per degree) and per unit of the moisture change (a mass fraction).
// - Arithmetic is double precision.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plyrupt {

// A value, or the one line that says why there is none.
template <typename T>
struct Outcome {
  std::optional<T> value;
  std::string error;  // empty when there is a value
  bool ok() const { return value.has_value(); }
};

// ---------------------------------------------------------------------------
// Sine and cosine of an angle in degrees

struct SineCosineDegrees {
  double sine;
  double cosine;
};

// sin and cos of `degrees`, each within one unit in the last place of the
// exact value (in practice correctly rounded but for rare arguments). The
// angle is first reduced exactly, in degrees, so multiples of 90 give exactly
// 0 and ±1 (a zero as +0, except the sine of a negative angle), 30 gives a
// sine of exactly 0.5, sin(-x) = -sin(x) and cos(-x) = cos(x) to the bit, and
// every platform gives the same bits. An infinite or NaN angle gives NaN.
SineCosineDegrees sine_cosine_degrees(double degrees);

// ---------------------------------------------------------------------------
// Ply material

// The five strengths of a ply, in the order and meaning of StrengthSet in
// <plyrupt/criteria.h>, in double precision. Compression strengths are
// positive magnitudes.
struct PlyStrengths {
  double sig11_plus;   // SIG11(+)
  double sig11_minus;  // SIG11(-)
  double sig22_plus;   // SIG22(+)
  double sig22_minus;  // SIG22(-)
  double tau12;        // TAU12
};

// A unidirectional ply's material in its material axes.
struct PlyMaterial {
  double e1;    // modulus along the fibres
  double e2;    // modulus across the fibres
  double g12;   // in-plane shear modulus
  double nu12;  // major Poisson's ratio: strain in 2 over strain in 1 under stress in 1
  PlyStrengths strengths;
  double alpha1 = 0.0;  // thermal expansion along and across the fibres
  double alpha2 = 0.0;
  double beta1 = 0.0;  // moisture swelling along and across the fibres
  double beta2 = 0.0;
};

// Nothing when the material is fit to use; otherwise what is wrong with the
// first value that is not, for example "E2 must be a positive finite
// number, not 0". Moduli and strengths must be positive and finite, nu12
// finite with nu12² < E1/E2, the expansion coefficients finite.
std::optional<std::string> material_problem(const PlyMaterial& material);

// ---------------------------------------------------------------------------
// Laminate

struct Ply {
  double angle_degrees;
  double thickness;
  PlyMaterial material;
};

// Where a ply is looked at through its thickness.
enum class PlyFace { kBottom, kMiddle, kTop };

// A checked stack of plies with the z of each interface. Made only by
// make_laminate() or laminate_from_layup().
class Laminate {
 public:
  std::span<const Ply> plies() const { return plies_; }
  std::size_t ply_count() const { return plies_.size(); }
  // h, the correctly rounded sum of the ply thicknesses.
  double thickness() const { return thickness_; }
  // z_0 = -h/2, ..., z_n = h/2: ply k lies between interfaces()[k] and
  // interfaces()[k + 1]. z_k is the correctly rounded value of (sum of the
  // thicknesses below it - sum of those above it)/2, so a mirrored stack of
  // thicknesses gives mirrored z to the bit (z_{n-k} = -z_k) and the outer
  // faces are exactly -h/2 and h/2.
  std::span<const double> interfaces() const { return interfaces_; }
  // The z of ply k's bottom, middle ((bottom + top)/2) or top.
  double z(std::size_t ply, PlyFace face) const;

 private:
  friend Outcome<Laminate> make_laminate(std::vector<Ply> plies);
  Laminate() = default;
  std::vector<Ply> plies_;
  std::vector<double> interfaces_;
  double thickness_ = 0.0;
};

// The laminate of these plies, first ply at the bottom. Refused, with the
// ply's number from 1, for no plies, a thickness that is not positive and
// finite, an angle that is not finite, or a material with a problem.
Outcome<Laminate> make_laminate(std::vector<Ply> plies);

// The angles of a stacking sequence written in the usual shorthand, first
// ply first:
//   [0/45/-45/90]s    a group in brackets; `s` after it mirrors it
//                     (0, 45, -45, 90, 90, -45, 45, 0)
//   [0/±45/90]2s      a count after the bracket repeats the group, then `s`
//                     mirrors the whole: [±45]3 is six plies
//   [0_10/45_10]      a count after an underscore repeats one angle
//   ±45 or +-45       +45 then -45; ∓45 or -+45 is -45 then +45
// Details: angles are decimal numbers with an optional sign and fraction
// (22.5, -7.25, .5; no exponent); counts are whole numbers from 1; brackets
// may nest ([0/[±45]2/90]s); the whole may also be a plain list without
// brackets (0/90/0). Spaces and tabs may stand around items, slashes and
// brackets, but not inside an item (between a sign and its number, or
// around `_`) nor between `]` and its count or `s`. A count after a ± pair
// is refused as ambiguous (write [±45]2 or 45_2/-45_2). At most
// kMaxLayupPlies plies. A malformed layup is refused with what was expected
// and the column (counted in characters from 1) where it was not found, for
// example "expected an angle at column 2, found ']'".
Outcome<std::vector<double>> layup_angles(std::string_view layup);
inline constexpr std::size_t kMaxLayupPlies = 100000;

// The laminate of the layup's angles, every ply of the same thickness and
// material.
Outcome<Laminate> laminate_from_layup(std::string_view layup, double ply_thickness,
                                      const PlyMaterial& material);

}  // namespace plyrupt
