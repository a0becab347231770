// The one-letter read: the first character of the next console line, exactly
// as typed. An empty line gives a blank.
#pragma once

#include "textio/reading/line_source.h"

namespace plyrupt {

// Throws Fatal ("end-of-file during read", standard input) when the console
// input has ended.
char read_one_letter(ConsoleInput& console);

}  // namespace plyrupt
