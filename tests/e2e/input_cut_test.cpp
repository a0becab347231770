// Console input cut after every line in turn, for both analyses, with the
// strengths typed, read from a hand-typed file, or asked from a missing file.
// Every cut ends the run by itself, never by a signal or a hang: with status
// 1 and the end-of-input diagnostic while the dialogue is unfinished, with
// status 0 once the criterion is chosen (the closing pause takes the end of
// input as Enter). "maxstrs.txt" is never left half-written: it stays as it
// was until the strengths are confirmed, then holds exactly their record.
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "expected_text.h"
#include "program_run.h"
#include "temp_folder.h"

namespace plyrupt::test {
namespace {

struct CutCase {
  const char* what;
  std::optional<std::string> strength_file;  // at the start; none: no file
  std::vector<std::string> answers;          // the last one answers the closing pause
  std::size_t confirmation;                  // index of the answer that confirms the strengths
  bool file_created_by_read;                 // "S" to a missing file creates it empty
};

TEST(InputCut, EveryCutEndsTheRunAndLeavesTheStrengthFileWhole) {
  const std::string record = kReferenceRecord + "\r\n";
  const CutCase kCases[] = {
      {"typed, analysis 1",
       std::nullopt,
       {"N", "1500 1200", "40 200", "70", "S", "1", "30", "S", "2", ""},
       4,
       false},
      {"from a hand-typed file, analysis 2 type 5",
       std::string("1500,1200,40,200,70\n"),
       {"S", "S", "2", "5", "0.5", "-0.25", "3", ""},
       1,
       false},
      {"missing file, analysis 2 type 4",
       std::nullopt,
       {"S", "1500 1200", "40 200", "70", "S", "2", "4", "0.5", "1", ""},
       4,
       true},
  };
  for (const CutCase& c : kCases) {
    for (std::size_t cut = 0; cut <= c.answers.size(); ++cut) {
      SCOPED_TRACE(std::string(c.what) + ", input cut after " + std::to_string(cut) + " lines");
      TempFolder folder;
      if (c.strength_file) write_file(folder.file("maxstrs.txt"), *c.strength_file);
      std::string input;
      for (std::size_t i = 0; i < cut; ++i) input += c.answers[i] + "\n";

      const RunResult run = run_plyrupt_program({folder.path(), input});
      ASSERT_FALSE(run.timed_out);
      ASSERT_TRUE(run.exited) << "ended by a signal";
      const bool dialogue_done = cut >= c.answers.size() - 1;
      if (dialogue_done) {
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
      } else {
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("end-of-file during read"), std::string::npos) << run.err;
      }

      const std::optional<std::string> after = read_file(folder.file("maxstrs.txt"));
      if (cut > c.confirmation) {
        EXPECT_EQ(after, record);
      } else if (c.strength_file) {
        EXPECT_EQ(after, c.strength_file);
      } else if (c.file_created_by_read && cut >= 1) {
        EXPECT_EQ(after, std::string());
      } else {
        EXPECT_FALSE(after.has_value());
      }
    }
  }
}

}  // namespace
}  // namespace plyrupt::test
