// The program's text files: opening by name, reading the whole content,
// replacing it without leaving old bytes behind, writing CR LF lines, and
// ending the run with the file's name and the system's reason on failure.
#include "textio/system/text_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "temp_folder.h"
#include "textio/layout/layout.h"
#include "textio/layout/record_writer.h"
#include "textio/system/fatal.h"

namespace plyrupt {
namespace {

namespace fs = std::filesystem;

// Each test works in a fresh temporary folder, removed afterwards.
class TextFileTest : public ::testing::Test {
 protected:
  std::string path(const char* name) const { return folder_.file(name); }

  static void put(const std::string& name, const std::string& bytes) {
    test::write_file(name, bytes);
  }
  static std::string contents(const std::string& name) {
    return test::read_file(name).value_or("");
  }

  test::TempFolder folder_;
};

// Runs `action`, which must throw Fatal; returns its text.
template <typename Action>
std::string fatal_text(Action action) {
  try {
    action();
  } catch (const Fatal& fatal) {
    return fatal.what();
  }
  ADD_FAILURE() << "no Fatal";
  return "";
}

// A file-size limit for the test's lifetime, with SIGXFSZ ignored as the
// programs ignore it: a write that reaches the limit lets out what fits and
// then fails with EFBIG, as a disk that fills up part-way would.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    saved_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, saved_handler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*saved_handler_)(int) = nullptr;
};

constexpr LayoutItem kTwoLines[] = {text("  SIG11(+) ="), exponent(12, 6), kSlash};

TEST_F(TextFileTest, OpenForUpdateCreatesAMissingFileEmpty) {
  const std::string name = path("maxstrs.txt");
  TextFile file = open_for_update(name);
  EXPECT_EQ(read_all(file), "");
  file.close();
  ASSERT_TRUE(fs::exists(name));
  EXPECT_EQ(fs::file_size(name), 0U);
}

TEST_F(TextFileTest, ReplaceContentCutsTheOldBytesOff) {
  const std::string name = path("maxstrs.txt");
  put(name,
      "  0.150000E+04  0.120000E+04  0.500000E+02  0.250000E+03  0.700000E+02\r\nold tail\r\n");
  TextFile file = open_for_update(name);
  EXPECT_EQ(read_all(file).substr(0, 14), "  0.150000E+04");
  replace_content(file, "new\r\n");
  EXPECT_EQ(read_all(file), "new\r\n");  // read_all starts again at the start
  replace_content(file, "longer record\r\n");
  replace_content(file, "");
  replace_content(file, "last\r\n");
  file.close();
  EXPECT_EQ(contents(name), "last\r\n");
}

TEST_F(TextFileTest, FileOutputWritesCarriageReturnAndLineFeedLines) {
  const std::string name = path("Answer.txt");
  put(name, std::string(500, 'x'));  // an older, longer report
  TextFile file = open_rewritten(name);
  FileOutput output(file);
  write_record(output, kTwoLines, {1500.0F});
  write_record(output, kTwoLines, {-37.5F});
  file.close();
  EXPECT_EQ(contents(name), "  SIG11(+) =0.150000E+04\r\n\r\n  SIG11(+) =-.375000E+02\r\n\r\n");
}

TEST_F(TextFileTest, WriteToAFullDeviceEndsTheRunNamingTheFile) {
  const int fd = ::open("/dev/full", O_RDWR);
  if (fd < 0) GTEST_SKIP() << "no /dev/full here";
  TextFile file(fd, "Envelop.txt");
  FileOutput output(file);
  std::string what = fatal_text([&] { output.put_line("   90.0  0.100000E+01"); });
  EXPECT_EQ(what, "Envelop.txt: No space left on device");
  what = fatal_text([&] { replace_content(file, "record\r\n"); });
  EXPECT_EQ(what, "Envelop.txt: No space left on device");
}

TEST_F(TextFileTest, FailedReplacementLeavesTheFileEmptyNotHalfNew) {
  const std::string name = path("maxstrs.txt");
  put(name, std::string(100, 'o'));
  TextFile file = open_for_update(name);
  std::string what;
  {
    const FileSizeLimit limit(40);
    what = fatal_text([&] { replace_content(file, std::string(80, 'n')); });
  }
  EXPECT_EQ(what, name + ": File too large");
  file.close();
  EXPECT_EQ(contents(name), "");
}

// "first\r\n" and "second line\r\n" take bytes 0 to 19; the third line would
// take 20 to 31. A limit inside it lets part of it out, a limit at 20 none;
// either way the file ends with the second line.
TEST_F(TextFileTest, ALineThatGoesOutInPartIsCutAway) {
  for (const rlim_t bytes : {rlim_t{25}, rlim_t{20}, rlim_t{31}}) {
    SCOPED_TRACE("limit " + std::to_string(bytes));
    const std::string name = path("Envelop.txt");
    TextFile file = open_rewritten(name);
    FileOutput output(file);
    std::string what;
    {
      const FileSizeLimit limit(bytes);
      output.put_line("first");
      output.put_line("second line");
      what = fatal_text([&] { output.put_line("third line"); });
    }
    EXPECT_EQ(what, name + ": File too large");
    output.close();
    EXPECT_EQ(contents(name), "first\r\nsecond line\r\n");
  }
}

// The first line of a file is cut away as any other: a limit inside
// "first line\r\n" (bytes 0 to 11) leaves the file empty, not holding the
// part that went out. The run's files all start this way, and the strength
// file written before them is longer than any of their first lines, so only
// this test reaches the case.
TEST_F(TextFileTest, AFirstLineThatGoesOutInPartLeavesTheFileEmpty) {
  for (const rlim_t bytes : {rlim_t{1}, rlim_t{5}, rlim_t{11}}) {
    SCOPED_TRACE("limit " + std::to_string(bytes));
    const std::string name = path("Answer.txt");
    TextFile file = open_rewritten(name);
    FileOutput output(file);
    std::string what;
    {
      const FileSizeLimit limit(bytes);
      what = fatal_text([&] { output.put_line("first line"); });
    }
    EXPECT_EQ(what, name + ": File too large");
    output.close();
    EXPECT_EQ(contents(name), "");
  }
}

TEST_F(TextFileTest, ADirectoryIsNotAFile) {
  const std::string name = path("Answer.txt");
  fs::create_directory(name);
  EXPECT_EQ(fatal_text([&] { open_for_update(name); }), name + ": Is a directory");
  EXPECT_EQ(fatal_text([&] { open_rewritten(name); }), name + ": Is a directory");
  // Opened for reading all the same, it cannot be read.
  TextFile folder(::open(name.c_str(), O_RDONLY), name);
  EXPECT_EQ(fatal_text([&] { read_all(folder); }), name + ": Is a directory");
}

TEST_F(TextFileTest, MissingFolderIsReportedWithTheSystemsReason) {
  const std::string name = path("no-such-folder/maxstrs.txt");
  EXPECT_EQ(fatal_text([&] { open_for_update(name); }), name + ": No such file or directory");
}

TEST_F(TextFileTest, FileWithoutWriteAccessIsOpenedForReading) {
  // An administrator ignores file modes; a kernel attribute file refuses
  // write access even to one.
  std::string name = path("maxstrs.txt");
  if (::geteuid() == 0) {
    name = "/sys/kernel/uevent_seqnum";
    if (!fs::exists(name)) GTEST_SKIP() << "no read-only file to try";
  } else {
    put(name, "  0.150000E+04\r\n");
    fs::permissions(name, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  }
  TextFile file = open_for_update(name);
  EXPECT_FALSE(read_all(file).empty());
  FileOutput output(file);
  const std::string what = fatal_text([&] { output.put_line("x"); });
  EXPECT_EQ(what.rfind(name + ": ", 0), 0U) << what;
  // Saving over it reports why write access was refused, not a bad descriptor.
  ASSERT_NE(file.write_refusal(), 0);
  EXPECT_EQ(fatal_text([&] { replace_content(file, "x\r\n"); }),
            name + ": " + std::strerror(file.write_refusal()));
}

}  // namespace
}  // namespace plyrupt
