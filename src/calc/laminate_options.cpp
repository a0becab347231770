/*
 * Turns a scanned command line into one laminate request, or into the first refusal met. The
 * laminate is read first, from a layup with one material or from a ply table, then the mode, the
 * criteria, the factor of safety and the last-ply options. The order matters: the last-ply step
 * looks into the mode already chosen, and relies on the mode step having turned away the modes
 * that take no last-ply failure. Each step returns a Result that is checked before the next one
 * starts.
 */
#include "calc/laminate_options.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "formats/double_text.h"
#include "request/criterion_words.h"
#include "request/laminate_words.h"
#include "request/ply_table_words.h"
#include "textio/system/file_read.h"

namespace plyrupt {
namespace {

constexpr std::string_view kOptionPrefix = "--";

// The single-ply options, which a laminate run does not take.
constexpr std::string_view kSinglePlyOptions[] = {"angle", "envelope", "stress", "stress-file",
                                                  "k",     "k1",       "k2",     "modes"};

// The options of failure, which a mode of failure takes.
constexpr std::string_view kFailureOptions[] = {"criterion", "factor-of-safety", "last-ply"};

// The view points into the caller's string and must not outlive it. A temporary argument lasts to
// the end of the full expression, so the calls here make their views within the call that reads
// them.
std::optional<std::string_view> view_of(const std::optional<std::string>& text) {
  return text ? std::optional<std::string_view>(*text) : std::nullopt;
}

// Refuses an option whose partner is absent, as "--stop: goes with --last-ply, which is not
// given". Both names are put into the message as passed: `name` without its dashes, `mode` with
// them.
Refusal goes_with(std::string_view name, std::string_view mode) {
  return Refusal{
      "--" + std::string(name) + ": goes with " + std::string(mode) + ", which is not given",
      "not-allowed"};
}

// The temperature and moisture change alone, as a first-ply envelope holds
// them.
Result<LaminateLoad> fixed_load_from(const ScannedCommandLine& line) {
  // Zero forces fill the mechanical part, so the two changes go through the same reader as under
  // --load.
  return laminate_load_from_words(
      {"0,0,0", view_of(line.value("temperature-change")), view_of(line.value("moisture-change"))},
      kOptionPrefix);
}

Result<LaminateMode> envelope_mode_from(const ScannedCommandLine& line,
                                        std::string_view plane_text) {
  // Checked before the plane is read, so a factor of safety is refused even when the plane's words
  // are wrong too.
  if (line.has("factor-of-safety")) return goes_with("factor-of-safety", "--load");
  const Result<EnvelopePlane> plane =
      envelope_plane_from_words(plane_text, view_of(line.value("directions")), kOptionPrefix);
  if (!plane) return plane.refusal();
  const Result<LaminateLoad> fixed = fixed_load_from(line);
  if (!fixed) return fixed.refusal();
  return LaminateMode{LaminateEnvelopeMode{*plane, *fixed}};
}

// --loads: the options it does not take, and the format it writes.
Result<LaminateMode> load_cases_mode_from(const ScannedCommandLine& line, std::string path) {
  // The list's order decides which clash is named: --loads with both --abd and --load is reported
  // against --abd. This runs before mode_from compares those options with each other.
  for (const std::string_view name : {"abd", "load", "laminate-envelope"}) {
    if (line.has(name)) {
      return Refusal{"--loads: not with --" + std::string(name) + "; give one mode", "conflict"};
    }
  }
  if (line.has("temperature-change")) {
    return Refusal{"--temperature-change: not with --loads; give the dt column", "conflict"};
  }
  if (line.has("moisture-change")) {
    return Refusal{"--moisture-change: not with --loads; give the dc column", "conflict"};
  }
  for (const std::string_view name : {"through-thickness", "last-ply", "factor-of-safety"}) {
    if (line.has(name)) {
      return Refusal{"--" + std::string(name) + ": not with --loads", "conflict"};
    }
  }
  // The typed word is tested, so leaving --format out passes while any word but csv is refused.
  // read_laminate_options then sets CSV for this mode.
  const std::optional<std::string> format = line.value("format");
  if (format && *format != "csv") {
    return Refusal{"--loads: writes CSV; not with another --format", "conflict"};
  }
  return LaminateMode{LoadCasesMode{std::move(path)}};
}

// Picks the mode by elimination: --loads first, then clashes between the other modes, then the
// envelope, then runs without a load, and --load last. Each early return settles a case for the
// lines after it, so moving a check can change which refusal is given or leave an optional empty
// where it is read.
Result<LaminateMode> mode_from(const ScannedCommandLine& line, OutputFormat format) {
  if (const std::optional<std::string> loads = line.value("loads")) {
    return load_cases_mode_from(line, *loads);
  }
  const bool abd = line.has("abd");
  const std::optional<std::string> load = line.value("load");
  const std::optional<std::string> envelope = line.value("laminate-envelope");
  if (abd && load) return Refusal{"--abd: not with --load; give one mode", "conflict"};
  // --abd together with --load has returned above, so at most one of them is set here and the
  // message names the right one.
  if (envelope && (abd || load)) {
    return Refusal{
        "--laminate-envelope: not with --" + std::string(abd ? "abd" : "load") + "; give one mode",
        "conflict"};
  }
  if (!envelope && line.has("directions")) return goes_with("directions", "--laminate-envelope");
  if (envelope) return envelope_mode_from(line, *envelope);
  // Here the line has --abd or no mode at all. The options that need a load are checked first, so
  // --last-ply without a mode is told which modes it goes with, rather than getting the general
  // message that a mode is missing.
  if (!load) {
    for (const std::string_view name :
         {"temperature-change", "moisture-change", "through-thickness"}) {
      if (line.has(name)) return goes_with(name, "--load");
    }
    for (const std::string_view name : kFailureOptions) {
      if (line.has(name)) return goes_with(name, "--load or --laminate-envelope");
    }
    if (!abd) {
      return Refusal{"--layup: give a mode, --abd or --load NX,NY,NXY, or --laminate-envelope X,Y",
                     "missing"};
    }
    return LaminateMode{AbdMode{}};
  }
  const bool through_thickness = line.has("through-thickness");
  // The `has` test separates a typed format from the value passed in when none was typed. Thus
  // --through-thickness alone is accepted, and load_output writes its CSV whatever format the
  // request holds.
  if (through_thickness && line.has("format") && format != OutputFormat::kCsv) {
    return Refusal{"--through-thickness: writes CSV; not with another --format", "conflict"};
  }
  if (through_thickness) {
    // load_output returns the stresses before it computes any failure, so these options would have
    // no effect on the output.
    for (const std::string_view name : kFailureOptions) {
      if (line.has(name)) {
        return Refusal{"--" + std::string(name) +
                           ": not with --through-thickness, which writes stresses alone",
                       "conflict"};
      }
    }
  }
  // `load` holds a value here, since the branch for a missing --load has returned on each path.
  const Result<LaminateLoad> read = laminate_load_from_words(
      {*load, view_of(line.value("temperature-change")), view_of(line.value("moisture-change"))},
      kOptionPrefix);
  if (!read) return read.refusal();
  return LaminateMode{LoadMode{*read, through_thickness}};
}

// Without --criterion, kAllCriteriaWord is parsed in its place, so the default takes the same path
// as typed text and the request carries a list of criteria in modes that refuse the option too.
Result<std::vector<Criterion>> criteria_from(const ScannedCommandLine& line) {
  Result<std::vector<Criterion>> criteria =
      criteria_from_text(line.value("criterion").value_or(std::string(kAllCriteriaWord)));
  if (!criteria) return in_context("--criterion: ", criteria.refusal());
  return criteria;
}

// Three outcomes: a refusal when the text cannot be read, an empty optional when the option is
// absent, and otherwise the factor.
Result<std::optional<double>> factor_of_safety_from(const ScannedCommandLine& line) {
  const std::optional<std::string> text = line.value("factor-of-safety");
  if (!text) return std::optional<double>();
  const Result<double> factor = factor_of_safety_from_words(*text, kOptionPrefix);
  if (!factor) return factor.refusal();
  return std::optional<double>(*factor);
}

// Last-ply failure's options; refused with a temperature or moisture change,
// as the rule is for mechanical loads only.
Result<std::optional<LastPlyOptions>> last_ply_from(const ScannedCommandLine& line,
                                                    const LaminateMode& mode) {
  // The empty optional means that last-ply failure was not asked for; envelope_curves tests it to
  // leave out the last-ply curves. --discount and --stop only refine --last-ply, so alone they are
  // refused.
  if (!line.has("last-ply")) {
    for (const std::string_view name : {"discount", "stop"}) {
      if (line.has(name)) return goes_with(name, "--last-ply");
    }
    return std::optional<LastPlyOptions>();
  }
  // Points into `mode`, which the caller keeps for the whole call. It stays null for --abd and
  // --loads, but mode_from has already refused --last-ply with either.
  const LaminateLoad* load = nullptr;
  if (const auto* load_mode = std::get_if<LoadMode>(&mode)) load = &load_mode->load;
  if (const auto* envelope = std::get_if<LaminateEnvelopeMode>(&mode)) load = &envelope->fixed;
  // The values count, not the presence of the options: --temperature-change 0 passes. If both
  // changes are non-zero, the message names the temperature.
  if (load != nullptr && (load->delta_t != 0.0 || load->delta_c != 0.0)) {
    return Refusal{std::string("--last-ply: not with ") +
                       (load->delta_t != 0.0 ? "--temperature-change" : "--moisture-change") +
                       "; last-ply failure is for mechanical loads only",
                   "conflict"};
  }
  const Result<LastPlyOptions> options = last_ply_options_from_words(
      {view_of(line.value("discount")), view_of(line.value("stop"))}, kOptionPrefix);
  if (!options) return options.refusal();
  return std::optional<LastPlyOptions>(*options);
}

// The laminate and how the outputs name it.
struct LaminateSource {
  // The text of --layup as typed, or, for a ply table, its angles joined by slashes.
  std::string layup;
  std::vector<std::string> ply_materials;
  Laminate laminate;
};

// --layup SPEC --ply-thickness T and a material: --material NAME, or
// --stiffness with --strengths (and --expansion, --swelling).
Result<LaminateSource> laminate_from_layup_options(const ScannedCommandLine& line) {
  // The texts are kept in named optionals because view_of only points into them, and
  // `material_name` is needed again for the names of the plies.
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
  // Read without a test: the caller comes here only when --plies is absent, so the line must have
  // --layup.
  std::string layup = *line.value("layup");
  Result<Laminate> laminate = laminate_from_words(layup, *thickness, *material, kOptionPrefix);
  if (!laminate) return laminate.refusal();
  // One material serves all plies, so its name is repeated, four times for four plies; a material
  // given by its numbers goes by kTypedMaterialName. The count is taken before the laminate is
  // moved out below.
  std::vector<std::string> names(laminate->ply_count(),
                                 material_name ? *material_name : std::string(kTypedMaterialName));
  return LaminateSource{std::move(layup), std::move(names), std::move(*laminate)};
}

// The largest ply table read: some 200 bytes a ply for the most plies a
// laminate may have.
constexpr std::size_t kPlyTableLimit = 200 * kMaxLayupPlies;

// --plies FILE: every ply with its own angle, thickness and material.
Result<LaminateSource> laminate_from_ply_table(const ScannedCommandLine& line) {
  for (const std::string_view name :
       {"layup", "material", "stiffness", "strengths", "expansion", "swelling", "ply-thickness"}) {
    if (line.has(name)) {
      return Refusal{"--" + std::string(name) + ": not with --plies, whose file gives the plies",
                     "conflict"};
    }
  }
  const std::string path = *line.value("plies");
  const std::string context = "--plies: " + path + ": ";
  const Result<FileContent> file = read_file_up_to(path, kPlyTableLimit);
  if (!file) return Refusal{context + file.error(), "missing"};
  // A file cut at the limit could parse as a shorter laminate, so it is refused before its bytes
  // are read as a table.
  if (file->more) {
    return Refusal{context + "larger than " + std::to_string(kPlyTableLimit) + " bytes",
                   "too-large"};
  }
  Result<PlyTable> table = plies_from_table_text(file->bytes);
  if (!table) return in_context(context, table.refusal());
  // The angles are joined while table->plies is still whole, as make_laminate takes the plies by
  // move just after. Three plies give three angles with two slashes between them.
  std::string layup;
  for (const Ply& ply : table->plies) {
    if (!layup.empty()) layup += "/";
    layup += shortest_double_text(ply.angle_degrees);
  }
  Result<Laminate> laminate = make_laminate(std::move(table->plies));
  if (!laminate) return in_context(context, laminate.refusal());
  return LaminateSource{std::move(layup), std::move(table->material_names), std::move(*laminate)};
}

}  // namespace

Result<LaminateRequest> read_laminate_options(const ScannedCommandLine& line, OutputFormat format) {
  for (const std::string_view name : kSinglePlyOptions) {
    if (line.has(name)) {
      return Refusal{
          "--" + std::string(name) + ": a single-ply option, not with --layup or --plies",
          "conflict"};
    }
  }
  // --plies decides the reader. A line with --layup as well is not silently narrowed to the table:
  // laminate_from_ply_table refuses it.
  Result<LaminateSource> source =
      line.has("plies") ? laminate_from_ply_table(line) : laminate_from_layup_options(line);
  if (!source) return source.refusal();
  const Result<LaminateMode> mode = mode_from(line, format);
  if (!mode) return mode.refusal();
  const Result<std::vector<Criterion>> criteria = criteria_from(line);
  if (!criteria) return criteria.refusal();
  const Result<std::optional<double>> factor = factor_of_safety_from(line);
  if (!factor) return factor.refusal();
  const Result<std::optional<LastPlyOptions>> last_ply = last_ply_from(line, *mode);
  if (!last_ply) return last_ply.refusal();
  const bool layup_option = !line.has("plies");
  // A line with --loads may have no --format, so the format passed in need not be CSV; the request
  // is set to CSV here to match what that mode writes.
  const bool load_cases = std::holds_alternative<LoadCasesMode>(*mode);
  return LaminateRequest{{std::move(source->layup), layup_option, std::move(source->ply_materials),
                          std::move(source->laminate), *criteria, *factor, *last_ply},
                         load_cases ? OutputFormat::kCsv : format,
                         *mode};
}

}  // namespace plyrupt
