// The whole run of PLYRUPT: banner, dialogue, one analysis, closing pause.
// The console comes in as parameters (the real program passes standard
// input, output and error), so tests and fuzzers drive a complete run in
// process. The files are read and written in the current directory.
#pragma once

#include <iosfwd>

namespace plyrupt {

// Returns the exit status: 0 at the normal end of a run, 1 when a fatal
// failure ended it (its diagnostic is then on `error`).
int run_plyrupt(std::istream& input, std::ostream& output, std::ostream& error);

}  // namespace plyrupt
