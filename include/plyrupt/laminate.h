// Laminates: a stack of bonded plies, each a unidirectional ply at its own
// angle, under force and moment resultants and a change of temperature and
// moisture. This header gives the laminate's stiffness (Q and Q-bar of each
// ply, A, B, D and their inverse), its in-plane engineering constants, and
// the response to a load: mid-plane strains and curvatures, and the strains
// and stresses at the bottom, middle and top of every ply; and failure: the
// strength ratio of every ply face by each criterion, first-ply failure,
// last-ply failure by ply discount, and failure envelopes.
//
// Conventions:
// - Ply order and z: the first ply listed is the bottom one, at z = -h/2; the
//   last ply listed reaches z = +h/2 (h the total thickness). Plies are
//   numbered from 1 in messages, indexed from 0 here.
// - Angles are in degrees, measured from the x axis to the fibres (axis 1),
//   counter-clockwise positive, as in <plyrupt/criteria.h>.
// - Vectors of three are (x, y, xy) in the laminate axes and (1, 2, 12) in a
//   ply's material axes. Shear strains are engineering shear strains
//   (gamma = 2·epsilon_xy); shear stresses are the shear stresses themselves.
// - Units: any consistent pair of a stress and a length unit. With MPa and
//   mm, forces per width N are in N/mm, moments per width M in N·mm/mm,
//   A in N/mm, B in N, D in N·mm and curvatures in 1/mm; with Pa and m,
//   N/m, N·m/m, Pa·m, Pa·m², Pa·m³ and 1/m. Expansion coefficients are per
//   unit of the temperature change (per degree) and per unit of the moisture
//   change (a mass fraction).
// - Arithmetic is double precision. Values that vanish by symmetry vanish
//   exactly: B of a symmetric laminate, A16, A26 and the in-plane shear
//   resultants of the hygrothermal loads of a balanced one, every 16 and 26
//   term of a laminate of 0 and 90 degree plies. Every number returned here
//   that is zero is +0, never -0, but for the sine of a negative angle
//   (sin(-x) = -sin(x) holds to the bit).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "plyrupt/criteria.h"
#include "plyrupt/export.h"
#include "plyrupt/result.h"

namespace plyrupt {

using Vector3 = std::array<double, 3>;
using Matrix3 = std::array<Vector3, 3>;
using Vector6 = std::array<double, 6>;
using Matrix6 = std::array<Vector6, 6>;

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
[[nodiscard]] PLYRUPT_API SineCosineDegrees sine_cosine_degrees(double degrees);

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

// The material when it is fit to use; otherwise what is wrong with the
// first value that is not, for example "E2 must be a positive finite
// number, not 0". Moduli and strengths must be positive and finite, nu12
// finite with nu12² < E1/E2, the expansion coefficients finite.
[[nodiscard]] PLYRUPT_API Result<PlyMaterial> checked_material(const PlyMaterial& material);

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
  friend Result<Laminate> make_laminate(std::vector<Ply> plies);
  Laminate() = default;
  std::vector<Ply> plies_;
  std::vector<double> interfaces_;
  double thickness_ = 0.0;
};

// The laminate of these plies, first ply at the bottom. Refused, with the
// ply's number from 1, for no plies, a thickness that is not positive and
// finite, an angle that is not finite, or a material with a problem.
[[nodiscard]] PLYRUPT_API Result<Laminate> make_laminate(std::vector<Ply> plies);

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
[[nodiscard]] PLYRUPT_API Result<std::vector<double>> layup_angles(std::string_view layup);
inline constexpr std::size_t kMaxLayupPlies = 100000;

// The laminate of the layup's angles, every ply of the same thickness and
// material.
[[nodiscard]] PLYRUPT_API Result<Laminate> laminate_from_layup(std::string_view layup,
                                                               double ply_thickness,
                                                               const PlyMaterial& material);

// ---------------------------------------------------------------------------
// Stiffness

// Q, the ply's reduced stiffness in its material axes: the map from
// (epsilon1, epsilon2, gamma12) to (sigma1, sigma2, tau12).
[[nodiscard]] PLYRUPT_API Matrix3 reduced_stiffness(const PlyMaterial& material);

// Q-bar, the reduced stiffness in the laminate axes of a ply at `degrees`,
// in closed form. Its 16 and 26 terms are odd in the sine, so plies at +θ
// and -θ have them equal and opposite to the bit, and zero at 0 and 90.
[[nodiscard]] PLYRUPT_API Matrix3 transformed_stiffness(const PlyMaterial& material,
                                                        double degrees);

