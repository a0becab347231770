// The envelope file is saved only once it has closed: the saved message
// follows a close that succeeds, and a close that fails (a network file
// system reports a failed write only then) ends the run with the file's
// diagnostic and no saved message.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "app/envelope.h"
#include "envelope_check.h"
#include "expected_text.h"
#include "line_match.h"
#include "textio/system/fatal.h"

namespace plyrupt::test {
namespace {

// A console that keeps its text.
class ConsoleText final : public LineSink {
 public:
  void put_line(std::string_view line) override {
    text.append(line);
    text += "\r\n";
  }
  std::string text;
};

// An envelope file that counts its lines and whose close fails with `error`
// (0: it succeeds), noting what the console held at that moment.
class FileClosingWith final : public LineFile {
 public:
  FileClosingWith(const ConsoleText& console, int error) : console_(console), error_(error) {}
  void put_line(std::string_view) override { ++lines; }
  void close() override {
    closed = true;
    console_at_close = console_.text;
    if (error_ != 0) throw Fatal(std::string("Envelop.txt: ") + std::strerror(error_));
  }

  int lines = 0;
  bool closed = false;
  std::string console_at_close;

 private:
  const ConsoleText& console_;
  int error_;
};

TEST(EnvelopeSave, SavedMessageOnlyAfterTheFileHasClosed) {
  const RunRequest request{kReferenceStrengths, Criterion::kMaxStress,
                           EnvelopeLoad{EnvelopeType::kUniaxialX, 0.0f, 0.0f}};
  const std::vector<EnvelopeRow> rows =
      envelope(Criterion::kMaxStress, Load::uniaxial_x(), kReferenceStrengths);
  const struct {
    int close_error;
    std::string diagnostic;  // empty: the close succeeds
  } kCases[] = {
      {0, ""},
      {EIO, "Envelop.txt: Input/output error"},
      {EDQUOT, "Envelop.txt: Disk quota exceeded"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.diagnostic.empty() ? "close succeeds" : c.diagnostic);
    ConsoleText console;
    FileClosingWith file(console, c.close_error);
    std::string fatal;
    try {
      save_envelope(file, console, request, rows);
    } catch (const Fatal& failure) {
      fatal = failure.what();
    }

    EXPECT_EQ(fatal, c.diagnostic);
    EXPECT_TRUE(file.closed);
    EXPECT_EQ(file.lines, kEnvelopeLines);  // every line before the close
    EXPECT_EQ(file.console_at_close, "");
    if (c.diagnostic.empty()) {
      EXPECT_TRUE(lines_match(envelope_saved(), console.text));
    } else {
      EXPECT_EQ(console.text, "");
    }
  }
}

}  // namespace
}  // namespace plyrupt::test
