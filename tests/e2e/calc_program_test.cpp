// The built plyrupt-calc as a shell runs it: a usage error is status 2 and one
// line (never CLI11's own statuses and two lines), standard output on a full
// device is status 1 with a diagnostic, and on a closed pipe (a reader such
// as `head -1` that has stopped) status 141 without a word. Then plyrupt-plot
// draws its envelope CSV, one file per criterion or all three in one file,
// with the title, criterion and legend texts of the same envelopes written
// by plyrupt.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "calc_run.h"
#include "dialogue_script.h"
#include "expected_text.h"
#include "outside_tool.h"
#include "shell_run.h"
#include "temp_folder.h"
#include "xmllint.h"

namespace plyrupt::test {
namespace {

const std::vector<std::string> kReferenceAngle = {"--strengths", "1500,1200,40,200,70", "--angle",
                                                  "30"};

TEST(CalcProgram, AUsageErrorIsStatus2AndOneLine) {
  TempFolder folder;
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--bogus"},
                                                    {"--angle"},
                                                    {"--angle", "30", "--angle", "40"},
                                                    {"--envelope", "biaxial"}}) {
    SCOPED_TRACE(arguments.front());
    const LimitedRunResult run = run_calc_program(folder.path(), arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_TRUE(run.err.starts_with("plyrupt-calc: " + arguments.front())) << run.err;
  }
}

TEST(CalcProgram, StandardOutputOnAFullDevice) {
  if (!std::filesystem::exists("/dev/full")) {
    if (under_ci()) FAIL() << "/dev/full is missing";
    GTEST_SKIP() << "/dev/full is missing";
  }
  TempFolder folder;
  std::string command = std::string(PLYRUPT_CALC_BINARY);
  for (const std::string& argument : kReferenceAngle) command += " " + argument;
  EXPECT_EQ(shell_status(folder.path(), command + " > /dev/full 2> err.txt"), 1);
  EXPECT_EQ(read_file(folder.file("err.txt")),
            std::string("plyrupt-calc: standard output: ") + std::strerror(ENOSPC) + "\n");
}

TEST(CalcProgram, StandardOutputOnAClosedPipe) {
  TempFolder folder;
  std::vector<std::string> command = {PLYRUPT_CALC_BINARY};
  command.insert(command.end(), kReferenceAngle.begin(), kReferenceAngle.end());
  LimitedRunOptions options{command, folder.path()};
  options.output_closed = true;
  const LimitedRunResult run = run_with_file_size_limit(options);
  EXPECT_TRUE(run.exited) << "killed by signal " << run.signal;
  EXPECT_EQ(run.status, 141);  // what a shell reports for a broken pipe
  EXPECT_EQ(run.err, "");
}

// The texts of a figure that are not tick values: the title, the criterion
// line, the axis labels and the legend, in document order.
std::vector<std::string> figure_words(const std::string& svg) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while ((at = svg.find("<text", at)) != std::string::npos) {
    const std::size_t start = svg.find('>', at) + 1;
    const std::size_t end = svg.find("</text>", start);
    const std::string text = svg.substr(start, end - start);
    if (!text.empty() && text.find_first_not_of("0123456789.-+e ") != std::string::npos) {
      words.push_back(text);
    }
    at = end;
  }
  return words;
}

struct LoadCase {
  std::vector<std::string> options;
  int type;
  std::string typed_k, typed_k2;
};

TEST(CalcPlot, TheEnvelopeCsvDrawsAsPlyruptsEnvelopeFiles) {
  const LoadCase kLoads[] = {
      {{"--envelope", "uniaxial-x"}, 1, "", ""},
      {{"--envelope", "shear"}, 3, "", ""},
      {{"--envelope", "biaxial", "--k", "0.3"}, 4, "0.3", ""},
      {{"--envelope", "plane", "--k1", "0.5", "--k2", "-0.25"}, 5, "0.5", "-0.25"},
  };
  const char* const kWords[] = {"max-stress", "tsai-hill", "tsai-wu"};
  const std::string plot = PLYRUPT_PLOT_BINARY;
  const bool can_check = xmllint_present();  // without it the figures go unchecked
  for (const LoadCase& load : kLoads) {
    SCOPED_TRACE(load.options[1]);
    TempFolder folder;
    std::string calc =
        std::string(PLYRUPT_CALC_BINARY) + " --strengths 1500,1200,40,200,70 --format csv";
    for (const std::string& option : load.options) calc += " " + option;

    // All three criteria in one CSV file, and the three envelope files.
    ASSERT_EQ(shell_status(folder.path(), calc + " > all.csv"), 0);
    std::string csv_files, text_files;
    for (int criterion = 1; criterion <= 3; ++criterion) {
      const std::string word = kWords[criterion - 1];
      ASSERT_EQ(shell_status(folder.path(), calc + " --criterion " + word + " > " + word + ".csv"),
                0);
      const Script answers = reference_strengths_typed() +
                             envelope_choice(load.type, load.typed_k, load.typed_k2) +
                             criterion_choice(criterion) + types("");
      ASSERT_EQ(run_plyrupt_answers(folder.path(), answers.typed_text()).status, 0);
      ASSERT_EQ(shell_status(folder.path(), "mv Envelop.txt " + word + ".txt"), 0);
      csv_files += " " + word + ".csv";
      text_files += " " + word + ".txt";

      // One criterion: its CSV draws as its envelope file does.
      ASSERT_EQ(shell_status(folder.path(), plot + " -o one-csv.svg " + word + ".csv"), 0);
      ASSERT_EQ(shell_status(folder.path(), plot + " -o one-text.svg " + word + ".txt"), 0);
      if (can_check) {
        EXPECT_TRUE(xmllint_accepts(folder.file("one-csv.svg")));
      }
      const std::vector<std::string> words = figure_words(*read_file(folder.file("one-csv.svg")));
      EXPECT_EQ(words, figure_words(*read_file(folder.file("one-text.svg")))) << word;
      EXPECT_FALSE(words.empty());
    }

    // Three curves from one CSV file, from three CSV files and from the three
    // envelope files: the same texts. The legend names files only where two
    // curves share a criterion, which none do here.
    ASSERT_EQ(shell_status(folder.path(), plot + " -o all.svg all.csv"), 0);
    ASSERT_EQ(shell_status(folder.path(), plot + " -o csvs.svg" + csv_files), 0);
    ASSERT_EQ(shell_status(folder.path(), plot + " -o texts.svg" + text_files), 0);
    if (can_check) {
      EXPECT_TRUE(xmllint_accepts(folder.file("all.svg")));
    }
    const std::vector<std::string> words = figure_words(*read_file(folder.file("all.svg")));
    EXPECT_EQ(words, figure_words(*read_file(folder.file("texts.svg"))));
    EXPECT_EQ(words, figure_words(*read_file(folder.file("csvs.svg"))));
    for (const char* name : {"TENSION MAXIMA", "TSAI-HILL", "TSAI-WU"}) {
      EXPECT_NE(std::find(words.begin(), words.end(), name), words.end()) << name;
    }
  }
}

}  // namespace
}  // namespace plyrupt::test