// The free strains (x, y, xy) per unit temperature change and per unit
// moisture change of a ply at `degrees`: (alpha1, alpha2, 0) and
// (beta1, beta2, 0) turned into the laminate axes.
[[nodiscard]] PLYRUPT_API Vector3 thermal_expansion_xy(const PlyMaterial& material, double degrees);
[[nodiscard]] PLYRUPT_API Vector3 moisture_swelling_xy(const PlyMaterial& material, double degrees);

struct LaminateStiffness {
  std::vector<Matrix3> ply_stiffness;  // Q-bar of each ply
  Matrix3 a;                           // in-plane: N = A·epsilon0 + B·kappa
  Matrix3 b;                           // coupling
  Matrix3 d;                           // bending: M = B·epsilon0 + D·kappa
  // The resultants of a unit temperature change (N^T, M^T) and of a unit
  // moisture change (N^C, M^C) with the laminate held flat.
  Vector3 thermal_forces;
  Vector3 thermal_moments;
  Vector3 moisture_forces;
  Vector3 moisture_moments;
  // The 6×6 [[A, B], [B, D]].
  Matrix6 abd() const;
};

// A, B, D and the hygrothermal resultants: with Q-bar_k the ply's stiffness,
// t_k its thickness and zm_k the z of its middle,
//   A = Σ Q-bar_k·t_k,  B = Σ Q-bar_k·(t_k·zm_k),
//   D = Σ Q-bar_k·(t_k·(zm_k² + t_k²/12)),
// N^T = Σ Q-bar_k·(alpha_k·t_k), M^T = Σ Q-bar_k·(alpha_k·(t_k·zm_k)) with
// alpha_k the ply's thermal_expansion_xy (and likewise with the moisture
// swelling). Each entry is the correctly rounded sum of its terms over the
// plies (and, for the resultants, over the three terms of each), so it does
// not depend on the order of the plies and terms that cancel do so exactly.
[[nodiscard]] PLYRUPT_API LaminateStiffness laminate_stiffness(const Laminate& laminate);

// The inverse of a symmetric positive definite 6×6 stiffness (such as every
// ABD of plies with sound materials) by Gauss-Jordan elimination in order,
// without row exchanges, made exactly symmetric by taking the mean of each
// pair of entries. Refused when a pivot is exactly zero or not finite, or
// when an entry of the result is not finite.
[[nodiscard]] PLYRUPT_API Result<Matrix6> invert_stiffness(const Matrix6& stiffness);

// The laminate's in-plane engineering constants.
struct EngineeringConstants {
  double ex;    // Young's modulus along x
  double ey;    // along y
  double gxy;   // in-plane shear modulus
  double nuxy;  // -epsilon_y/epsilon_x under a stress along x
  double nuyx;  // -epsilon_x/epsilon_y under a stress along y
};
// From the membrane block a of the compliance (the inverse of ABD) and the
// thickness h: Ex = 1/(h·a11), Ey = 1/(h·a22), Gxy = 1/(h·a66),
// nuxy = -a12/a11, nuyx = -a12/a22. The laminate is free to bend and twist.
[[nodiscard]] PLYRUPT_API EngineeringConstants engineering_constants(const Matrix6& compliance,
                                                                     double thickness);

// The laminate's flexural engineering constants, the bending counterparts
// of the above, from the bending block d of the compliance:
// Efx = 12/(h³·d11), Efy = 12/(h³·d22), Gfxy = 12/(h³·d66),
// nufxy = -d12/d11, nufyx = -d12/d22: the moduli of a homogeneous plate
// of the same thickness that bends as the laminate does, free to stretch.
struct FlexuralConstants {
  double efx;
  double efy;
  double gfxy;
  double nufxy;
  double nufyx;
};
[[nodiscard]] PLYRUPT_API FlexuralConstants flexural_constants(const Matrix6& compliance,
                                                               double thickness);

// The linear maps from a load to the material-axis stresses (sigma1, sigma2,
// tau12) at one ply face: row i of `mechanical` is sigma_i per unit nx, ny,
// nxy, mx, my, mxy; `thermal` and `moisture` the stresses of a unit
// temperature and moisture change (the laminate free to deform, the ply's
// own free strain taken off).
struct FaceStressMap {
  std::array<Vector6, 3> mechanical;
  Vector3 thermal;
  Vector3 moisture;
};

