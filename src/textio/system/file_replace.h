// Replacing a file whole (plyrupt-plot's figure): the content is written to a
// temporary file beside it and renamed over it only then, so a failure
// leaves the previous file (or none) rather than half a document, and no
// temporary file behind. Failures throw Fatal naming the file.
#pragma once

#include <string>
#include <string_view>

namespace plyrupt {

// What stands at a path, as far as replacing a file there goes.
enum class PathKind {
  kNothing,  // nothing, or nothing that can be looked at (a missing folder)
  kRegularFile,
  kFolder,
  kDevice,  // a device, pipe or socket: written into, never replaced
};
PathKind path_kind(const std::string& path);

// Replaces the file at `path` with `content`; the new file gets the usual
// permissions of a file created here. An existing device or pipe at `path`
// (/dev/null, /dev/stdout, a named pipe) is written into instead.
void replace_file_whole(const std::string& path, std::string_view content);

}  // namespace plyrupt
