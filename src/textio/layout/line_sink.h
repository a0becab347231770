// Where finished lines go: the console, an open text file or memory. Every
// line is handed over with its CR LF as soon as it ends, so a prompt is on
// the console before the program waits for the answer.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace plyrupt {

class LineSink {
 public:
  virtual ~LineSink() = default;
  // Writes `line` followed by CR LF and hands both to the destination at
  // once. Throws Fatal naming the destination when it cannot.
  virtual void put_line(std::string_view line) = 0;
};

// A file that takes finished lines. Closing it is where the system may report
// a failure of the writes for the last time (a network file system reports
// them only then), so whatever follows a successful save waits for close().
class LineFile : public LineSink {
 public:
  // Throws Fatal naming the file when the system reports a failure.
  virtual void close() = 0;
};

// Lines kept in memory, each with its CR LF, as a file would hold them: the
// page hands the text to the browser as a download.
class TextOutput final : public LineSink {
 public:
  void put_line(std::string_view line) override;
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// The console output: a stream, flushed after every line.
class ConsoleOutput final : public LineSink {
 public:
  explicit ConsoleOutput(std::ostream& out) : out_(out) {}
  void put_line(std::string_view line) override;

 private:
  std::ostream& out_;
  std::string record_;  // the line and its CR LF; kept for the next line
};

}  // namespace plyrupt
