// Where a streaming reader takes its bytes from, a piece at a time: an open
// file descriptor (a file opened by its path, or standard input) or a text
// already in memory (tests, fuzzing, the page). A reader holds only the
// pieces it has not yet used, so the input may be far larger than memory.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "plyrupt/result.h"

namespace plyrupt {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Up to `size` bytes into `into`; 0 only at the end of the input. A read
  // the system refuses raises Fatal naming the source (system_failure.h).
  virtual std::size_t read_some(char* into, std::size_t size) = 0;
};

// The bytes of an open descriptor, named in failures as `name` ("standard
// input", a path). With `owned` the descriptor is closed with the source.
class DescriptorSource final : public ByteSource {
 public:
  DescriptorSource(int fd, std::string name, bool owned = false)
      : fd_(fd), name_(std::move(name)), owned_(owned) {}
  ~DescriptorSource() override;
  DescriptorSource(const DescriptorSource&) = delete;
  DescriptorSource& operator=(const DescriptorSource&) = delete;
  std::size_t read_some(char* into, std::size_t size) override;

 private:
  int fd_;
  std::string name_;
  bool owned_;
};

// The file at `path` opened for reading, or the system's reason why not
// ("No such file or directory"; "Is a directory" for a folder).
Result<int> open_for_reading(const std::string& path);

// The bytes of a text in memory, which must outlive the source.
class TextSource final : public ByteSource {
 public:
  explicit TextSource(std::string_view text) : text_(text) {}
  std::size_t read_some(char* into, std::size_t size) override;

 private:
  std::string_view text_;
};

}  // namespace plyrupt
