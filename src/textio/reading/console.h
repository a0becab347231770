// The console of one run: its input for the readers and its output for the
// records. The real program passes standard input and output; tests and
// fuzzers pass streams of their own.
#pragma once

#include "textio/layout/line_sink.h"
#include "textio/reading/line_source.h"

namespace plyrupt {

struct Console {
  ConsoleInput& in;
  LineSink& out;
};

}  // namespace plyrupt
