/*
 * Reads a descriptor in pieces until its end or one byte past the limit; read_file_up_to takes
 * that extra byte as the sign of more content and cuts it off.
 */
#include "textio/system/file_read.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

#include "textio/system/system_failure.h"

namespace plyrupt {

int read_descriptor(int fd, std::size_t limit, std::string& into) {
  std::array<char, 4096> buffer{};
  // Bytes already in the string are kept and do not count against the limit.
  const std::size_t start = into.size();
  while (into.size() - start <= limit) {
    // With limit 10 and 8 bytes read this asks for 3. The limit must be below the largest size_t,
    // or limit + 1 wraps to 0.
    const std::size_t wanted = std::min(buffer.size(), limit + 1 - (into.size() - start));
    const ssize_t n = ::read(fd, buffer.data(), wanted);
    if (n > 0) {
      into.append(buffer.data(), static_cast<std::size_t>(n));
    } else if (n == 0) {
      return 0;
    } else if (errno != EINTR) {
      return errno;
    }
  }
  return 0;
}

Result<FileContent> read_file_up_to(const std::string& path, std::size_t limit) {
  FileContent content;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Refusal{system_message(errno)};
  const int error = read_descriptor(fd, limit, content.bytes);
  ::close(fd);  // read only: nothing can be lost at close
  if (error != 0) return Refusal{system_message(error)};
  if (content.bytes.size() > limit) {
    content.bytes.resize(limit);
    content.more = true;
  }
  return content;
}

}  // namespace plyrupt
