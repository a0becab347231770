// The console output: each line with CR LF, flushed at once, and a line that
// cannot be written ends the run naming standard output and the reason.
#include "textio/layout/line_sink.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <ostream>
#include <streambuf>
#include <string>

#include "textio/system/fatal.h"

namespace plyrupt {
namespace {

// Holds characters back until it is flushed, like a pipe's buffer.
class HoldingBuffer final : public std::streambuf {
 public:
  HoldingBuffer() { setp(held_, held_ + sizeof held_); }
  std::string delivered;

 protected:
  int sync() override {
    delivered.append(pbase(), pptr());
    setp(held_, held_ + sizeof held_);
    return 0;
  }

 private:
  char held_[256];
};

// Refuses every character, leaving `error` in errno as a device would.
class RefusingBuffer final : public std::streambuf {
 public:
  explicit RefusingBuffer(int error) : error_(error) {}

 protected:
  int_type overflow(int_type) override {
    errno = error_;
    return traits_type::eof();
  }
  std::streamsize xsputn(const char*, std::streamsize) override {
    errno = error_;
    return 0;
  }

 private:
  int error_;
};

TEST(ConsoleOutput, HandsEachLineWithCarriageReturnAndLineFeedAtOnce) {
  HoldingBuffer buffer;
  std::ostream out(&buffer);
  ConsoleOutput console(out);
  console.put_line("   ES CORRECTO (S/N)?");
  EXPECT_EQ(buffer.delivered, "   ES CORRECTO (S/N)?\r\n");
  console.put_line("");
  EXPECT_EQ(buffer.delivered, "   ES CORRECTO (S/N)?\r\n\r\n");
}

TEST(ConsoleOutput, RefusedLineEndsTheRunNamingStandardOutput) {
  struct Case {
    int error;
    const char* reason;  // expected after "standard output: ", or null for any
  };
  for (const Case c : {Case{ENOSPC, "No space left on device"}, Case{0, nullptr}}) {
    RefusingBuffer buffer(c.error);
    std::ostream out(&buffer);
    ConsoleOutput console(out);
    try {
      console.put_line("X");
      ADD_FAILURE() << "no Fatal for errno " << c.error;
    } catch (const Fatal& fatal) {
      const std::string what = fatal.what();
      EXPECT_EQ(what.rfind("standard output: ", 0), 0U) << what;
      EXPECT_GT(what.size(), std::string("standard output: ").size()) << what;
      if (c.reason != nullptr) {
        EXPECT_EQ(what, std::string("standard output: ") + c.reason);
      }
    }
  }
}

}  // namespace
}  // namespace plyrupt
