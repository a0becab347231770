// plyrupt-calc's command line: the options taken apart (calc_command_line.h),
// their values converted and checked, the mode worked out. Every way the
// command line can be wrong comes back as one line that names the option and
// says what is wrong with it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/calc_request.h"

namespace plyrupt {

struct CalcOptions {
  bool help = false;                   // --help: nothing else is looked at
  bool version = false;                // --version: nothing else is looked at
  bool list_materials = false;         // --list-materials: nothing else is looked at
  std::optional<CalcRequest> request;  // otherwise the request, or
  std::string usage_error;             // what is wrong, without the program's name
};

// `arguments` without the program name.
CalcOptions read_calc_options(const std::vector<std::string>& arguments);

}  // namespace plyrupt
