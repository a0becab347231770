// The command lines of plyrupt-calc and plyrupt-plot taken apart with the C
// library's getopt_long, by one table of options per program: the text each
// option was given, not yet read as numbers or words. Long options are spelt
// out in full: an abbreviation such as --ang is an unknown option. A value
// is the next argument or follows '=' (or, for a one-letter option, is
// glued to it: -ofigure.svg); it may start with a minus sign (--angle -30),
// but an option where a value belongs (--angle --k 3) is refused, and so is
// a value option given twice. "--" ends the options. The order of the
// arguments is kept whatever POSIXLY_CORRECT says, and the first thing
// wrong, in command-line order, is the one reported, naming the option as
// typed: "--angle: needs a value", "--bogus: unknown option".
//
// getopt_long keeps its state in globals: every call starts it afresh and
// hands it a copy of the arguments, so a scan can run any number of times
// in one process (tests, fuzzing). It is not for two threads at once.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "plyrupt/result.h"

namespace plyrupt {

struct OptionSpec {
  std::string_view name;  // the long name, without "--"
  char letter = 0;        // its one-letter form (-h, -o), or 0
  bool takes_value = false;
};

struct ScannedCommandLine {
  // Each option given: its long name, and its value where it takes one.
  struct Given {
    std::string_view name;
    std::string value;
  };
  std::vector<Given> options;
  std::vector<std::string> operands;  // the arguments that are no options, in order

  // The value of a value option, or nothing when it was not given.
  [[nodiscard]] std::optional<std::string> value(std::string_view name) const;
  // True when the option was given.
  [[nodiscard]] bool has(std::string_view name) const;
};

// `arguments` without the program name. Where the program takes no operands
// (`operands_allowed` false) an argument that is no option is refused:
// "'x': not an option; every value follows its option".
Result<ScannedCommandLine> scan_command_line(std::span<const OptionSpec> options,
                                             const std::vector<std::string>& arguments,
                                             bool operands_allowed);

// What a program writes on standard error for a command line that is
// wrong, the same for every program: "<program>: <reason>", then "Try
// '<program> --help' for more information.". A reason quotes what was
// typed, which may hold a line end or another control character; each
// becomes '?', so the reason stays one line.
std::string usage_message(std::string_view program, const Refusal& refusal);

// `text` with each line end or other control character made '?': a
// message that quotes what was typed or read stays one line.
std::string one_line(std::string_view text);

}  // namespace plyrupt
