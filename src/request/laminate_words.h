// The words of a laminate request, read in one place for every front end:
// numbers in double precision (each the correctly rounded double of its
// decimal text), the layup, the ply material (a published one by name, or
// typed as stiffness, strengths, expansion and swelling), the ply thickness,
// the force and moment resultants, and the temperature and moisture change.
// Each refusal names the word as the front end spells it ("--layup: ...").
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plyrupt/laminate.h"
#include "plyrupt/result.h"

namespace plyrupt {

// One finite number: " 1.5e3 ". Blanks may stand around it.
Result<double> double_from_text(std::string_view text);

// Exactly `count` finite numbers between commas: "181000,10300,7170,0.28".
Result<std::vector<double>> doubles_from_text(std::string_view text, std::size_t count);

// The words that make a ply material, each as typed, or nothing where the
// word was not given.
struct MaterialWords {
  std::optional<std::string_view> material = std::nullopt;   // a name from the material table
  std::optional<std::string_view> stiffness = std::nullopt;  // E1,E2,G12,NU12
  std::optional<std::string_view> strengths = std::nullopt;  // S11P,S11M,S22P,S22M,S12
  std::optional<std::string_view> expansion = std::nullopt;  // A1,A2 (default 0,0)
  std::optional<std::string_view> swelling = std::nullopt;   // B1,B2 (default 0,0)
};

// The ply material of the words, checked by checked_material(). A name and
// typed values exclude each other; typed values need both the stiffness and
// the strengths. `prefix` spells a word for messages ("--" on a command line).
Result<PlyMaterial> ply_material_from_words(const MaterialWords& words, std::string_view prefix);

// The laminate of a layup ("[0/90]s"), each ply `thickness` thick and of
// `material`; the thickness must be positive and finite.
Result<Laminate> laminate_from_words(std::string_view layup, std::string_view thickness,
                                     const PlyMaterial& material, std::string_view prefix);

// The words of a laminate load, each as typed, or nothing where not given.
struct LoadWords {
  std::string_view resultants;                                 // NX,NY,NXY or NX,NY,NXY,MX,MY,MXY
  std::optional<std::string_view> temperature = std::nullopt;  // DT
  std::optional<std::string_view> moisture = std::nullopt;     // DC
};

// How the front ends spell the words of the laminate request.
inline constexpr std::string_view kLayupWord = "layup";
inline constexpr std::string_view kPlyThicknessWord = "ply-thickness";
inline constexpr std::string_view kStiffnessWord = "stiffness";
inline constexpr std::string_view kExpansionWord = "expansion";
inline constexpr std::string_view kSwellingWord = "swelling";
inline constexpr std::string_view kLoadWord = "load";
inline constexpr std::string_view kTemperatureWord = "temperature-change";
inline constexpr std::string_view kMoistureWord = "moisture-change";

inline constexpr std::string_view kFactorOfSafetyWord = "factor-of-safety";
inline constexpr std::string_view kDiscountWord = "discount";
inline constexpr std::string_view kStopWord = "stop";
inline constexpr std::string_view kLaminateEnvelopeWord = "laminate-envelope";
inline constexpr std::string_view kDirectionsWord = "directions";

// The load: three force resultants, or those and three moment resultants
// (4 or 5 values are refused), with the temperature and moisture change
// (0 where not given).
Result<LaminateLoad> laminate_load_from_words(const LoadWords& words, std::string_view prefix);

// A factor of safety: a positive finite number.
Result<double> factor_of_safety_from_words(std::string_view text, std::string_view prefix);

// The words of last-ply failure, each as typed, or nothing where not given.
struct LastPlyWords {
  std::optional<std::string_view> discount = std::nullopt;  // D, in (0, 1); default 1e-6
  std::optional<std::string_view> stop = std::nullopt;      // first-fibre (default) or all
};
Result<LastPlyOptions> last_ply_options_from_words(const LastPlyWords& words,
                                                   std::string_view prefix);

// The load component of that exact word: nx, ny, nxy, mx, my, mxy, sx, sy or
// sxy.
Result<LoadComponent> load_component_from_text(std::string_view word);

// The plane of an envelope: "X,Y", two components that act on different
// resultants (nx with sx is refused), and the number of directions, a
// whole number from 1 to kMaxEnvelopeDirections (default 360).
Result<EnvelopePlane> envelope_plane_from_words(std::string_view components,
                                                std::optional<std::string_view> directions,
                                                std::string_view prefix);
inline constexpr std::size_t kMaxEnvelopeDirections = 100000;

}  // namespace plyrupt
