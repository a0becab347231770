#include "calc/calc_command_line.h"

#include <getopt.h>

#include <cctype>
#include <string_view>
#include <utility>

namespace plyrupt {
namespace {

struct ValueOption {
  const char* name;
  std::optional<std::string> CommandLineTexts::*text;
};
constexpr ValueOption kValueOptions[] = {
    {"strengths", &CommandLineTexts::strengths},
    {"material", &CommandLineTexts::material},
    {"criterion", &CommandLineTexts::criterion},
    {"format", &CommandLineTexts::format},
    {"angle", &CommandLineTexts::angle},
    {"envelope", &CommandLineTexts::envelope},
    {"stress", &CommandLineTexts::stress},
    {"k", &CommandLineTexts::k},
    {"k1", &CommandLineTexts::k1},
    {"k2", &CommandLineTexts::k2},
};

struct FlagOption {
  const char* name;
  bool CommandLineTexts::*flag;
};
constexpr FlagOption kFlagOptions[] = {
    {"help", &CommandLineTexts::help},
    {"version", &CommandLineTexts::version},
    {"list-materials", &CommandLineTexts::list_materials},
};

// getopt_long's code for each long option: its place in one of the tables
// above, past the codes of the short options.
constexpr int kFirstValueCode = 0x100;
constexpr int kFirstFlagCode = 0x200;
// getopt_long's codes for an argument that is no option, and for an option
// that lacks its value.
constexpr int kNotAnOption = 1;
constexpr int kMissingValue = ':';

// '-': arguments that are no options come back in their place, as code 1,
// rather than being moved to the end (or ending the options when
// POSIXLY_CORRECT is set). ':': a missing value is told apart from an
// unknown option. 'h': -h, the one short option.
constexpr const char* kShortOptions = "-:h";

std::vector<option> long_options() {
  std::vector<option> options;
  for (std::size_t i = 0; i < std::size(kValueOptions); ++i) {
    options.push_back(
        {kValueOptions[i].name, required_argument, nullptr, kFirstValueCode + static_cast<int>(i)});
  }
  for (std::size_t i = 0; i < std::size(kFlagOptions); ++i) {
    options.push_back(
        {kFlagOptions[i].name, no_argument, nullptr, kFirstFlagCode + static_cast<int>(i)});
  }
  options.push_back({nullptr, 0, nullptr, 0});
  return options;
}

// The long option of a getopt_long code, or nullptr for a short option.
const char* long_name(int code) {
  if (code >= kFirstValueCode &&
      code < kFirstValueCode + static_cast<int>(std::size(kValueOptions))) {
    return kValueOptions[code - kFirstValueCode].name;
  }
  if (code >= kFirstFlagCode && code < kFirstFlagCode + static_cast<int>(std::size(kFlagOptions))) {
    return kFlagOptions[code - kFirstFlagCode].name;
  }
  return nullptr;
}

// The option as typed, without a value after '=': "--ang" for "--ang=30".
std::string typed_option(std::string_view argument) {
  return std::string(argument.substr(0, argument.find('=')));
}

// getopt_long takes a unique abbreviation for the whole name; here an option
// is spelt out in full or is unknown.
bool spelt_in_full(std::string_view argument, const char* name) {
  return argument.starts_with("--") && typed_option(argument.substr(2)) == name;
}

// A value that is an option's name: "--k" or "-x", or "--" alone. A negative
// number ("-30", "-.5") is a value.
bool looks_like_option(std::string_view value) {
  if (value == "--") return true;
  const std::size_t letter = value.find_first_not_of('-');
  return letter >= 1 && letter <= 2 && letter < value.size() &&
         std::isalpha(static_cast<unsigned char>(value[letter]));
}

}  // namespace

SplitCommandLine split_command_line(const std::vector<std::string>& arguments) {
  // getopt_long's own copy, with a program name in front as it expects.
  std::vector<std::string> copy;
  copy.reserve(arguments.size() + 1);
  copy.emplace_back("plyrupt-calc");
  copy.insert(copy.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& argument : copy) argv.push_back(argument.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(copy.size());
  const std::vector<option> options = long_options();

  // optind 0 makes getopt_long start afresh (glibc), whatever an earlier
  // call left behind; opterr 0 keeps its own messages off standard error.
  optind = 0;
  opterr = 0;
  SplitCommandLine split;
  auto refuse = [&split](std::string what) {
    split.error = std::move(what);
    return split;
  };
  for (;;) {
    // The argument getopt_long is about to look at (optind is 0 only before
    // its first call).
    const int at = optind > 0 ? optind : 1;
    const int code = getopt_long(argc, argv.data(), kShortOptions, options.data(), nullptr);
    if (code == -1) break;
    const std::string_view argument =
        at < argc ? std::string_view(copy[static_cast<std::size_t>(at)]) : std::string_view();

    if (code == kNotAnOption) {
      // Appended, not "'" + std::string(optarg): g++ 12 warns (-Wrestrict)
      // about a literal put before a temporary string.
      std::string what = "'";
      what.append(optarg).append("': not an option; every value follows its option");
      return refuse(std::move(what));
    }
    if (code == 'h') {
      split.texts.help = true;
      continue;
    }
    // What remains concerns a long option: known (`name`), or not.
    const char* name = long_name(code == '?' || code == kMissingValue ? optopt : code);
    if (name == nullptr || !spelt_in_full(argument, name)) {
      return refuse(typed_option(argument) + ": unknown option");
    }
    const std::string option = std::string("--") + name;
    if (code == kMissingValue) return refuse(option + ": needs a value");
    if (code == '?') return refuse(option + ": takes no value");
    if (code >= kFirstFlagCode) {
      split.texts.*kFlagOptions[code - kFirstFlagCode].flag = true;
      continue;
    }
    std::optional<std::string>& text = split.texts.*kValueOptions[code - kFirstValueCode].text;
    const std::string value = optarg;
    if (value.empty()) return refuse(option + ": needs a value");
    if (looks_like_option(value)) return refuse(option + ": no value before " + value);
    if (text) return refuse(option + ": given more than once");
    text = value;
  }
  // After "--": the command line takes no arguments of its own.
  if (optind < argc) {
    return refuse("'" + copy[static_cast<std::size_t>(optind)] +
                  "': not an option; every value follows its option");
  }
  return split;
}

}  // namespace plyrupt