// Everything about a laminate that does not depend on the load.
struct LaminateAnalysis {
  Laminate laminate;
  LaminateStiffness stiffness;
  Matrix6 compliance;  // the inverse of stiffness.abd()
  EngineeringConstants constants;
  // The map of every ply face, 3·k + f for ply k's bottom (f = 0), middle
  // (1) and top (2): worked out once here, they serve every load case that
  // first_ply_failure() and first_ply_failures() are given.
  std::vector<FaceStressMap> face_maps;
};
// Refused when the stiffness cannot be inverted (see invert_stiffness).
[[nodiscard]] PLYRUPT_API Result<LaminateAnalysis> analyse_laminate(const Laminate& laminate);

// ---------------------------------------------------------------------------
// Loads and response

// Force resultants (per width), moment resultants (force·length per width),
// a temperature change and a moisture change, all applied together.
struct LaminateLoad {
  double nx = 0.0;
  double ny = 0.0;
  double nxy = 0.0;
  double mx = 0.0;
  double my = 0.0;
  double mxy = 0.0;
  double delta_t = 0.0;
  double delta_c = 0.0;
};

// The mid-plane strains (epsilon0x, epsilon0y, gamma0xy) and curvatures
// (kappa_x, kappa_y, kappa_xy): the compliance times (N + N^T·dT + N^C·dC,
// M + M^T·dT + M^C·dC).
struct MidplaneResponse {
  Vector3 strain;
  Vector3 curvature;
};
[[nodiscard]] PLYRUPT_API MidplaneResponse midplane_response(const LaminateAnalysis& analysis,
                                                             const LaminateLoad& load);

// The free laminate's expansion: its mid-plane strain (x, y, xy) and
// curvature per unit temperature change (the laminate's alpha_x, alpha_y,
// alpha_xy and the curvature an unsymmetric laminate takes on) and per unit
// moisture change (beta_x, beta_y, beta_xy and its curvature): the
// compliance times (N^T, M^T) and times (N^C, M^C).
struct LaminateExpansion {
  MidplaneResponse thermal;
  MidplaneResponse moisture;
};
[[nodiscard]] PLYRUPT_API LaminateExpansion laminate_expansion(const LaminateAnalysis& analysis);

// The state of one ply at one z. Strains are the total strains
// epsilon0 + z·kappa (what a gauge bonded there reads); stresses are
// Q-bar·(strain - free strain), the free strain being the ply's thermal
// expansion·dT plus its moisture swelling·dC, so they include the residual
// stresses of the temperature and moisture change. strain_12 is the strain
// turned into the material axes; stress_12 is Q·(strain_12 - free strain in
// the material axes).
struct FaceResponse {
  PlyFace face;
  double z;
  Vector3 strain_xy;  // epsilon_x, epsilon_y, gamma_xy
  Vector3 stress_xy;  // sigma_x, sigma_y, tau_xy
  Vector3 strain_12;  // epsilon_1, epsilon_2, gamma_12
  Vector3 stress_12;  // sigma_1, sigma_2, tau_12
};
struct PlyResponse {
  std::array<FaceResponse, 3> faces;  // bottom, middle, top
};
struct LaminateResponse {
  MidplaneResponse midplane;
  std::vector<PlyResponse> plies;  // in the order of the laminate's plies
};
[[nodiscard]] PLYRUPT_API LaminateResponse laminate_response(const LaminateAnalysis& analysis,
                                                             const LaminateLoad& load);

// ---------------------------------------------------------------------------
// First-ply failure
//
// A load splits into its mechanical part (the six resultants) and its fixed
// part (the temperature and moisture change). Along the path
// sigma = sigma_fixed + R·sigma_mechanical the fixed stresses stay as they
// are and the mechanical ones grow with R; a face's strength ratio R is the
// least R >= 0 at which its stress reaches the criterion's surface:
// - maximum stress: per component of (sigma1, sigma2, tau12), the strength
//   of a normal stress chosen by its sign at failure;
// - Tsai-Hill: the criterion with X and Y chosen by the signs of sigma1 and
//   sigma2 at R itself (zero counts as tension), solved piece by piece
//   between the R where sigma1 or sigma2 changes sign;
// - Tsai-Wu: the positive root of its quadratic in R (there is one while
//   the fixed stress lies inside the surface).
// R = 0 where the fixed stresses alone reach the surface (the criterion's
// value at least 1; for maximum stress a component at or beyond its
// strength). R = +Infinity where the face never fails along the path; it
// then has no mode.

// How a ply fails: FailureMode and failure_mode_word() in
// <plyrupt/criteria.h>.

