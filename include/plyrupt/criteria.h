// The failure criteria of a unidirectional ply: maximum stress, Tsai-Hill and
// Tsai-Wu. For fibres at an angle theta to the loading axes x and y, each
// criterion answers how far a plane load can grow before the ply fails, in the
// positive sense of the load and in the reversed sense.
//
// Units: angles are in radians unless a name says degrees; every stress and
// strength is in the one unit of the strengths the caller supplies (MPa, say),
// and a failure magnitude is a factor on the load, so it carries that unit for
// a unit load. All arithmetic is single precision.
//
// Strengths must be positive and finite. Nothing checks it: other strengths
// give whatever IEEE arithmetic gives, never a trap; so no function here
// throws, except envelope(), which allocates its rows.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "plyrupt/export.h"

namespace plyrupt {

// The five strengths of the ply in its fibre axes (1 along the fibres, 2
// across them). Compression strengths are positive magnitudes, like the rest.
struct StrengthSet {
  float sig11_plus;   // SIG11(+): tension along the fibres
  float sig11_minus;  // SIG11(-): compression along the fibres
  float sig22_plus;   // SIG22(+): tension across the fibres
  float sig22_minus;  // SIG22(-): compression across the fibres
  float tau12;        // TAU12: in-plane shear, the same for either sign
};

// A plane stress state in the loading axes. The shear component is the shear
// stress itself, never a doubled engineering shear.
struct StressState {
  float sig_xx;
  float sig_yy;
  float tau_xy;
};

// The answer of a criterion for a load d: the load reaches the failure surface
// at positive·d and at negative·(-d). Both are returned as positive numbers;
// +Infinity where the ply never fails along that path.
struct FailurePair {
  float positive;
  float negative;
};

enum class Criterion { kMaxStress = 1, kTsaiHill = 2, kTsaiWu = 3 };

class Load {  // a proportional plane load: one of the five patterns the closed forms solve
 public:
  [[nodiscard]] PLYRUPT_API static Load uniaxial_x() noexcept;               // (1, 0, 0)
  [[nodiscard]] PLYRUPT_API static Load uniaxial_y() noexcept;               // (0, 1, 0)
  [[nodiscard]] PLYRUPT_API static Load shear() noexcept;                    // (0, 0, 1)
  [[nodiscard]] PLYRUPT_API static Load biaxial(float k) noexcept;           // (1, k, 0)
  [[nodiscard]] PLYRUPT_API static Load plane(float k1, float k2) noexcept;  // (1, k1, k2)
  // The load as a stress state (SIGxx, SIGyy, TAUxy), with the component
  // that sets its scale equal to 1.
  [[nodiscard]] PLYRUPT_API StressState direction() const noexcept;

