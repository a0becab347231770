// Writing the finished figure. A file is written whole to a temporary file
// beside it and renamed over it only then, so a failure leaves the previous
// figure (or none) rather than half a document. Failures throw Fatal. A
// figure for standard output is written as any other output is
// (textio/write_all.h).
#pragma once

#include <string>
#include <string_view>

namespace plyrupt {

// Replaces the file at `path` with `content`; the new file gets the usual
// permissions of a file created here. An existing device or pipe at `path`
// is written into instead.
void write_figure_file(const std::string& path, std::string_view content);

}  // namespace plyrupt