// The strength ratio of one ply face and how it fails there. The mode is
// that of the stress at failure (at R = 0, of the fixed stress): for maximum
// stress the component that governs; for Tsai-Hill and Tsai-Wu the
// component whose own terms (sigma1's, sigma2's or tau12's, the interaction
// term left out) make the largest signed part of the criterion. The sign of
// sigma1 or sigma2 there chooses tension or compression (zero counts as
// tension). Ties go to sigma1, then sigma2, then tau12.
struct FaceRatio {
  double ratio;                     // R, or +Infinity
  std::optional<FailureMode> mode;  // empty when the ratio is +Infinity
};

// The ratio of a face of `material` whose material-axis stresses (sigma1,
// sigma2, tau12) are `fixed` + R·`mechanical`.
[[nodiscard]] PLYRUPT_API FaceRatio face_ratio(Criterion criterion, const PlyMaterial& material,
                                               const Vector3& fixed, const Vector3& mechanical);

// The ratios of the bottom, middle and top of every ply under `load`.
struct PlyRatios {
  std::array<FaceRatio, 3> faces;  // bottom, middle, top
};
[[nodiscard]] PLYRUPT_API std::vector<PlyRatios> ply_ratios(Criterion criterion,
                                                            const LaminateAnalysis& analysis,
                                                            const LaminateLoad& load);

// The laminate's first-ply failure: the least ratio over the bottom and top
// faces of all plies (the middle is never less than both), ties equal to the
// bit going to the lowest ply number, then the bottom face. With a fixed
// load in an unsymmetric or bent laminate the least ratio may lie inside a
// ply; the faces are what is evaluated.
struct FirstPlyFailure {
  double ratio;                     // R, or +Infinity
  std::size_t ply;                  // numbered from 1; 0 when R is +Infinity
  std::optional<PlyFace> face;      // kBottom or kTop; empty when R is +Infinity
  std::optional<FailureMode> mode;  // empty when R is +Infinity
  // R times the six resultants, with the temperature and moisture change as
  // they are. A resultant of 0 stays 0, also where R is +Infinity.
  LaminateLoad load;
};
// A load with a value that is not finite gives a ratio of NaN, with no ply,
// face or mode.
[[nodiscard]] PLYRUPT_API FirstPlyFailure first_ply_failure(Criterion criterion,
                                                            const LaminateAnalysis& analysis,
                                                            const LaminateLoad& load);

// True when every value of the load is finite.
[[nodiscard]] PLYRUPT_API bool load_is_finite(const LaminateLoad& load);

// The margin of safety R/FoS - 1 for a factor of safety FoS.
[[nodiscard]] PLYRUPT_API double margin_of_safety(double ratio, double factor_of_safety);

// ---------------------------------------------------------------------------
// First-ply failure of many load cases

// The first-ply failure of one load case: first_ply_failure() without the
// failure load (R times the case's resultants).
struct LoadCaseFailure {
  double ratio;                     // R, +Infinity, or NaN for a load that is not finite
  std::size_t ply;                  // numbered from 1; 0 when there is none
  std::optional<PlyFace> face;      // kBottom or kTop; empty when there is none
  std::optional<FailureMode> mode;  // empty when there is none
};

struct LoadCaseOptions {
  // How many threads may share the work: 0 for the processors this process
  // may run on (its CPU affinity). Small inputs use one thread whatever this
  // says; the WebAssembly build always uses one.
  unsigned threads = 0;
};

// The first-ply failure of every load case, out[i] for loads[i], each equal
// to the bit to first_ply_failure(criterion, analysis, loads[i]). `out` must
// be as long as `loads`.
PLYRUPT_API void first_ply_failures(Criterion criterion, const LaminateAnalysis& analysis,
                                    std::span<const LaminateLoad> loads,
                                    std::span<LoadCaseFailure> out,
                                    const LoadCaseOptions& options = {});

// ---------------------------------------------------------------------------
// Last-ply failure by ply discount
//
// The mechanical load grows in proportion. At each event the ply face with
// the least ratio fails in its mode, one ply per event (a mirror ply at the
// same ratio fails in the next event). A ply failing in a matrix mode or in
// shear has E2 and G12 set to d times their original values (nu12 kept) and
// is from then on checked only for fibre failure, by maximum stress on
// sigma1 alone whatever the criterion; a ply failing in a fibre mode has
// E1, E2, G12 and nu12 set to d times their original values, stays in the
// stiffness so, and is no longer checked. After each event the stiffness is
// rebuilt and every ratio solved again from zero load. The level of an event
// is the largest ratio reached so far.

enum class StopRule {
  kFirstFibre,  // stop at the first fibre failure
  kAll,         // go on until every ply has failed in a fibre mode
};

