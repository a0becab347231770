// Character classes shared by the readers of typed numbers and of fields.
#pragma once

namespace plyrupt {

constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace plyrupt
