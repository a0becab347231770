// The plyrupt-plot program as a user runs it: options, exit statuses,
// messages, and a figure that is either written whole or not at all.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "plot_test_support.h"

namespace plyrupt {
namespace {

using testing::crlf_text;
using testing::data_line;
using testing::file_exists;
using testing::folder_entries;
using testing::read_file;
using testing::scratch_folder;
using testing::sigxx_envelope_lines;
using testing::write_file;

struct ProgramRun {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs the program in `folder` with `arguments` (already quoted for the
// shell); `redirect` replaces the capture of standard output when given.
ProgramRun run_plot(const std::string& folder, const std::string& arguments,
                    const std::string& redirect = "") {
  std::string out = folder + "/../" + "stdout.txt";
  std::string err = folder + "/../" + "stderr.txt";
  std::string command = "cd '" + folder + "' && '" PLYRUPT_PLOT_BINARY "' " + arguments +
                        (redirect.empty() ? " >'" + out + "'" : " " + redirect) + " 2>'" + err +
                        "' </dev/null";
  int status = std::system(command.c_str());
  ProgramRun run;
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = redirect.empty() ? read_file(out) : "";
  run.err = read_file(err);
  return run;
}

std::string envelope_text() { return crlf_text(sigxx_envelope_lines()); }

bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(PlotCommandLine, PlotsEnvelopTxtIntoEnvelopeSvgByDefault) {
  std::string folder = scratch_folder();
  write_file(folder + "/Envelop.txt", envelope_text());
  ProgramRun run = run_plot(folder, "");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, "");
  // The figure and nothing else: no temporary file is left behind.
  EXPECT_EQ(folder_entries(folder), (std::vector<std::string>{"Envelop.txt", "envelope.svg"}));
  std::string svg = read_file(folder + "/envelope.svg");
  EXPECT_TRUE(svg.starts_with("<?xml"));
  EXPECT_TRUE(svg.ends_with("</svg>\n"));
  struct stat info {};
  ASSERT_EQ(::stat((folder + "/envelope.svg").c_str(), &info), 0);
  EXPECT_NE(info.st_mode & S_IROTH, 0u) << "the figure is readable like any new file";
  if (testing::xmllint_present()) {
    EXPECT_TRUE(testing::xmllint_accepts(folder + "/envelope.svg"));
  }
}

TEST(PlotCommandLine, WritesWhereTheOutputOptionSays) {
  std::string folder = scratch_folder();
  write_file(folder + "/a.txt", envelope_text());
  write_file(folder + "/b.txt", envelope_text());
  write_file(folder + "/-a.txt", envelope_text());
  for (const char* arguments :
       {"-o x.svg a.txt", "-ox.svg a.txt b.txt", "--output x.svg a.txt", "--output=x.svg a.txt",
        "--log a.txt -o x.svg", "-o x.svg -- -a.txt"}) {
    std::remove((folder + "/x.svg").c_str());
    ProgramRun run = run_plot(folder, arguments);
    EXPECT_EQ(run.status, 0) << arguments << "\n" << run.err;
    EXPECT_TRUE(file_exists(folder + "/x.svg")) << arguments;
    EXPECT_FALSE(file_exists(folder + "/envelope.svg")) << arguments;
  }
  // Standard output gets the same figure as a file.
  ASSERT_EQ(run_plot(folder, "-o x.svg a.txt b.txt").status, 0);
  ProgramRun run = run_plot(folder, "-o - a.txt b.txt");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, read_file(folder + "/x.svg"));
  // A device is written into, not replaced by a regular file.
  run = run_plot(folder, "-o /dev/null a.txt");
  EXPECT_EQ(run.status, 0) << run.err;
  struct stat info {};
  ASSERT_EQ(::stat("/dev/null", &info), 0);
  EXPECT_TRUE(S_ISCHR(info.st_mode));
}

TEST(PlotCommandLine, HelpAndVersion) {
  std::string folder = scratch_folder();
  ProgramRun help = run_plot(folder, "--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.starts_with("Usage: plyrupt-plot [OPTION]... [FILE]...\n")) << help.out;
  EXPECT_TRUE(has(help.out, "--log"));
  EXPECT_TRUE(has(help.out, "--output=FILE"));
  EXPECT_EQ(run_plot(folder, "-h").out, help.out);
  ProgramRun version = run_plot(folder, "--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_TRUE(version.out.starts_with("plyrupt-plot ")) << version.out;
  EXPECT_EQ(folder_entries(folder), std::vector<std::string>{});
}

TEST(PlotCommandLine, UsageErrorsExitWithTwo) {
  std::string folder = scratch_folder();
  write_file(folder + "/Envelop.txt", envelope_text());
  struct Case {
    const char* arguments;
    const char* message;
  };
  const Case cases[] = {
      {"--bogus", "plyrupt-plot: unknown option '--bogus'\n"},
      {"-x Envelop.txt", "plyrupt-plot: unknown option '-x'\n"},
      {"-o", "plyrupt-plot: option '-o' needs a file name\n"},
      {"Envelop.txt --output", "plyrupt-plot: option '--output' needs a file name\n"},
      {"-o ''", "plyrupt-plot: the output file name is empty\n"},
      {"--output=", "plyrupt-plot: the output file name is empty\n"},
  };
  for (const Case& c : cases) {
    ProgramRun run = run_plot(folder, c.arguments);
    EXPECT_EQ(run.status, 2) << c.arguments;
    EXPECT_EQ(run.err, std::string(c.message) + "Try 'plyrupt-plot --help' for more information.\n")
        << c.arguments;
  }
  EXPECT_EQ(folder_entries(folder), std::vector<std::string>{"Envelop.txt"});
}

TEST(PlotCommandLine, AFileThatIsNotAnEnvelopeFileExitsWithTwoAndWritesNothing) {
  std::string folder = scratch_folder();
  std::vector<std::string> lines = sigxx_envelope_lines();
  write_file(folder + "/good.txt", crlf_text(lines));
  lines[99] = data_line(" 44.5", "0.15000xE+04", "-.100000E+03");
  write_file(folder + "/bad.txt", crlf_text(lines));
  lines = sigxx_envelope_lines();
  lines.resize(100);
  write_file(folder + "/short.txt", crlf_text(lines));
  ::mkdir((folder + "/folder.txt").c_str(), 0755);
  // An earlier figure stays as it was.
  write_file(folder + "/envelope.svg", "earlier figure");

  struct Case {
    const char* arguments;
    const char* message;
  };
  const Case cases[] = {
      {"", "plyrupt-plot: Envelop.txt: No such file or directory\n"},
      {"good.txt missing.txt", "plyrupt-plot: missing.txt: No such file or directory\n"},
      {"good.txt bad.txt",
       "plyrupt-plot: bad.txt:100: malformed failure stress in columns 9-20: \"0.15000xE+04\"\n"},
      {"short.txt",
       "plyrupt-plot: short.txt:101: file ends after 100 lines; an envelope file "
       "has 371\n"},
      {"folder.txt", "plyrupt-plot: folder.txt: Is a directory\n"},
  };
  for (const Case& c : cases) {
    ProgramRun run = run_plot(folder, c.arguments);
    EXPECT_EQ(run.status, 2) << c.arguments;
    EXPECT_EQ(run.err, c.message) << c.arguments;
    EXPECT_EQ(read_file(folder + "/envelope.svg"), "earlier figure") << c.arguments;
  }
  EXPECT_EQ(
      folder_entries(folder),
      (std::vector<std::string>{"bad.txt", "envelope.svg", "folder.txt", "good.txt", "short.txt"}));
}

TEST(PlotCommandLine, RefusesToWriteTheFigureOverAnEnvelopeFile) {
  std::string folder = scratch_folder();
  write_file(folder + "/Envelop.txt", envelope_text());
  write_file(folder + "/b.txt", envelope_text());
  for (const char* arguments : {"-o Envelop.txt", "-o ./b.txt Envelop.txt b.txt"}) {
    ProgramRun run = run_plot(folder, arguments);
    EXPECT_EQ(run.status, 2) << arguments;
    EXPECT_TRUE(run.err.starts_with("plyrupt-plot: the figure would overwrite the envelope file "))
        << run.err;
  }
  EXPECT_EQ(read_file(folder + "/Envelop.txt"), envelope_text());
  EXPECT_EQ(read_file(folder + "/b.txt"), envelope_text());
}

TEST(PlotCommandLine, AFigureThatCannotBeWrittenExitsWithOne) {
  std::string folder = scratch_folder();
  write_file(folder + "/Envelop.txt", envelope_text());
  ProgramRun run = run_plot(folder, "-o no/such/folder.svg");
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.err.starts_with("plyrupt-plot: no/such/folder.svg: ")) << run.err;
  // Standard output on a full device.
  run = run_plot(folder, "-o -", ">/dev/full");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "plyrupt-plot: standard output: write error\n");
  // The target is a folder: the rename fails and the temporary file goes.
  ::mkdir((folder + "/figure.svg").c_str(), 0755);
  run = run_plot(folder, "-o figure.svg");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "plyrupt-plot: figure.svg: Is a directory\n");
  EXPECT_EQ(folder_entries(folder), (std::vector<std::string>{"Envelop.txt", "figure.svg"}));
}

}  // namespace
}  // namespace plyrupt
