// Writing bytes to a file descriptor whole: a short write or an interrupted
// one is carried on until every byte has gone out or the system refuses.
#pragma once

#include <cstddef>
#include <string_view>

namespace plyrupt {

struct WriteResult {
  std::size_t written;  // bytes that went out, all of them on success
  int error;            // the system's error number; 0 on success
};

// A write that takes no byte makes no progress and counts as EIO.
WriteResult write_all(int fd, std::string_view bytes);

}  // namespace plyrupt
