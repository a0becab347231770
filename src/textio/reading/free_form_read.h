// The free-form read: numbers separated by blanks or commas, from the console
// or a file, into an ordered list of targets. It prints nothing; the caller
// looks at the read outcome.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <variant>

#include "textio/reading/line_source.h"

namespace plyrupt {

// Read outcomes.
inline constexpr int kReadOk = 0;                // every target dealt with
inline constexpr int kReadEnd = -1;              // the source ended first
inline constexpr int kReadSyntaxError = 59;      // a value that is not a number
inline constexpr int kReadConversionError = 64;  // a number that does not fit its target

// A place a read fills: a single-precision real or a 32-bit integer.
using ReadTarget = std::variant<float*, std::int32_t*>;

// Starts on a new line of `source`; whatever is left of the last line it
// used is dropped. Targets filled before a failure keep their new values; a
// null value or a slash leaves a target unchanged.
int free_form_read(LineSource& source, std::initializer_list<ReadTarget> targets);

}  // namespace plyrupt
