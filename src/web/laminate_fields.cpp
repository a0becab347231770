#include "web/laminate_fields.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "formats/materials.h"
#include "request/laminate_words.h"

namespace plyrupt {
namespace {

constexpr std::string_view kMaterialKey = "material";
constexpr std::string_view kStrengthsKey = "strengths";
constexpr std::string_view kAxesKey = "axes";
constexpr std::string_view kUnitsKey = "units";
constexpr std::string_view kLoadUnitsKey = "load-units";
constexpr std::size_t kStiffnessCount = 4;  // E1, E2, G12, nu12
constexpr std::size_t kStrengthCount = 5;
constexpr std::size_t kResultantCount = 6;  // nx, ny, nxy, mx, my, mxy
constexpr std::string_view kDefaultPlane = "nx,ny";
// Every update works out the envelopes through every ply face and draws
// them all: a laminate of a thousand plies takes a tenth of a second, one
// of the hundred thousand a layup may give would hold the page for a
// minute (a link anyone can write). plyrupt-calc takes them all.
constexpr std::size_t kMostPagePlies = 1000;

Result<double> number_place(std::size_t /*index*/, std::string_view typed) {
  return double_from_text(typed);
}

// The field of a value the material check names: "G12 must be ..." is
// stiffness.3; the whole list where no value is named.
std::string field_of_material_problem(std::string_view reason) {
  struct Named {
    std::string_view name;
    std::string_view field;
  };
  constexpr Named kNames[] = {
      {"E1 ", "stiffness.1"},       {"E2 ", "stiffness.2"},       {"G12 ", "stiffness.3"},
      {"nu12 ", "stiffness.4"},     {"SIG11(+) ", "strengths.1"}, {"SIG11(-) ", "strengths.2"},
      {"SIG22(+) ", "strengths.3"}, {"SIG22(-) ", "strengths.4"}, {"TAU12 ", "strengths.5"}};
  // The vocabulary puts the word before the check's own text.
  const std::size_t colon = reason.find(": ");
  const std::string_view problem =
      colon == std::string_view::npos ? reason : reason.substr(colon + 2);
  for (const Named& n : kNames) {
    if (problem.starts_with(n.name)) return std::string(n.field);
  }
  return std::string(reason.starts_with(kStiffnessWord) ? kStiffnessWord : kStrengthsKey);
}

// The material: a preset by name, or the typed stiffness and strengths,
// each place read on its own, then the values checked together.
struct MaterialReading {
  PlyMaterial material;
  std::string name;
};

std::optional<MaterialReading> material_of(const StateText& text, FieldReader& reader) {
  if (text.has(kMaterialKey)) {
    const std::string name = text.value(kMaterialKey);
    if (text.has(kStiffnessWord) || text.has(kStrengthsKey)) {
      reader.refuse(kMaterialKey, {"material and typed values: give one of them", "conflict"});
      return std::nullopt;
    }
    const std::optional<PlyMaterial> material =
        reader.take(kMaterialKey, ply_material_from_words({.material = name}, ""));
    if (!material) return std::nullopt;
    return MaterialReading{*material, name};
  }
  const std::optional<std::vector<double>> stiffness =
      reader.places<double>(text, kStiffnessWord, kStiffnessCount, number_place);
  const std::optional<std::vector<double>> strengths =
      reader.places<double>(text, kStrengthsKey, kStrengthCount, number_place);
  if (!stiffness || !strengths) return std::nullopt;
  const std::string stiffness_text = text.value(kStiffnessWord);
  const std::string strengths_text = text.value(kStrengthsKey);
  Result<PlyMaterial> material =
      ply_material_from_words({.stiffness = stiffness_text, .strengths = strengths_text}, "");
  if (!material) {
    reader.refuse(field_of_material_problem(material.refusal().reason), material.refusal());
    return std::nullopt;
  }
  return MaterialReading{*material, std::string(kTypedMaterialName)};
}

// The layup as typed, '+' kept. Its text is checked even while the
// material is wrong, so that both messages show at once.
std::optional<std::string> layup_of(const StateText& text, FieldReader& reader) {
  std::string layup = url_decoded(text.raw(kLayupWord).value_or(""), false);
  const std::optional<std::vector<double>> angles = reader.take(kLayupWord, layup_angles(layup));
  if (!angles) return std::nullopt;
  if (angles->size() > kMostPagePlies) {
    reader.refuse(kLayupWord, {"the page draws at most " + std::to_string(kMostPagePlies) +
                                   " plies, not " + std::to_string(angles->size()),
                               "too-large"});
    return std::nullopt;
  }
  return layup;
}

std::optional<double> ply_thickness_of(const StateText& text, FieldReader& reader) {
  const std::string typed = text.value(kPlyThicknessWord);
  const std::optional<double> t = reader.take(kPlyThicknessWord, double_from_text(typed));
  if (!t) return std::nullopt;
  if (!(*t > 0.0)) {
    reader.refuse(kPlyThicknessWord, {"must be a positive number, not " + typed, "not-positive"});
    return std::nullopt;
  }
  return t;
}

std::optional<LaminateLoad> load_of(const StateText& text, FieldReader& reader) {
  const std::optional<std::vector<double>> n =
      reader.places<double>(text, kLoadWord, kResultantCount, number_place);
  std::optional<double> delta_t = 0.0;
  if (text.has(kTemperatureWord)) {
    delta_t = reader.take(kTemperatureWord, double_from_text(text.value(kTemperatureWord)));
  }
  if (!n || !delta_t) return std::nullopt;
  LaminateLoad load{};
  load.nx = (*n)[0];
  load.ny = (*n)[1];
  load.nxy = (*n)[2];
  load.mx = (*n)[3];
  load.my = (*n)[4];
  load.mxy = (*n)[5];
  load.delta_t = *delta_t;
  return load;
}

}  // namespace

std::optional<LaminatePageState> laminate_state_of(const StateText& text, FieldReader& reader) {
  const std::optional<std::string> layup = layup_of(text, reader);
  const std::optional<MaterialReading> material = material_of(text, reader);
  const std::optional<double> thickness = ply_thickness_of(text, reader);
  const std::optional<LaminateLoad> load = load_of(text, reader);
  const std::optional<EnvelopePlane> plane = reader.take(
      kLaminateEnvelopeWord,
      envelope_plane_from_words(
          text.has(kLaminateEnvelopeWord) ? text.value(kLaminateEnvelopeWord) : kDefaultPlane,
          std::nullopt, ""));
  const std::optional<bool> laminate_axes =
      switch_of(text, reader, kAxesKey, "material", "laminate");
  const std::optional<FigureLanguage> language = language_of(text, reader);
  if (!reader.good()) return std::nullopt;
  const std::optional<Laminate> laminate =
      reader.take(kLayupWord, laminate_from_layup(*layup, *thickness, material->material));
  if (!laminate) return std::nullopt;
  const std::size_t plies = laminate->ply_count();
  return LaminatePageState{{*layup,
                            true,
                            std::vector<std::string>(plies, material->name),
                            *laminate,
                            {Criterion::kMaxStress, Criterion::kTsaiHill, Criterion::kTsaiWu},
                            std::nullopt,
                            std::nullopt},
                           *load,
                           *plane,
                           *laminate_axes,
                           text.value(kUnitsKey),
                           text.value(kLoadUnitsKey),
                           *language};
}

}  // namespace plyrupt
