#include "textio/system/byte_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "textio/system/system_failure.h"

namespace plyrupt {

DescriptorSource::~DescriptorSource() {
  if (owned_) ::close(fd_);  // read only: nothing can be lost at close
}

std::size_t DescriptorSource::read_some(char* into, std::size_t size) {
  for (;;) {
    const ssize_t n = ::read(fd_, into, size);
    if (n >= 0) return static_cast<std::size_t>(n);
    if (errno != EINTR) fail_system(name_, errno);
  }
}

Result<int> open_for_reading(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Refusal{system_message(errno)};
  // A folder opens like a file and fails only at the first read.
  struct stat status {};
  if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
    ::close(fd);
    return Refusal{system_message(EISDIR)};
  }
  return fd;
}

std::size_t TextSource::read_some(char* into, std::size_t size) {
  const std::size_t n = std::min(size, text_.size());
  std::memcpy(into, text_.data(), n);
  text_.remove_prefix(n);
  return n;
}

}  // namespace plyrupt
