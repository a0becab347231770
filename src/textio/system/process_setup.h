// What the three programs' main() functions do before anything else: a
// closed pipe on standard output and a file that reaches the file-size limit
// come back to the program as write failures (EPIPE, EFBIG) that it reports,
// instead of a silent death by signal that could leave a temporary file
// behind. WebAssembly has no signals: there it does nothing.
#pragma once

namespace plyrupt {

void prepare_process_signals();

}  // namespace plyrupt
