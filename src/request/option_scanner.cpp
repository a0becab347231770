#include "request/option_scanner.h"

#include <getopt.h>

#include <algorithm>
#include <cctype>

namespace plyrupt {
namespace {

// getopt_long's code for each long option: its place in the table, past
// the codes of the one-letter options.
constexpr int kFirstLongCode = 0x100;
// getopt_long's codes for an argument that is no option, and for an option
// that lacks its value.
constexpr int kNotAnOption = 1;
constexpr int kMissingValue = ':';

// '-': arguments that are no options come back in their place, as code 1,
// rather than being moved to the end (or ending the options when
// POSIXLY_CORRECT is set). ':': a missing value is told apart from an
// unknown option. Then the one-letter options, ':' after those that take a
// value.
std::string short_options(std::span<const OptionSpec> options) {
  std::string text = "-:";
  for (const OptionSpec& spec : options) {
    if (spec.letter == 0) continue;
    text += spec.letter;
    if (spec.takes_value) text += ':';
  }
  return text;
}

std::vector<option> long_options(std::span<const OptionSpec> options,
                                 std::vector<std::string>& names) {
  names.clear();
  for (const OptionSpec& spec : options) names.emplace_back(spec.name);
  std::vector<option> table;
  for (std::size_t i = 0; i < options.size(); ++i) {
    table.push_back({names[i].c_str(), options[i].takes_value ? required_argument : no_argument,
                     nullptr, kFirstLongCode + static_cast<int>(i)});
  }
  table.push_back({nullptr, 0, nullptr, 0});
  return table;
}

// The option of a getopt_long code, long or one-letter; nullptr for none.
const OptionSpec* spec_of(std::span<const OptionSpec> options, int code) {
  if (code >= kFirstLongCode && code < kFirstLongCode + static_cast<int>(options.size())) {
    return &options[static_cast<std::size_t>(code - kFirstLongCode)];
  }
  for (const OptionSpec& spec : options) {
    if (spec.letter != 0 && spec.letter == code) return &spec;
  }
  return nullptr;
}

// The option as typed, without a value after '=': "--ang" for "--ang=30".
std::string typed_option(std::string_view argument) {
  return std::string(argument.substr(0, argument.find('=')));
}

// getopt_long takes a unique abbreviation for the whole name; here an option
// is spelt out in full or is unknown. A one-letter option is spelt as its
// letter, with or without a value glued to it.
bool spelt_in_full(std::string_view argument, const OptionSpec& spec) {
  if (argument.starts_with("--")) return typed_option(argument.substr(2)) == spec.name;
  return spec.letter != 0 && argument.size() >= 2 && argument[0] == '-' &&
         argument[1] == spec.letter;
}

// A value that is an option's name: "--k" or "-x", or "--" alone. A negative
// number ("-30", "-.5") and "-" (standard output) are values.
bool looks_like_option(std::string_view value) {
  if (value == "--") return true;
  const std::size_t letter = value.find_first_not_of('-');
  return letter >= 1 && letter <= 2 && letter < value.size() &&
         std::isalpha(static_cast<unsigned char>(value[letter]));
}

Refusal not_an_option(std::string_view argument) {
  return {"'" + std::string(argument) + "': not an option; every value follows its option",
          "not-allowed"};
}

}  // namespace

std::optional<std::string> ScannedCommandLine::value(std::string_view name) const {
  for (const Given& given : options) {
    if (given.name == name) return given.value;
  }
  return std::nullopt;
}

bool ScannedCommandLine::has(std::string_view name) const {
  return std::any_of(options.begin(), options.end(),
                     [name](const Given& given) { return given.name == name; });
}

Result<ScannedCommandLine> scan_command_line(std::span<const OptionSpec> options,
                                             const std::vector<std::string>& arguments,
                                             bool operands_allowed) {
  // getopt_long's own copy, with a program name in front as it expects.
  std::vector<std::string> copy;
  copy.reserve(arguments.size() + 1);
  copy.emplace_back("program");
  copy.insert(copy.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& argument : copy) argv.push_back(argument.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(copy.size());
  std::vector<std::string> names;
  const std::vector<option> table = long_options(options, names);
  const std::string letters = short_options(options);

  // optind 0 makes getopt_long start afresh (glibc), whatever an earlier
  // call left behind; opterr 0 keeps its own messages off standard error.
  optind = 0;
  opterr = 0;
  ScannedCommandLine scanned;
  for (;;) {
    // The argument getopt_long is about to look at (optind is 0 only before
    // its first call).
    const int at = optind > 0 ? optind : 1;
    const int code = getopt_long(argc, argv.data(), letters.c_str(), table.data(), nullptr);
    if (code == -1) break;
    const std::string_view argument =
        at < argc ? std::string_view(copy[static_cast<std::size_t>(at)]) : std::string_view();

    if (code == kNotAnOption) {
      if (!operands_allowed) return not_an_option(optarg);
      scanned.operands.emplace_back(optarg);
      continue;
    }
    // What remains concerns an option: known (`spec`), or not.
    const OptionSpec* spec = spec_of(options, code == '?' || code == kMissingValue ? optopt : code);
    if (spec == nullptr || !spelt_in_full(argument, *spec)) {
      return Refusal{typed_option(argument) + ": unknown option", "unknown-word"};
    }
    const std::string name = argument.starts_with("--") ? "--" + std::string(spec->name)
                                                        : std::string{'-', spec->letter};
    if (code == kMissingValue) return Refusal{name + ": needs a value", "missing"};
    if (code == '?') return Refusal{name + ": takes no value", "not-allowed"};
    if (!spec->takes_value) {
      scanned.options.push_back({spec->name, {}});
      continue;
    }
    const std::string value = optarg;
    if (value.empty()) return Refusal{name + ": needs a value", "missing"};
    if (looks_like_option(value)) return Refusal{name + ": no value before " + value, "missing"};
    if (scanned.has(spec->name)) return Refusal{name + ": given more than once", "conflict"};
    scanned.options.push_back({spec->name, value});
  }
  // After "--": operands only.
  for (int i = optind; i < argc; ++i) {
    if (!operands_allowed) return not_an_option(copy[static_cast<std::size_t>(i)]);
    scanned.operands.push_back(copy[static_cast<std::size_t>(i)]);
  }
  return scanned;
}

std::string one_line(std::string_view text) {
  std::string line(text);
  for (char& c : line) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  }
  return line;
}

std::string usage_message(std::string_view program, const Refusal& refusal) {
  const std::string reason = one_line(refusal.reason);
  const std::string name(program);
  return name + ": " + reason + "\nTry '" + name + " --help' for more information.\n";
}

}  // namespace plyrupt
