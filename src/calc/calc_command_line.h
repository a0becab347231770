// plyrupt-calc's command line taken apart with the C library's getopt_long:
// the text each option was given, not yet read as numbers or words. Long
// options only (and -h), each spelt out in full: an abbreviation such as
// --ang is an unknown option. A value is the next argument or follows '=';
// it may start with a minus sign (--angle -30), but an option where a value
// belongs (--angle --k 3) is refused. "--" ends the options. The order of
// the arguments is kept whatever POSIXLY_CORRECT says, and the first thing
// wrong, in command-line order, is the one reported.
//
// getopt_long keeps its state in globals: every call starts it afresh and
// hands it a copy of the arguments, so the parse can run any number of times
// in one process (tests, fuzzing). It is not for two threads at once.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace plyrupt {

// Each value option's text as given, or nothing when it was not given.
struct CommandLineTexts {
  std::optional<std::string> strengths;
  std::optional<std::string> material;
  std::optional<std::string> criterion;
  std::optional<std::string> format;
  std::optional<std::string> angle;
  std::optional<std::string> envelope;
  std::optional<std::string> stress;
  std::optional<std::string> k;
  std::optional<std::string> k1;
  std::optional<std::string> k2;
  bool help = false;
  bool version = false;
  bool list_materials = false;
};

struct SplitCommandLine {
  CommandLineTexts texts;
  // What is wrong, naming the argument, for example "--angle: needs a
  // value" or "--bogus: unknown option"; empty when nothing is.
  std::string error;
};

// `arguments` without the program name.
SplitCommandLine split_command_line(const std::vector<std::string>& arguments);

}  // namespace plyrupt
