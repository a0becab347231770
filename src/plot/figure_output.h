// Writing the finished figure. A file is written whole to a temporary file
// beside it and renamed over it only then, so a failure leaves the previous
// figure (or none) rather than half a document. Failures throw Fatal.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace plyrupt {

// Replaces the file at `path` with `content`; the new file gets the usual
// permissions of a file created here. An existing device or pipe at `path`
// is written into instead.
void write_figure_file(const std::string& path, std::string_view content);

// Writes `content` to `out` (standard output) and flushes it. A failure names
// standard output and the system's reason.
void write_figure_stream(std::ostream& out, std::string_view content);

}  // namespace plyrupt
