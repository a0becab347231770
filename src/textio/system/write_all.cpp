/*
 * Pushes a buffer out through a descriptor, continuing after short or interrupted writes, or
 * through a stream that is flushed before its state is tested; either way of writing whole ends in
 * fail_system on failure.
 */
#include "textio/system/write_all.h"

#include <unistd.h>

#include <cerrno>
#include <ostream>

#include "textio/system/system_failure.h"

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

void write_whole(int fd, std::string_view bytes, const std::string& name) {
  const WriteResult result = write_all(fd, bytes);
  if (result.error != 0) fail_system(name, result.error);
}

void write_whole(std::ostream& out, std::string_view bytes, const std::string& name) {
  // Cleared first, so that a reason left over from some earlier call is not reported for this
  // stream's failure.
  errno = 0;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.flush();
  if (!out) fail_system(name, errno);
}

}  // namespace plyrupt