// "first-fibre" or "all".
[[nodiscard]] PLYRUPT_API std::string_view stop_rule_word(StopRule rule);

inline constexpr double kDefaultDiscount = 1e-6;

struct LastPlyOptions {
  double discount = kDefaultDiscount;  // d, in (0, 1)
  StopRule stop = StopRule::kFirstFibre;
};

struct PlyFailureEvent {
  double level;     // the largest ratio so far
  std::size_t ply;  // numbered from 1
  PlyFace face;     // kBottom or kTop
  FailureMode mode;
};

// Why the analysis stopped. Either rule also stops when every remaining
// ratio is +Infinity or when the discounted stiffness cannot be inverted.
enum class LastPlyEnd {
  kFibreFailure,       // first-fibre: a ply's fibres failed
  kEveryPlyFibre,      // all: every ply's fibres have failed
  kNoFurtherFailure,   // every remaining ratio is +Infinity
  kSingularStiffness,  // the discounted stiffness cannot be inverted
};

// "fibre-failure", "every-ply-fibre", "no-further-failure" or
// "singular-stiffness".
[[nodiscard]] PLYRUPT_API std::string_view last_ply_end_word(LastPlyEnd end);

struct LastPlyFailure {
  std::vector<PlyFailureEvent> events;
  // The level of the last event (+Infinity when there is none).
  double ultimate;
  LastPlyEnd end;
};

// Refused for a temperature or moisture change (the rule is for mechanical
// loads only), for a resultant that is not finite, and for a discount
// outside (0, 1).
[[nodiscard]] PLYRUPT_API Result<LastPlyFailure> last_ply_failure(
    Criterion criterion, const LaminateAnalysis& analysis, const LaminateLoad& load,
    const LastPlyOptions& options = {});

// ---------------------------------------------------------------------------
// Failure envelopes in the plane of two load components

// A load component: the resultants, and the average stresses N/h.
enum class LoadComponent { kNx, kNy, kNxy, kMx, kMy, kMxy, kSx, kSy, kSxy };

// "nx", "ny", "nxy", "mx", "my", "mxy", "sx", "sy" or "sxy".
[[nodiscard]] PLYRUPT_API std::string_view load_component_word(LoadComponent component);

inline constexpr std::size_t kDefaultEnvelopeDirections = 360;

// One direction of an envelope: the load cosine·x + sine·y at
// direction_degrees = (360·k)/n, its ratio, and the point on the envelope,
// (R·cosine, R·sine), a coordinate 0 where its cosine or sine is 0 even when
// R is +Infinity.
struct EnvelopePoint {
  double direction_degrees;
  double cosine;
  double sine;
  double ratio;
  double x;
  double y;
  std::size_t ply;  // 0 when R is +Infinity
  std::optional<PlyFace> face;
  std::optional<FailureMode> mode;
};

struct EnvelopePlane {
  LoadComponent x;
  LoadComponent y;
  std::size_t directions = kDefaultEnvelopeDirections;
};

// The first-ply envelope, the temperature and moisture change of `fixed`
// held (its resultants are ignored). Refused for two components of the same
// direction (nx with nx or with sx) and for no directions.
[[nodiscard]] PLYRUPT_API Result<std::vector<EnvelopePoint>> first_ply_envelope(
    Criterion criterion, const LaminateAnalysis& analysis, const EnvelopePlane& plane,
    const LaminateLoad& fixed = {});

// The last-ply envelope: the ultimate level in each direction, with the
// ply, face and mode of its last event. Refused as first_ply_envelope, and
// as last_ply_failure for a temperature or moisture change in `fixed` or a
// discount outside (0, 1).
[[nodiscard]] PLYRUPT_API Result<std::vector<EnvelopePoint>> last_ply_envelope(
    Criterion criterion, const LaminateAnalysis& analysis, const EnvelopePlane& plane,
    const LaminateLoad& fixed = {}, const LastPlyOptions& options = {});

// Directions first, first + 1, ... (count of them, those of the plane's
// that exist) of the last-ply envelope, each the same to the bit as in
// last_ply_envelope(): for a front end that computes the envelope piece by
// piece to show its progress. Refused as last_ply_envelope.
[[nodiscard]] PLYRUPT_API Result<std::vector<EnvelopePoint>> last_ply_envelope_directions(
    Criterion criterion, const LaminateAnalysis& analysis, const EnvelopePlane& plane,
    std::size_t first, std::size_t count, const LaminateLoad& fixed = {},
    const LastPlyOptions& options = {});

}  // namespace plyrupt