 private:
  enum class Pattern : unsigned char { kUniaxialX, kUniaxialY, kShear, kBiaxial, kPlane };
  Load(Pattern pattern, StressState direction) : pattern_(pattern), direction_(direction) {}
  Pattern pattern_;
  StressState direction_;
  friend struct LoadAccess;  // the criteria pick their closed form by the pattern
};

// Degrees to radians as the program converts them: (degrees · pi) / 180 in
// single precision, with pi = 3.1415927f, the float nearest to pi.
[[nodiscard]] PLYRUPT_API float radians_from_degrees(float degrees) noexcept;

// The failure pair of `load` for fibres at `theta_radians`, by the criterion's
// closed form for the load's pattern: the factors on the load at failure, in
// the unit of the strengths.
//
// Maximum stress: the least strength / |stress| over the three fibre-axis
// stresses, the tension or compression strength chosen by the sign of each
// normal stress.
[[nodiscard]] PLYRUPT_API FailurePair max_stress(float theta_radians, const Load& load,
                                                 const StrengthSet& strengths) noexcept;

// Tsai-Hill: SIG11²/X² - SIG11·SIG22/X² + SIG22²/Y² + TAU12²/S² = 1. For each
// sense of the load, X is SIG11(+) when that sense puts the fibres in tension
// (or leaves SIG11 at zero) and SIG11(-) when it compresses them; Y is
// SIG22(+) or SIG22(-) by the sign of SIG22 in the same way; S is TAU12. Where
// the left-hand side is zero or below (only possible when a transverse
// strength is at least twice the fibre strength of the same sign) the ply
// never fails along that path: +Infinity.
[[nodiscard]] PLYRUPT_API FailurePair tsai_hill(float theta_radians, const Load& load,
                                                const StrengthSet& strengths) noexcept;

// Tsai-Wu: F1·SIG11 + F2·SIG22 + F11·SIG11² + F22·SIG22² + F66·TAU12²
// + 2·F12·SIG11·SIG22 = 1 with the interaction term F12 = -1/2·sqrt(F11·F22).
// Both magnitudes are the roots of one quadratic in the load factor.
[[nodiscard]] PLYRUPT_API FailurePair tsai_wu(float theta_radians, const Load& load,
                                              const StrengthSet& strengths) noexcept;

// One of the three above, chosen by `criterion`.
[[nodiscard]] PLYRUPT_API FailurePair failure_pair(Criterion criterion, float theta_radians,
                                                   const Load& load,
                                                   const StrengthSet& strengths) noexcept;

// The single-angle analysis: the failure pairs at one fibre angle under
// uniaxial SIGxx, uniaxial SIGyy and pure shear TAUxy, each what
// failure_pair gives for Load::uniaxial_x(), uniaxial_y() and shear().
struct SingleAngleFailure {
  FailurePair sig_xx;
  FailurePair sig_yy;
  FailurePair tau_xy;
};
[[nodiscard]] PLYRUPT_API SingleAngleFailure single_angle(Criterion criterion, float theta_radians,
                                                          const StrengthSet& strengths) noexcept;

// The strength ratios of any plane stress state, not only the five patterns:
// `positive` times the state, and `negative` times the reversed state, lie on
// the failure surface. The criteria's definitions are evaluated directly in
// the fibre axes (no closed forms), with the same choice of strengths by sign
// as above. Scaling the state by a > 0 scales both ratios by 1/a; a < 0 also
// swaps them. A state of zeros gives +Infinity for both; a state with a NaN
// in it gives NaN for both under every criterion. Under maximum stress a
// state with an infinite component (and no NaN) gives 0 for both: it has
// failed already.
[[nodiscard]] PLYRUPT_API FailurePair strength_ratio(Criterion criterion, float theta_radians,
                                                     const StressState& stress,
                                                     const StrengthSet& strengths) noexcept;

// How a ply fails: the component of the fibre-axis stress that governs at
// failure and its sign (zero counts as tension).
enum class FailureMode {
  kFibreTension,       // SIG11 >= 0
  kFibreCompression,   // SIG11 < 0
  kMatrixTension,      // SIG22 >= 0
  kMatrixCompression,  // SIG22 < 0
  kShear               // TAU12
};
inline constexpr std::size_t kFailureModeCount = 5;

// "fibre-tension", "fibre-compression", "matrix-tension",
// "matrix-compression" or "shear", the words of every front end.
[[nodiscard]] PLYRUPT_API std::string_view failure_mode_word(FailureMode mode) noexcept;

// The failure mode of each sense of strength_ratio(): that of the
// fibre-axis stress at failure, positive·state and negative·(-state). Under
// maximum stress the component whose own strength ratio is the largest;
// under Tsai-Hill and Tsai-Wu the component whose own terms (SIG11's:
// F1·SIG11 + F11·SIG11², SIG22's likewise, TAU12's F66·TAU12²; the
// interaction term left out) make the largest signed part of the criterion,
// Tsai-Hill's terms being SIG11²/X², SIG22²/Y² and TAU12²/S² with X and Y
// chosen by the signs. Ties go to SIG11, then SIG22, then TAU12. Empty where
// the ratio is +Infinity or NaN. The same rule as the laminate's ply faces.
struct FailureModes {
  std::optional<FailureMode> positive;
  std::optional<FailureMode> negative;
};
[[nodiscard]] PLYRUPT_API FailureModes failure_modes(Criterion criterion, float theta_radians,
                                                     const StressState& stress,
                                                     const StrengthSet& strengths) noexcept;

// strength_ratio() over many states at once: ratios[i] is, to the bit, what
// strength_ratio() gives for stresses[i]. For meshes of stress states, where
// a loop of strength_ratio() calls would spend most of its time on the call
// and the angle. Only the first min(stresses.size(), ratios.size()) states are
// evaluated (and, in the per-state forms, no more than there are angles);
// the rest of `ratios` is left as it was.
//
// All states at one fibre angle: its sine and cosine are taken once.
PLYRUPT_API void strength_ratios(Criterion criterion, float theta_radians,
                                 std::span<const StressState> stresses,
                                 const StrengthSet& strengths,
                                 std::span<FailurePair> ratios) noexcept;
// Each state at its own fibre angle, theta_radians[i].
PLYRUPT_API void strength_ratios(Criterion criterion, std::span<const float> theta_radians,
                                 std::span<const StressState> stresses,
                                 const StrengthSet& strengths,
                                 std::span<FailurePair> ratios) noexcept;
// Each state at its own fibre angle given in degrees, each converted by
// radians_from_degrees() as the programs convert a typed angle.
PLYRUPT_API void strength_ratios_at_degrees(Criterion criterion, std::span<const float> degrees,
                                            std::span<const StressState> stresses,
                                            const StrengthSet& strengths,
                                            std::span<FailurePair> ratios) noexcept;

// The rows of an envelope: +90 to -90 degrees in steps of half a degree.
inline constexpr std::size_t kEnvelopeRows = 361;

// One row of a failure envelope: the angle the criterion was evaluated at,
// the same angle in degrees as the program prints it, and the failure pair.
struct EnvelopeRow {
  float theta_radians;
  float degrees;
  FailurePair failure;
};

// The 361 rows of the envelope analysis, +90 down to -90 degrees in steps of
// half a degree. The angle starts at pi/2 and steps down by pi/360 by
// repeated subtraction in single precision, so row 181 lies a hair above zero
// (about 1.4e-4 degrees) and `degrees` is (theta_radians · 180) / pi.
[[nodiscard]] PLYRUPT_API std::vector<EnvelopeRow> envelope(
    Criterion criterion, const Load& load, const StrengthSet& strengths);  // the 361 rows

}  // namespace plyrupt
