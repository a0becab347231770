#include "calc/calc_options.h"

#include <algorithm>
#include <string_view>

#include "calc/calc_command_line.h"
#include "calc/strength_check.h"
#include "formats/envelope_csv.h"
#include "formats/materials.h"
#include "textio/typed_numbers.h"

namespace plyrupt {
namespace {

constexpr std::size_t kStrengthCount = 5;
constexpr std::size_t kStressComponents = 3;

constexpr std::string_view kAllCriteria = "all";

struct FormatWord {
  OutputFormat format;
  std::string_view word;
};
constexpr FormatWord kFormatWords[] = {
    {OutputFormat::kText, "text"}, {OutputFormat::kCsv, "csv"}, {OutputFormat::kJson, "json"}};

// A value read from the command line, or the one line that says what is
// wrong with it.
template <typename T>
struct Checked {
  std::optional<T> value;
  std::string error;
};

template <typename T>
Checked<T> refused(std::string what) {
  return {std::nullopt, std::move(what)};
}

// The words of a table for a message: "text, csv, json".
template <typename Entry>
std::string words_of(std::span<const Entry> entries, std::string_view last = {}) {
  std::string words;
  for (const Entry& entry : entries) {
    if (!words.empty()) words += ", ";
    if constexpr (requires { entry.word; }) {
      words += entry.word;
    } else {
      words += entry.name;
    }
  }
  if (!last.empty()) words += ", " + std::string(last);
  return words;
}

// The value of a one-number option.
Checked<float> one_number(const std::string& option, const std::string& text) {
  CommandNumbers numbers = read_command_numbers(text, 1);
  if (!numbers.error.empty()) return refused<float>(option + ": " + numbers.error);
  return {numbers.values[0], {}};
}

Checked<StrengthSet> strengths_from(const std::string& text) {
  CommandNumbers numbers = read_command_numbers(text, kStrengthCount);
  if (!numbers.error.empty()) return refused<StrengthSet>("--strengths: " + numbers.error);
  const std::vector<float>& v = numbers.values;
  const StrengthSet strengths{v[0], v[1], v[2], v[3], v[4]};
  const std::string refusal = strength_refusal(strengths);
  if (!refusal.empty()) return refused<StrengthSet>("--strengths: " + refusal);
  return {strengths, {}};
}

Checked<StrengthSet> material_strengths(const std::string& name) {
  if (const Material* material = find_material(name)) return {material->strengths, {}};
  return refused<StrengthSet>("--material: unknown material '" + name + "' (" +
                              words_of(all_materials()) + ")");
}

// `all`, or a comma list of criterion words, each once, in the order given.
Checked<std::vector<Criterion>> criteria_from(std::string_view text) {
  std::vector<Criterion> criteria;
  if (text == kAllCriteria) {
    for (const CriterionNames& entry : all_criterion_names()) criteria.push_back(entry.criterion);
    return {criteria, {}};
  }
  std::size_t at = 0;
  for (;;) {
    const std::size_t comma = std::min(text.find(',', at), text.size());
    const std::string word(text.substr(at, comma - at));
    const std::optional<Criterion> criterion = criterion_from_word(word);
    if (!criterion && word == kAllCriteria) {
      return refused<std::vector<Criterion>>("--criterion: all stands alone, not in a list");
    }
    if (!criterion) {
      return refused<std::vector<Criterion>>("--criterion: unknown criterion '" + word + "' (" +
                                             words_of(all_criterion_names(), kAllCriteria) + ")");
    }
    // Twice the same criterion would give the same rows twice over.
    if (std::find(criteria.begin(), criteria.end(), *criterion) != criteria.end()) {
      return refused<std::vector<Criterion>>("--criterion: " + word + " given twice");
    }
    criteria.push_back(*criterion);
    if (comma == text.size()) return {criteria, {}};
    at = comma + 1;
  }
}

Checked<OutputFormat> format_from(const std::string& word) {
  for (const FormatWord& entry : kFormatWords) {
    if (entry.word == word) return {entry.format, {}};
  }
  return refused<OutputFormat>("--format: unknown format '" + word + "' (" +
                               words_of(std::span<const FormatWord>(kFormatWords)) + ")");
}

// The envelope mode and its ratios. Each load takes exactly its own ratios:
// k for biaxial, k1 and k2 for plane, none for the others.
Checked<CalcMode> envelope_from(const CommandLineTexts& o) {
  const std::optional<EnvelopeType> type = load_from_word(*o.envelope);
  if (!type) {
    return refused<CalcMode>("--envelope: unknown envelope '" + *o.envelope + "' (" +
                             words_of(all_envelope_types()) + ")");
  }
  const std::string word(load_word(*type));
  struct Ratio {
    const std::optional<std::string>& text;
    const char* option;
    int taken_by;  // the ratio count of the loads that take it
  };
  const Ratio ratios[] = {{o.k, "--k", 1}, {o.k1, "--k1", 2}, {o.k2, "--k2", 2}};
  const int count = envelope_type_format(*type).ratio_count;
  const char* const takes[] = {"no ratio", "--k only", "--k1 and --k2 only"};
  for (const Ratio& ratio : ratios) {
    if (ratio.text && ratio.taken_by != count) {
      return refused<CalcMode>(std::string(ratio.option) + ": the " + word + " envelope takes " +
                               takes[count]);
    }
  }
  EnvelopeMode mode{*type, 0.0F, 0.0F};
  if (count == 0) return {mode, {}};
  const Ratio& first = ratios[count == 1 ? 0 : 1];
  if (!first.text || (count == 2 && !o.k2)) {
    return refused<CalcMode>("--envelope " + word + ": needs " +
                             (count == 1 ? "--k K" : "--k1 K1 and --k2 K2"));
  }
  const Checked<float> k1 = one_number(first.option, *first.text);
  if (!k1.value) return refused<CalcMode>(k1.error);
  mode.k1 = *k1.value;
  if (count == 2) {
    const Checked<float> k2 = one_number("--k2", *o.k2);
    if (!k2.value) return refused<CalcMode>(k2.error);
    mode.k2 = *k2.value;
  }
  return {mode, {}};
}

Checked<CalcMode> mode_from(const CommandLineTexts& o) {
  if (o.envelope) {
    if (o.angle) return refused<CalcMode>("--angle: not with --envelope, which covers every angle");
    if (o.stress) return refused<CalcMode>("--stress: not with --envelope; give one mode");
    return envelope_from(o);
  }
  for (const auto& [text, option] : {std::pair{&o.k, "--k"}, {&o.k1, "--k1"}, {&o.k2, "--k2"}}) {
    if (*text) {
      return refused<CalcMode>(std::string(option) + ": a ratio of --envelope, which is not given");
    }
  }
  if (!o.angle) {
    return refused<CalcMode>(o.stress ? "--stress: needs --angle DEG"
                                      : "no mode: give --angle DEG, --envelope TYPE, or --stress "
                                        "SX,SY,TXY with --angle DEG");
  }
  const CommandNumbers angles = read_command_number_list(*o.angle);
  if (!angles.error.empty()) return refused<CalcMode>("--angle: " + angles.error);
  if (!o.stress) return {AngleMode{angles.values}, {}};
  const CommandNumbers components = read_command_numbers(*o.stress, kStressComponents);
  if (!components.error.empty()) return refused<CalcMode>("--stress: " + components.error);
  const std::vector<float>& c = components.values;
  return {StressMode{{c[0], c[1], c[2]}, angles.values}, {}};
}

}  // namespace

CalcOptions read_calc_options(const std::vector<std::string>& arguments) {
  CalcOptions options;
  SplitCommandLine split = split_command_line(arguments);
  options.usage_error = std::move(split.error);
  if (!options.usage_error.empty()) return options;
  const CommandLineTexts& o = split.texts;
  // Help first, then the version, then the materials, as GNU programs do.
  if (o.help || o.version || o.list_materials) {
    options.help = o.help;
    options.version = !o.help && o.version;
    options.list_materials = !o.help && !o.version;
    return options;
  }

  CalcRequest request;
  const Checked<std::vector<Criterion>> criteria = criteria_from(o.criterion.value_or("all"));
  const Checked<OutputFormat> format = format_from(o.format.value_or("text"));
  const Checked<CalcMode> mode = mode_from(o);
  Checked<StrengthSet> strengths;
  if (o.strengths && o.material) {
    strengths.error = "--material and --strengths: give one of them";
  } else if (o.strengths) {
    strengths = strengths_from(*o.strengths);
  } else if (o.material) {
    strengths = material_strengths(*o.material);
  }
  // The first complaint in the order of the synopsis.
  for (const std::string* error : std::initializer_list<const std::string*>{
           &strengths.error, &criteria.error, &format.error, &mode.error}) {
    if (!error->empty()) {
      options.usage_error = *error;
      return options;
    }
  }
  request.strengths = strengths.value;
  request.criteria = *criteria.value;
  request.format = *format.value;
  request.mode = *mode.value;
  options.request = std::move(request);
  return options;
}

}  // namespace plyrupt
