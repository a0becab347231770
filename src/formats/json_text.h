// JSON strings as every JSON output of the programs writes them.
#pragma once

#include <string>
#include <string_view>

namespace plyrupt {

// A JSON string: quotes, backslashes and control characters escaped.
std::string json_string(std::string_view text);

}  // namespace plyrupt
