#include "calc/calc_options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <string_view>

#include "textio/typed_numbers.h"
#include "calc/strength_check.h"
#include "formats/envelope_csv.h"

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

// The options as CLI11 hands them over: texts, read and checked afterwards
// so that every complaint has the same form.
struct OptionTexts {
  std::optional<std::string> strengths;
  std::string criterion{kAllCriteria};
  std::string format{"text"};
  std::optional<std::string> angle;
  std::optional<std::string> envelope;
  std::optional<std::string> stress;
  std::optional<std::string> k;
  std::optional<std::string> k1;
  std::optional<std::string> k2;
  bool help = false;
  bool version = false;
};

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

template <typename Entry>
std::string words_of(std::span<const Entry> entries, std::string_view last = {}) {
  std::string words;
  for (const Entry& entry : entries) {
    if (!words.empty()) words += ", ";
    words += entry.word;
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

Checked<std::vector<Criterion>> criteria_from(const std::string& word) {
  if (word == kAllCriteria) {
    std::vector<Criterion> all;
    for (const CriterionWord& entry : all_criterion_words()) all.push_back(entry.criterion);
    return {all, {}};
  }
  if (std::optional<Criterion> criterion = criterion_from_word(word)) {
    return {std::vector<Criterion>{*criterion}, {}};
  }
  return refused<std::vector<Criterion>>("--criterion: unknown criterion '" + word + "' (" +
                                         words_of(all_criterion_words(), kAllCriteria) + ")");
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
Checked<CalcMode> envelope_from(const OptionTexts& o) {
  const std::optional<EnvelopeType> type = load_from_word(*o.envelope);
  if (!type) {
    return refused<CalcMode>("--envelope: unknown envelope '" + *o.envelope + "' (" +
                             words_of(all_load_words()) + ")");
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

Checked<CalcMode> mode_from(const OptionTexts& o) {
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
  const Checked<float> angle = one_number("--angle", *o.angle);
  if (!angle.value) return refused<CalcMode>(angle.error);
  if (!o.stress) return {AngleMode{*angle.value}, {}};
  const CommandNumbers components = read_command_numbers(*o.stress, kStressComponents);
  if (!components.error.empty()) return refused<CalcMode>("--stress: " + components.error);
  const std::vector<float>& c = components.values;
  return {StressMode{{c[0], c[1], c[2]}, *angle.value}, {}};
}

// CLI11 reads the command line and prints nothing of its own; its
// complaint, when it has one, is returned.
std::string parse_command_line(const std::vector<std::string>& arguments, OptionTexts& o) {
  CLI::App app{"", "plyrupt-calc"};
  app.set_help_flag();  // help is ours, in the form of the other programs
  app.add_flag("-h,--help", o.help);
  app.add_flag("--version", o.version);
  app.add_option("--strengths", o.strengths)->type_name("S11P,S11M,S22P,S22M,S12");
  app.add_option("--criterion", o.criterion)->type_name("CRITERION");
  app.add_option("--format", o.format)->type_name("FORMAT");
  app.add_option("--angle", o.angle)->type_name("DEG");
  app.add_option("--envelope", o.envelope)->type_name("TYPE");
  app.add_option("--k", o.k)->type_name("K");
  app.add_option("--k1", o.k1)->type_name("K1");
  app.add_option("--k2", o.k2)->type_name("K2");
  app.add_option("--stress", o.stress)->type_name("SX,SY,TXY");
  // What CLI11 does not know comes back to be named in our own words.
  app.allow_extras();
  // CLI11 takes the arguments last first.
  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::ParseError& error) {
    std::string what = error.what();
    std::replace(what.begin(), what.end(), '\n', ' ');
    return what;
  }
  // CLI11 hands an option that lacks its value the next option instead
  // ("--angle --k 3" gives --angle the value "--k").
  for (const CLI::Option* option : app.get_options()) {
    for (const std::string& value : option->results()) {
      const std::size_t letter = value.find_first_not_of('-');
      if (letter >= 1 && letter <= 2 && letter < value.size() &&
          std::isalpha(static_cast<unsigned char>(value[letter]))) {
        return option->get_name() + ": no value before " + value;
      }
    }
  }
  for (const std::string& extra : app.remaining()) {
    if (extra.starts_with("-") && extra != "-") return extra + ": unknown option";
    return "'" + extra + "': not an option; every value follows its option";
  }
  return {};
}

}  // namespace

CalcOptions read_calc_options(const std::vector<std::string>& arguments) {
  CalcOptions options;
  OptionTexts o;
  options.usage_error = parse_command_line(arguments, o);
  if (!options.usage_error.empty()) return options;
  if (o.help || o.version) {
    options.help = o.help;
    options.version = !o.help;
    return options;
  }

  CalcRequest request;
  const Checked<std::vector<Criterion>> criteria = criteria_from(o.criterion);
  const Checked<OutputFormat> format = format_from(o.format);
  const Checked<CalcMode> mode = mode_from(o);
  Checked<StrengthSet> strengths;
  if (o.strengths) strengths = strengths_from(*o.strengths);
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
