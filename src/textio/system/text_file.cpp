#include "textio/system/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>

#include "textio/system/file_read.h"
#include "textio/system/system_failure.h"
#include "textio/system/write_all.h"

namespace plyrupt {
namespace {

// "<name>: <the system's reason>" for the failure `error`.
[[noreturn]] void fail(const std::string& name, int error) { fail_system(name, error); }

// Cuts the file back to `length` bytes after a failed write. Should the cut
// fail too, the failure to report is still the write's.
void cut_back(int fd, off_t length) {
  if (::ftruncate(fd, length) != 0) return;
}

// Moves to the start of the file; a file without offsets (a pipe, a
// terminal) is read or written as it comes.
void rewind(const TextFile& file) {
  if (::lseek(file.fd(), 0, SEEK_SET) < 0 && errno != ESPIPE) fail(file.name(), errno);
}

bool is_regular_file(const TextFile& file) {
  struct stat status {};
  if (::fstat(file.fd(), &status) != 0) fail(file.name(), errno);
  return S_ISREG(status.st_mode);
}

}  // namespace

TextFile::TextFile(TextFile&& other) noexcept
    : fd_(other.fd_), name_(std::move(other.name_)), write_refusal_(other.write_refusal_) {
  other.fd_ = -1;
}

TextFile::~TextFile() {
  if (fd_ >= 0) ::close(fd_);
}

void TextFile::close() {
  if (fd_ < 0) return;
  const int fd = fd_;
  fd_ = -1;
  // The descriptor is released even when close is interrupted.
  if (::close(fd) != 0 && errno != EINTR) fail(name_, errno);
}

TextFile open_for_update(const std::string& name) {
  const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd >= 0) return TextFile(fd, name);
  const int error = errno;
  if (error == EACCES || error == EPERM || error == EROFS) {
    // Write access refused: an existing file can still be read.
    const int read_only = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (read_only >= 0) return TextFile(read_only, name, error);
  }
  fail(name, error);
}

TextFile open_rewritten(const std::string& name) {
  const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) fail(name, errno);
  return TextFile(fd, name);
}

std::string read_all(TextFile& file) {
  rewind(file);
  std::string content;
  const int error =
      read_descriptor(file.fd(), std::numeric_limits<std::size_t>::max() - 1, content);
  if (error != 0) fail(file.name(), error);
  return content;
}

void replace_content(TextFile& file, std::string_view bytes) {
  if (file.write_refusal() != 0) fail(file.name(), file.write_refusal());
  const bool regular = is_regular_file(file);
  rewind(file);
  const WriteResult result = write_all(file.fd(), bytes);
  if (result.error != 0) {
    // Part of the new record followed by old bytes would be a corrupt file:
    // leave it empty instead.
    if (result.written > 0 && regular) cut_back(file.fd(), 0);
    fail(file.name(), result.error);
  }
  if (regular && ::ftruncate(file.fd(), static_cast<off_t>(bytes.size())) != 0) {
    fail(file.name(), errno);
  }
}

FileOutput::FileOutput(TextFile& file)
    : file_(file), line_start_(::lseek(file.fd(), 0, SEEK_CUR)) {}

void FileOutput::put_line(std::string_view line) {
  record_.assign(line);
  record_ += "\r\n";
  const WriteResult result = write_all(file_.fd(), record_);
  if (result.error != 0) {
    // The part of the line that went out is cut away; a pipe or a device
    // cannot be cut and keeps what it took.
    if (result.written > 0 && line_start_ >= 0) cut_back(file_.fd(), line_start_);
    fail(file_.name(), result.error);
  }
  if (line_start_ >= 0) line_start_ += static_cast<off_t>(record_.size());
}

void FileOutput::close() { file_.close(); }

}  // namespace plyrupt
