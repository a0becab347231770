// plyrupt-calc's command line: the options scanned (request/option_scanner.h),
// their words read into a request by the request vocabulary, the mode worked
// out. Every way the command line can be wrong comes back as one line that
// names the option and says what is wrong with it.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "calc/calc_request.h"
#include "plyrupt/result.h"

namespace plyrupt {

// What the command line asks for besides a computation; nothing else is
// looked at. Help first, then the version, then the materials, as GNU
// programs do.
enum class CalcInformation { kHelp, kVersion };

// --list-materials [--format FORMAT]: the material table.
struct MaterialListRequest {
  OutputFormat format = OutputFormat::kText;
};

using CalcOptions =
    std::variant<CalcInformation, MaterialListRequest, CalcRequest, LaminateRequest>;

// `arguments` without the program name.
Result<CalcOptions> read_calc_options(const std::vector<std::string>& arguments);

}  // namespace plyrupt
