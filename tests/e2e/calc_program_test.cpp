// The built plyrupt-calc as a shell runs it: a usage error is status 2 and one
// line in the program's own words, with or without POSIXLY_CORRECT; negative
// values, comma lists, materials and "--" as the program reads them; standard
// output on a full device is status 1 with a diagnostic, and on a closed pipe
// (a reader such as `head -1` that has stopped) status 141 without a word.
// Then plyrupt-plot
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

TEST(CalcProgram, AUsageErrorIsStatus2AndOneLineThenTheHelpHint) {
  TempFolder folder;
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--bogus"},
                                                    {"--angle"},
                                                    {"--angle", "30", "--angle", "40"},
                                                    {"--envelope", "biaxial"}}) {
    SCOPED_TRACE(arguments.front());
    const LimitedRunResult run = run_calc_program(folder.path(), arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 2) << run.err;
    EXPECT_TRUE(run.err.starts_with("plyrupt-calc: " + arguments.front())) << run.err;
    EXPECT_TRUE(run.err.ends_with("\nTry 'plyrupt-calc --help' for more information.\n"))
        << run.err;
  }
}

std::vector<std::string> operator+(std::vector<std::string> first,
                                   const std::vector<std::string>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// A shell command line of plyrupt-calc and `arguments`, each quoted.
std::string calc_command(const std::vector<std::string>& arguments) {
  std::string command = PLYRUPT_CALC_BINARY;
  for (const std::string& argument : arguments) command += " '" + argument + "'";
  return command;
}

// plyrupt-calc run by the shell in `folder`, with `environment` ("NAME=value
// " or nothing) in front.
ShellRun run_calc_in_shell(const TempFolder& folder, const std::string& environment,
                           const std::vector<std::string>& arguments) {
  return run_shell(folder.path(), environment + calc_command(arguments));
}

TEST(CalcProgram, TheCommandLineInItsOwnWordsWithOrWithoutPosixlyCorrect) {
  const struct {
    std::vector<std::string> arguments;
    std::string message;
  } kCases[] = {
      {{"--angle"}, "--angle: needs a value"},
      {{"--angle="}, "--angle: needs a value"},
      {{"--angle", "30", "--angle", "40"}, "--angle: given more than once"},
      {{"--angle", "--k", "3"}, "--angle: no value before --k"},
      {{"--ang", "30"}, "--ang: unknown option"},
      {{"--angle", "30", "--bogus", "--worse"}, "--bogus: unknown option"},
      {{"--angle", "30", "extra", "--bogus"},
       "'extra': not an option; every value follows its option"},
      {{"--angle", "30", "--", "--criterion", "tsai-wu"},
       "'--criterion': not an option; every value follows its option"},
      {{"--material", "t300-5208", "--strengths", "1500,1200,40,200,70", "--angle", "30"},
       "--material and --strengths: give one of them"},
      {{"--material", "T300-5208", "--angle", "30"},
       "--material: unknown material 'T300-5208' (t300-5208, b4-5505, scotchply-1002, "
       "t300-bsl914c, as4-3501-6, e-glass-ly556, e-glass-my750)"},
      {{"--criterion", "tsai-hill,tsai-hill", "--angle", "30"},
       "--criterion: tsai-hill given twice"},
  };
  TempFolder folder;
  for (const char* environment : {"", "POSIXLY_CORRECT=1 "}) {
    for (const auto& c : kCases) {
      SCOPED_TRACE(environment + c.arguments.front());
      const ShellRun run = run_calc_in_shell(folder, environment, c.arguments);
      EXPECT_EQ(run.status, 2);
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(run.err, "plyrupt-calc: " + c.message +
                             "\nTry 'plyrupt-calc --help' for more information.\n");
    }
  }
}

// At 0 degrees maximum stress gives the strengths under SIGxx, SIGyy and
// TAUxy alone; at 90 the fibres lie along y, so SIGxx meets the transverse
// strengths and SIGyy the fibre-direction ones, and TAU12 = -TAUxy (sin(90)
// is 1 and cos(90) -4.4E-8 in single precision, too small to show).
TEST(CalcProgram, ARowForEachAngleAndCriterionInTheOrderGiven) {
  TempFolder folder;
  const std::string kHeader =
      "criterion,angle,sigxx_pos,sigxx_neg,sigyy_pos,sigyy_neg,tauxy_pos,tauxy_neg\n";
  ShellRun run = run_calc_in_shell(folder, "",
                                   {"--strengths", "1500,1200,40,200,70", "--angle", "0,90",
                                    "--criterion", "max-stress", "--format", "csv"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, kHeader +
                         "max-stress,0,1500,1200,40,200,70,70\n"
                         "max-stress,90,40,200,1500,1200,70,70\n");

  // Tsai-Wu first, as listed; its numbers are not the point here.
  run = run_calc_in_shell(folder, "",
                          {"--strengths", "1500,1200,40,200,70", "--angle", "90,0", "--criterion",
                           "tsai-wu,max-stress", "--format", "csv", "--"});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::vector<std::vector<std::string>> records = csv_records(run.out);
  ASSERT_EQ(records.size(), 5u) << run.out;  // the header and four rows
  EXPECT_EQ(records[1][0] + "," + records[1][1], "tsai-wu,90");
  EXPECT_EQ(records[2][0] + "," + records[2][1], "tsai-wu,0");
  EXPECT_EQ(run.out.substr(run.out.find("max-stress")),
            "max-stress,90,40,200,1500,1200,70,70\n"
            "max-stress,0,1500,1200,40,200,70,70\n");
}

// Values that start with a minus sign, after a blank or an '='. At -30
// degrees TAU12 changes its sign and nothing else does, so the two shear
// columns of +30 trade places.
TEST(CalcProgram, NegativeValuesInEitherForm) {
  TempFolder folder;
  const std::vector<std::string> strengths = {"--strengths", "1500,1200,40,200,70", "--format",
                                              "csv"};
  const ShellRun blank =
      run_calc_in_shell(folder, "", strengths + std::vector<std::string>{"--angle", "-30"});
  const ShellRun equals =
      run_calc_in_shell(folder, "", strengths + std::vector<std::string>{"--angle=-30"});
  const ShellRun plus =
      run_calc_in_shell(folder, "", strengths + std::vector<std::string>{"--angle", "30"});
  ASSERT_EQ(blank.status, 0) << blank.err;
  EXPECT_EQ(equals.status, 0) << equals.err;
  EXPECT_EQ(equals.out, blank.out);
  const std::vector<std::vector<std::string>> minus = csv_records(blank.out);
  const std::vector<std::vector<std::string>> mirror = csv_records(plus.out);
  ASSERT_EQ(minus.size(), 4u);  // the header and a row per criterion
  ASSERT_EQ(mirror.size(), 4u);
  for (std::size_t row = 1; row <= 3; ++row) {
    std::vector<std::string> expected = mirror[row];
    expected[1] = "-30";
    std::swap(expected[6], expected[7]);
    EXPECT_EQ(minus[row], expected) << blank.out;
  }

  // (-50, 20, 30) at 0 degrees: 1200/50 = 24, 40/20 = 2 and 70/30 = 2.33
  // give R+ = 2; reversed, 1500/50 = 30, 200/20 = 10 and 70/30 give R- =
  // 2.3333333, the float nearest 7/3.
  const ShellRun stress =
      run_calc_in_shell(folder, "",
                        strengths + std::vector<std::string>{"--stress", "-50,20,30", "--angle",
                                                             "0", "--criterion", "max-stress"});
  EXPECT_EQ(stress.status, 0) << stress.err;
  EXPECT_EQ(stress.out, "criterion,angle,ratio_pos,ratio_neg\nmax-stress,0,2,2.3333333\n");
}

// A material by name instead of strengths, with no maxstrs.txt about: at 0
// degrees maximum stress gives 1 / (1 / X) of its strengths, which is X
// itself for b4-5505's 1260, 2500, 202 and 67, and 61.000004 for 61 (1/61
// rounds to 0.016393442 in single precision, whose reciprocal rounds up).
TEST(CalcProgram, AMaterialByNameAndTheListOfThem) {
  TempFolder folder;
  const ShellRun run = run_calc_in_shell(
      folder, "",
      {"--material", "b4-5505", "--angle", "0", "--criterion", "max-stress", "--format", "csv"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "criterion,angle,sigxx_pos,sigxx_neg,sigyy_pos,sigyy_neg,tauxy_pos,tauxy_neg\n"
            "max-stress,0,1260,2500,61.000004,202,67,67\n");
  EXPECT_FALSE(std::filesystem::exists(folder.file("maxstrs.txt")));

  const ShellRun list = run_calc_in_shell(folder, "", {"--list-materials"});
  EXPECT_EQ(list.status, 0);
  EXPECT_EQ(list.err, "");
  EXPECT_TRUE(list.out.starts_with("Published lamina strengths in MPa")) << list.out;
  EXPECT_NE(list.out.find("\nb4-5505         boron/epoxy        1260      2500        61       202"
                          "     67  [1]\n"),
            std::string::npos)
      << list.out;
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
