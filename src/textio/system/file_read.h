// Reading a file whole by its path, up to a limit: the programs read their
// input files (an envelope file, "maxstrs.txt") and look into a file before
// replacing it, and a device or an endless file must not fill the memory.
#pragma once

#include <cstddef>
#include <string>

#include "plyrupt/result.h"

namespace plyrupt {

struct FileContent {
  std::string bytes;  // the file's content, its first `limit` bytes at most
  bool more = false;  // the file holds more than `limit` bytes
};

// The content, or the system's reason when the file could not be opened or
// read ("No such file or directory"). A folder opens like a file and fails
// on the first read (EISDIR).
Result<FileContent> read_file_up_to(const std::string& path, std::size_t limit);

// Reads `fd` from where it stands to its end, or up to `limit` bytes and one
// more to tell whether it holds more. Returns the system's error number, 0
// when the end or the limit was reached.
int read_descriptor(int fd, std::size_t limit, std::string& into);

}  // namespace plyrupt
