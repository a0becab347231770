// plyrupt then plyrupt-plot: every envelope that the program writes, of each
// envelope type with each criterion, plots into a well-formed figure, and the
// three criteria's files of one envelope overlay into one comparison; an
// envelope file named as the figure by a slip is refused and kept.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "program_run.h"
#include "shell_run.h"
#include "temp_folder.h"
#include "xmllint.h"

namespace plyrupt::test {
namespace {

// Without xmllint the figures are still drawn; only their check is left out.
TEST(PlotAfterRun, EveryEnvelopeTypeAndCriterionPlots) {
  const bool can_check = xmllint_present();
  const char* const kRatios[] = {"", "", "", "0.5\n", "0.5\n-0.25\n"};
  for (int type = 1; type <= 5; ++type) {
    TempFolder folder;
    std::string overlay;
    for (int criterion = 1; criterion <= 3; ++criterion) {
      SCOPED_TRACE("envelope type " + std::to_string(type) + ", criterion " +
                   std::to_string(criterion));
      const std::string input = "N\n1500 1200\n40 200\n70\nS\n2\n" + std::to_string(type) + "\n" +
                                kRatios[type - 1] + std::to_string(criterion) + "\n\n";
      const RunResult run = run_plyrupt_program({folder.path(), input});
      ASSERT_EQ(run.status, 0) << run.err;
      const std::string data = "criterion" + std::to_string(criterion) + ".txt";
      ASSERT_EQ(shell_status(folder.path(), "mv Envelop.txt " + data), 0);

      const std::string svg = "criterion" + std::to_string(criterion) + ".svg";
      ASSERT_EQ(
          shell_status(folder.path(), std::string(PLYRUPT_PLOT_BINARY) + " -o " + svg + " " + data),
          0);
      if (can_check) {
        EXPECT_TRUE(xmllint_accepts(folder.file(svg)));
      }
      overlay += " " + data;
    }
    ASSERT_EQ(
        shell_status(folder.path(), std::string(PLYRUPT_PLOT_BINARY) + " -o all.svg" + overlay), 0);
    if (can_check) {
      EXPECT_TRUE(xmllint_accepts(folder.file("all.svg")));
    }
  }
}

// One file name too few on the command line makes the first envelope file
// the output: refused with status 2, the file left as the run wrote it.
TEST(PlotAfterRun, AnEnvelopeFileNamedAsTheFigureIsKept) {
  TempFolder folder;
  const char* const kNames[] = {"max-stress.txt", "tsai-hill.txt", "tsai-wu.txt"};
  for (int criterion = 1; criterion <= 3; ++criterion) {
    const std::string input =
        "N\n1500 1200\n40 246\n68\nS\n2\n1\n" + std::to_string(criterion) + "\n\n";
    const RunResult run = run_plyrupt_program({folder.path(), input});
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(shell_status(folder.path(), std::string("mv Envelop.txt ") + kNames[criterion - 1]),
              0);
  }
  const std::optional<std::string> written = read_file(folder.file("max-stress.txt"));
  ASSERT_TRUE(written.has_value());
  EXPECT_EQ(
      shell_status(folder.path(), std::string(PLYRUPT_PLOT_BINARY) +
                                      " -o max-stress.txt tsai-hill.txt tsai-wu.txt 2>err.txt"),
      2);
  EXPECT_EQ(read_file(folder.file("err.txt")),
            "plyrupt-plot: max-stress.txt: an envelope file, not an SVG figure; the figure is "
            "not written over it\n");
  EXPECT_EQ(read_file(folder.file("max-stress.txt")), written);
}

}  // namespace
}  // namespace plyrupt::test
