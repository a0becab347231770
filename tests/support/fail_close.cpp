// A library loaded into a program under test (LD_PRELOAD) that makes the
// close of one file fail, as a network file system or a quota reports a
// write that could not be kept: the descriptor is released and close()
// returns -1 with EIO. The file is named by its last path component in the
// environment variable PLYRUPT_FAIL_CLOSE; every other close is the
// system's own.
#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using CloseFunction = int (*)(int);

// True when `fd` is open on a file whose last path component is `name`.
bool names_file(int fd, const char* name) {
  char link[64];
  char path[4096];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const ssize_t length = ::readlink(link, path, sizeof path - 1);
  if (length <= 0) return false;
  path[length] = '\0';
  const char* slash = std::strrchr(path, '/');
  return std::strcmp(slash != nullptr ? slash + 1 : path, name) == 0;
}

}  // namespace

extern "C" int close(int fd) {
  static const auto real_close = reinterpret_cast<CloseFunction>(::dlsym(RTLD_NEXT, "close"));
  const char* failing = std::getenv("PLYRUPT_FAIL_CLOSE");
  if (failing != nullptr && fd >= 0 && names_file(fd, failing)) {
    real_close(fd);
    errno = EIO;
    return -1;
  }
  return real_close(fd);
}
