// Writing a whole buffer to a file descriptor or an output stream: a short
// write or an interrupted one is carried on until every byte has gone out or
// the system refuses. Every refusal is reported the one way, as Fatal naming
// the destination and the system's reason (system_failure.h).
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

namespace plyrupt {

struct WriteResult {
  std::size_t written;  // bytes that went out, all of them on success
  int error;            // the system's error number; 0 on success
};

// For a caller that must know how far a failed write got (to cut it back).
// A write that takes no byte makes no progress and counts as EIO.
WriteResult write_all(int fd, std::string_view bytes);

// All of `bytes` to `fd`, or Fatal "<name>: <reason>".
void write_whole(int fd, std::string_view bytes, const std::string& name);

// All of `bytes` to `out`, then flushed, or Fatal "<name>: <reason>". The
// stream keeps no reason of its own: the system's is taken from errno.
void write_whole(std::ostream& out, std::string_view bytes, const std::string& name);

}  // namespace plyrupt
