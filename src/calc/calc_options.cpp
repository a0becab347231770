/*
 * Turns the argument list into one of four kinds of request, or into a refusal. read_calc_options
 * scans the arguments once, then settles in turn the informational options, the laminate options
 * and, last, a plain calculation, for which four readers take their options from the same scanned
 * line. Among them mode_from picks the mode, handing --stress-file and --envelope to readers of
 * their own. Parsing of words and numbers is mostly left to the request functions; the code here
 * decides which options may stand together, what is assumed when one is absent, and which option a
 * refusal names.
 */
#include "calc/calc_options.h"

#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

#include "calc/laminate_options.h"
#include "request/criterion_words.h"
#include "request/envelope_load.h"
#include "request/option_scanner.h"
#include "request/state_words.h"
#include "request/strength_words.h"
#include "request/word_list.h"

namespace plyrupt {
namespace {

// A command line spells each word of the request as an option: --k1.
constexpr std::string_view kOptionPrefix = "--";

// Each row gives the long name, the one-letter form or 0, and whether a value follows. A new row
// also needs code that looks the option up, or it would be accepted and ignored.
constexpr OptionSpec kOptions[] = {
    {"strengths", 0, true},
    {"material", 0, true},
    {"criterion", 0, true},
    {"format", 0, true},
    {"angle", 0, true},
    {"envelope", 0, true},
    {"stress", 0, true},
    {"k", 0, true},
    {"k1", 0, true},
    {"k2", 0, true},
    {"help", 'h', false},
    {"version", 0, false},
    {"list-materials", 0, false},
    {"layup", 0, true},
    {"ply-thickness", 0, true},
    {"stiffness", 0, true},
    {"expansion", 0, true},
    {"swelling", 0, true},
    {"abd", 0, false},
    {"load", 0, true},
    {"temperature-change", 0, true},
    {"moisture-change", 0, true},
    {"through-thickness", 0, false},
    {"factor-of-safety", 0, true},
    {"last-ply", 0, false},
    {"discount", 0, true},
    {"stop", 0, true},
    {"laminate-envelope", 0, true},
    {"directions", 0, true},
    {"modes", 0, false},
    {"plies", 0, true},
    {"loads", 0, true},
    {"stress-file", 0, true},
};

struct FormatWord {
  OutputFormat format;
  std::string_view word;
};
constexpr FormatWord kFormatWords[] = {
    {OutputFormat::kText, "text"}, {OutputFormat::kCsv, "csv"}, {OutputFormat::kJson, "json"}};

// The refusal of the option `name`: "--name: " before its reason.
Refusal of_option(std::string_view name, const Refusal& refusal) {
  return in_context(std::string(kOptionPrefix) + std::string(name) + ": ", refusal);
}

// Success has two forms: a strength set, or an empty optional when neither option was given.
// Giving both is refused before either text is read, so an unknown material beside --strengths is
// reported as the conflict.
Result<std::optional<StrengthSet>> strengths_from(const ScannedCommandLine& line) {
  const std::optional<std::string> typed = line.value("strengths");
  const std::optional<std::string> material = line.value("material");
  if (typed && material) {
    return Refusal{"--material and --strengths: give one of them", "conflict"};
  }
  if (material) {
    const Result<StrengthSet> strengths = material_strengths(*material);
    if (!strengths) return of_option("material", strengths.refusal());
    return std::optional<StrengthSet>(*strengths);
  }
  if (!typed) return std::optional<StrengthSet>();
  const Result<StrengthSet> strengths = strengths_from_text(*typed);
  if (!strengths) return of_option("strengths", strengths.refusal());
  return std::optional<StrengthSet>(*strengths);
}

Result<std::vector<Criterion>> criteria_from(const ScannedCommandLine& line) {
  Result<std::vector<Criterion>> criteria =
      criteria_from_text(line.value("criterion").value_or(std::string(kAllCriteriaWord)));
  if (!criteria) return of_option("criterion", criteria.refusal());
  return criteria;
}

Result<OutputFormat> format_from(const ScannedCommandLine& line) {
  const std::string word = line.value("format").value_or("text");
  for (const FormatWord& entry : kFormatWords) {
    // The comparison is exact, so "CSV" is refused. The refusal lists its words from this same
    // table, so a format added there appears in both.
    if (entry.word == word) return entry.format;
  }
  const std::string words = comma_list(kFormatWords, [](const FormatWord& e) { return e.word; });
  return Refusal{"--format: unknown format '" + word + "' (" + words + ")", "unknown-word"};
}

Result<CalcMode> envelope_from(const ScannedCommandLine& line) {
  const std::optional<std::string> k = line.value("k");
  const std::optional<std::string> k1 = line.value("k1");
  const std::optional<std::string> k2 = line.value("k2");
  // The views point into k, k1 and k2, which must therefore outlive the call below; an absent
  // option stays absent rather than becoming an empty text.
  auto view = [](const std::optional<std::string>& text) {
    return text ? std::optional<std::string_view>(*text) : std::nullopt;
  };
  const Result<EnvelopeLoad> load = envelope_load_from_text(
      *line.value("envelope"), LoadRatios<std::string_view>{view(k), view(k1), view(k2)},
      kOptionPrefix);
  // Passed on without of_option, unlike the refusals of the other text readers, because
  // envelope_load_from_text was itself given the prefix for naming options.
  if (!load) return load.refusal();
  return CalcMode{EnvelopeMode{*load}};
}

// --stress-file: the modes it excludes, and --angle as one angle.
Result<CalcMode> stress_file_from(const ScannedCommandLine& line) {
  for (const std::string_view name : {"envelope", "stress"}) {
    if (line.has(name)) {
      return Refusal{"--stress-file: not with --" + std::string(name) + "; give one mode",
                     "conflict"};
    }
  }
  for (const std::string_view ratio : kRatioWords) {
    if (line.has(ratio)) {
      return Refusal{std::string(kOptionPrefix) + std::string(ratio) +
                         ": a ratio of --envelope, which is not given",
                     "not-allowed"};
    }
  }
  const std::optional<std::string> format = line.value("format");
  if (format && *format != "csv") {
    return Refusal{"--stress-file: writes CSV; not with another --format", "conflict"};
  }
  StressFileMode mode{*line.value("stress-file"), std::nullopt};
  if (const std::optional<std::string> angle = line.value("angle")) {
    const Result<std::vector<float>> angles = angles_from_text(*angle);
    if (!angles) return of_option("angle", angles.refusal());
    // A list such as "30,45" gets through the parse and is stopped here, while "30" becomes the
    // one angle. Without --angle, degrees stays empty.
    if (angles->size() != 1) {
      return Refusal{"--angle: with --stress-file, one angle for the rows without one", "count"};
    }
    mode.degrees = angles->front();
  }
  return CalcMode{std::move(mode)};
}

Result<CalcMode> mode_from(const ScannedCommandLine& line) {
  // --stress-file has to be settled first: it may come without --angle, which the checks below
  // would refuse as a missing mode.
  if (line.has("stress-file")) return stress_file_from(line);
  const bool angle = line.has("angle");
  const bool stress = line.has("stress");
  if (line.has("modes") && !stress) {
    return Refusal{"--modes: only with --stress", "not-allowed"};
  }
  // This branch returns before the ratio test below, so a ratio that reaches that test is known to
  // lack its --envelope.
  if (line.has("envelope")) {
    if (angle) return Refusal{"--angle: not with --envelope, which covers every angle", "conflict"};
    if (stress) return Refusal{"--stress: not with --envelope; give one mode", "conflict"};
    return envelope_from(line);
  }
  for (const std::string_view ratio : kRatioWords) {
    if (line.has(ratio)) {
      return Refusal{std::string(kOptionPrefix) + std::string(ratio) +
                         ": a ratio of --envelope, which is not given",
                     "not-allowed"};
    }
  }
  if (!angle) {
    return Refusal{stress ? "--stress: needs --angle DEG"
                          : "no mode: give --angle DEG, --envelope TYPE, or --stress "
                            "SX,SY,TXY with --angle DEG",
                   "missing"};
  }
  // The angles are read before the stress, so when both texts are bad --angle is the one named.
  const Result<std::vector<float>> angles = angles_from_text(*line.value("angle"));
  if (!angles) return of_option("angle", angles.refusal());
  if (!stress) return CalcMode{AngleMode{*angles}};
  const Result<StressState> state = stress_from_text(*line.value("stress"));
  if (!state) return of_option("stress", state.refusal());
  return CalcMode{StressMode{*state, *angles, line.has("modes")}};
}

}  // namespace

Result<CalcOptions> read_calc_options(const std::vector<std::string>& arguments) {
  const Result<ScannedCommandLine> scanned = scan_command_line(kOptions, arguments, false);
  if (!scanned) return scanned.refusal();
  const ScannedCommandLine& line = *scanned;
  // Scan refusals have already been returned, so a command line the scanner rejects fails even
  // with --help.
  if (line.has("help")) return CalcOptions{CalcInformation::kHelp};
  if (line.has("version")) return CalcOptions{CalcInformation::kVersion};
  if (line.has("list-materials")) {
    const Result<OutputFormat> format = format_from(line);
    if (!format) return format.refusal();
    return CalcOptions{MaterialListRequest{*format}};
  }

  if (line.has("layup") || line.has("plies")) {
    const Result<OutputFormat> format = format_from(line);
    if (!format) return format.refusal();
    Result<LaminateRequest> laminate = read_laminate_options(line, *format);
    if (!laminate) return laminate.refusal();
    return CalcOptions{std::move(*laminate)};
  }
  // The readers below never ask about these options, so without this test one given without a
  // layup would be dropped silently.
  for (const std::string_view name : kLaminateOnlyOptions) {
    if (line.has(name)) {
      return Refusal{
          std::string(kOptionPrefix) + std::string(name) + ": needs --layup SPEC or --plies FILE",
          "missing"};
    }
  }

  // All four readers run before any refusal is looked at, each depending on the line alone. With a
  // bad --format and no mode, both fail and --format is reported.
  const Result<std::optional<StrengthSet>> strengths = strengths_from(line);
  const Result<std::vector<Criterion>> criteria = criteria_from(line);
  const Result<OutputFormat> format = format_from(line);
  const Result<CalcMode> mode = mode_from(line);
  // The first complaint in the order of the synopsis.
  for (const Refusal* refusal :
       {&strengths.refusal(), &criteria.refusal(), &format.refusal(), &mode.refusal()}) {
    // An empty reason is taken as success, so every refusal from the readers must carry one;
    // otherwise the dereferences below would reach a result without a value.
    if (!refusal->reason.empty()) return *refusal;
  }
  // With --stress-file and no --format, *format is the default kText, yet the request must say
  // kCsv.
  const OutputFormat written =
      std::holds_alternative<StressFileMode>(*mode) ? OutputFormat::kCsv : *format;
  return CalcOptions{CalcRequest{*strengths, *criteria, written, *mode}};
}

}  // namespace plyrupt
