#include "textio/system/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "textio/system/fatal.h"
#include "textio/system/system_failure.h"
#include "textio/system/write_all.h"

namespace plyrupt {
namespace {

std::string system_reason() { return system_message(errno); }

// The process's number, so that two processes writing the same figure at
// once try different temporary names. WASI has no process numbers: there
// every name is tried with O_EXCL alone keeping processes apart.
std::string process_number() {
#if defined(__wasi__)
  return "0";
#else
  return std::to_string(getpid());
#endif
}

// ".NAME.PID-N.tmp" in the target's folder, created anew so that no other
// file is ever overwritten through it.
int create_temporary(const std::string& path, std::string& temporary) {
  std::size_t slash = path.rfind('/');
  std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  constexpr int kAttempts = 100;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    temporary =
        folder + "." + name + "." + process_number() + "-" + std::to_string(attempt) + ".tmp";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
    if (errno != EEXIST) raise_fatal(path + ": cannot create a temporary file: " + system_reason());
  }
  raise_fatal(path + ": cannot create a temporary file: " + system_reason());
}

}  // namespace

PathKind path_kind(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return PathKind::kNothing;
  if (S_ISREG(status.st_mode)) return PathKind::kRegularFile;
  if (S_ISDIR(status.st_mode)) return PathKind::kFolder;
  return PathKind::kDevice;
}

void replace_file_whole(const std::string& path, std::string_view content) {
  // A device or pipe such as /dev/null or /dev/stdout is written into, never
  // replaced by a regular file.
  if (path_kind(path) == PathKind::kDevice) {
    int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) fail_system(path, errno);
    int error = write_all(fd, content).error;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) fail_system(path, error);
    return;
  }
  std::string temporary;
  int fd = create_temporary(path, temporary);
  int error = write_all(fd, content).error;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    fail_system(path, error);
  }
}

}  // namespace plyrupt
