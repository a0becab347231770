// Without --strengths, plyrupt-calc takes the strengths of maxstrs.txt in the
// current folder, read as plyrupt reads it, and leaves the file as it was;
// without a usable file it stops with status 2 and says why.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "calc_run.h"
#include "expected_text.h"
#include "temp_folder.h"

namespace plyrupt::test {
namespace {

namespace fs = std::filesystem;

// Maximum stress at 0 degrees gives the strengths back, so the row shows
// which strengths were taken.
const std::vector<std::string> kAtZero = {"--angle",    "0",        "--criterion",
                                          "max-stress", "--format", "csv"};
const std::string kColumns =
    "criterion,angle,sigxx_pos,sigxx_neg,sigyy_pos,sigyy_neg,tauxy_pos,tauxy_neg\n";

TEST(CalcDefaultStrengths, TakenFromTheFileWhateverItsFreeFormLayout) {
  const struct {
    const char* what;
    std::string content;
    std::string row;
  } kCases[] = {
      {"the record plyrupt saves", kReferenceRecord + "\r\n",
       "max-stress,0,1500,1200,40,200,70,70"},
      {"typed by hand", "1500, 1200\n  40 2E2\n70 and a remark\n",
       "max-stress,0,1500,1200,40,200,70,70"},
      {"a repeat count", "1500 1200 3*55.5\n", "max-stress,0,1500,1200,55.5,55.5,55.5,55.5"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    InTempFolder folder;
    const std::string file = folder.folder().file("maxstrs.txt");
    write_file(file, c.content);
    ::chmod(file.c_str(), 0444);  // read-only: plyrupt-calc needs no more
    const fs::file_time_type written = fs::last_write_time(file);

    const CalcRun run = run_calc(kAtZero);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, kColumns + c.row + "\n");
    EXPECT_EQ(read_file(file), c.content);
    EXPECT_EQ(fs::last_write_time(file), written);
  }
}

// A strength file is read up to 1 MiB: a file of exactly 1 MiB (its record,
// then blank lines) is read, one byte more is refused.
TEST(CalcDefaultStrengths, AFileOfOneMebibyteIsReadOneByteMoreIsRefused) {
  constexpr std::size_t kMebibyte = 1024 * 1024;
  std::string content = "1500 1200 40 200 70\n";
  content.resize(kMebibyte, '\n');
  InTempFolder folder;
  const std::string file = folder.folder().file("maxstrs.txt");
  write_file(file, content);
  ASSERT_EQ(fs::file_size(file), kMebibyte);
  CalcRun run = run_calc(kAtZero);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, kColumns + "max-stress,0,1500,1200,40,200,70,70\n");

  write_file(file, content + "\n");
  ASSERT_EQ(fs::file_size(file), kMebibyte + 1);
  run = run_calc(kAtZero);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            "plyrupt-calc: maxstrs.txt: larger than 1 MiB; a strength file is one record\n");
}

TEST(CalcDefaultStrengths, TheCommandLineWinsOverTheFile) {
  InTempFolder folder;
  write_file(folder.folder().file("maxstrs.txt"), "1 2 3 4 5\n");
  const CalcRun run = run_calc(kReferenceStrengthsOption + kAtZero);
  EXPECT_EQ(run.out, kColumns + "max-stress,0,1500,1200,40,200,70,70\n");
}

TEST(CalcDefaultStrengths, NoUsableFileIsAUsageError) {
  const struct {
    const char* what;
    std::optional<std::string> content;  // none: no file; "/": a folder of that name
    std::string message;
  } kCases[] = {
      {"no file", std::nullopt, std::string("maxstrs.txt: ") + std::strerror(ENOENT)},
      {"a folder", "/", std::string("maxstrs.txt: ") + std::strerror(EISDIR)},
      {"an empty file", "",
       "maxstrs.txt: does not hold five strengths (give them with --strengths)"},
      {"four values", "1500 1200 40 200\n",
       "maxstrs.txt: does not hold five strengths (give them with --strengths)"},
      {"a value that is no number", "1500 1200 4O 200 70\n",
       "maxstrs.txt: does not hold five strengths (give them with --strengths)"},
      // plyrupt reads a word that starts with F as the truth value false, 0.
      {"a word", "1500 1200 forty 200 70\n",
       "maxstrs.txt: SIG22(+) must be a positive number, not 0"},
      {"a zero", "1500 1200 40 0 70\n", "maxstrs.txt: SIG22(-) must be a positive number, not 0"},
      {"a negative value", "-1500 1200 40 200 70\n",
       "maxstrs.txt: SIG11(+) must be a positive number, not -1500"},
      // A null value leaves its strength unset, as in the dialogue: zero.
      {"a null value", "1500,,40,200,70\n",
       "maxstrs.txt: SIG11(-) must be a positive number, not 0"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    InTempFolder folder;
    const std::string file = folder.folder().file("maxstrs.txt");
    if (c.content == "/") {
      fs::create_directory(file);
    } else if (c.content) {
      write_file(file, *c.content);
    }
    const CalcRun run = run_calc(kAtZero);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "plyrupt-calc: " + c.message + "\n");
    if (!c.content) {
      EXPECT_FALSE(fs::exists(file));  // never created
    } else if (c.content != "/") {
      EXPECT_EQ(read_file(file), *c.content);
    }
  }
}

}  // namespace
}  // namespace plyrupt::test
