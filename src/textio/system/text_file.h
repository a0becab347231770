// The program's own text files ("maxstrs.txt", "Answer.txt", "Envelop.txt"),
// opened by name in the current directory. Every failure of the system to
// open, read, write, cut or close one throws Fatal naming the file and the
// system's reason.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <utility>

#include "textio/layout/line_sink.h"

namespace plyrupt {

// An open file. Closing it explicitly reports failures; a file still open
// when a Fatal passes by is closed quietly.
class TextFile {
 public:
  TextFile(int fd, std::string name, int write_refusal = 0)
      : fd_(fd), name_(std::move(name)), write_refusal_(write_refusal) {}
  TextFile(TextFile&& other) noexcept;
  TextFile& operator=(TextFile&&) = delete;
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;
  ~TextFile();

  int fd() const { return fd_; }
  const std::string& name() const { return name_; }
  // The system's reason (an errno value) when write access was refused and
  // the file was opened for reading only; 0 otherwise.
  int write_refusal() const { return write_refusal_; }
  void close();

 private:
  int fd_;
  std::string name_;
  int write_refusal_;
};

// Read and write, created empty when missing, at its start. When the system
// refuses write access to an existing file it is opened for reading only.
TextFile open_for_update(const std::string& name);

// Write only, created when missing, emptied when it exists.
TextFile open_rewritten(const std::string& name);

// The whole content from the start.
std::string read_all(TextFile& file);

// Writes `bytes` at the start of the file and cuts the file after them. A file
// opened for reading only fails with the reason its write access was refused.
void replace_content(TextFile& file, std::string_view bytes);

// Lines written to a file, each with CR LF, each in one write. When a line
// goes out only in part (a full disk, a quota, a file-size limit), the part
// is cut away before the failure is reported: the file holds whole lines.
class FileOutput final : public LineFile {
 public:
  explicit FileOutput(TextFile& file);
  void put_line(std::string_view line) override;
  // Closes the file (TextFile::close).
  void close() override;

 private:
  TextFile& file_;
  std::string record_;  // the line and its CR LF, one write; kept for the next line
  off_t line_start_;    // where the next line begins; -1 in a file without offsets
};

}  // namespace plyrupt
