#include "calc/laminate_options.h"

#include <optional>
#include <string>

#include "request/laminate_words.h"

namespace plyrupt {
namespace {

constexpr std::string_view kOptionPrefix = "--";

// The single-ply options, which a laminate run does not take.
constexpr std::string_view kSinglePlyOptions[] = {"angle", "envelope", "stress",   "k",
                                                  "k1",    "k2",       "criterion"};

std::optional<std::string_view> view_of(const std::optional<std::string>& text) {
  return text ? std::optional<std::string_view>(*text) : std::nullopt;
}

Result<LaminateMode> mode_from(const ScannedCommandLine& line, OutputFormat format) {
  const bool abd = line.has("abd");
  const std::optional<std::string> load = line.value("load");
  if (abd && load) return Refusal{"--abd: not with --load; give one mode", "conflict"};
  if (!load) {
    for (const std::string_view name :
         {"temperature-change", "moisture-change", "through-thickness"}) {
      if (line.has(name)) {
        return Refusal{"--" + std::string(name) + ": goes with --load, which is not given",
                       "not-allowed"};
      }
    }
    if (!abd) return Refusal{"--layup: give a mode, --abd or --load NX,NY,NXY", "missing"};
    return LaminateMode{AbdMode{}};
  }
  const bool through_thickness = line.has("through-thickness");
  if (through_thickness && line.has("format") && format != OutputFormat::kCsv) {
    return Refusal{"--through-thickness: writes CSV; not with another --format", "conflict"};
  }
  const Result<LaminateLoad> read = laminate_load_from_words(
      {*load, view_of(line.value("temperature-change")), view_of(line.value("moisture-change"))},
      kOptionPrefix);
  if (!read) return read.refusal();
  return LaminateMode{LoadMode{*read, through_thickness}};
}

}  // namespace

Result<LaminateRequest> read_laminate_options(const ScannedCommandLine& line, OutputFormat format) {
  for (const std::string_view name : kSinglePlyOptions) {
    if (line.has(name)) {
      return Refusal{"--" + std::string(name) + ": a single-ply option, not with --layup",
                     "conflict"};
    }
  }
  const std::optional<std::string> material_name = line.value("material");
  const std::optional<std::string> stiffness = line.value("stiffness");
  const std::optional<std::string> strengths = line.value("strengths");
  const std::optional<std::string> expansion = line.value("expansion");
  const std::optional<std::string> swelling = line.value("swelling");
  const Result<PlyMaterial> material =
      ply_material_from_words({view_of(material_name), view_of(stiffness), view_of(strengths),
                               view_of(expansion), view_of(swelling)},
                              kOptionPrefix);
  if (!material) return material.refusal();
  const std::optional<std::string> thickness = line.value("ply-thickness");
  if (!thickness) return Refusal{"--ply-thickness: needed with --layup", "missing"};
  const std::string layup = *line.value("layup");
  Result<Laminate> laminate = laminate_from_words(layup, *thickness, *material, kOptionPrefix);
  if (!laminate) return laminate.refusal();
  const Result<LaminateMode> mode = mode_from(line, format);
  if (!mode) return mode.refusal();
  return LaminateRequest{layup, material_name ? *material_name : std::string(kTypedMaterialName),
                         std::move(*laminate), format, *mode};
}

}  // namespace plyrupt
