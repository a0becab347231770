/*
 * Repeats write from the first byte not yet out, retrying after EINTR; an empty buffer succeeds
 * without a call to write.
 */
#include "textio/write_all.h"

#include <unistd.h>

#include <cerrno>

namespace plyrupt {

WriteResult write_all(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      return {done, n < 0 ? errno : EIO};
    }
  }
  return {done, 0};
}

}  // namespace plyrupt
