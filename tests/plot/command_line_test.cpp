// The plyrupt-plot program as a user runs it: options, exit statuses,
// messages, and a figure that is either written whole or not at all.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "envelope_lines.h"
#include "shell_run.h"
#include "temp_folder.h"
#include "xmllint.h"

namespace plyrupt::test {
namespace {

// Runs the program in `folder` with `arguments` (already quoted for the
// shell) and standard input empty; `redirect` sends standard output
// elsewhere when given.
ShellRun run_plot(const std::string& folder, const std::string& arguments,
                  const std::string& redirect = "") {
  return run_shell(
      folder, "'" PLYRUPT_PLOT_BINARY "' " + arguments + (redirect.empty() ? "" : " " + redirect));
}

std::string envelope_text() { return crlf_text(sigxx_envelope_lines()); }

bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(PlotCommandLine, PlotsEnvelopTxtIntoEnvelopeSvgByDefault) {
  const TempFolder scratch;
  const std::string folder = scratch.path();
  write_file(folder + "/Envelop.txt", envelope_text());
  ShellRun run = run_plot(folder, "");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, "");
  // The figure and nothing else: no temporary file is left behind.
  EXPECT_EQ(folder_entries(folder), (std::vector<std::string>{"Envelop.txt", "envelope.svg"}));
  std::string svg = read_file(folder + "/envelope.svg").value_or("");
  EXPECT_TRUE(svg.starts_with("<?xml"));
  EXPECT_TRUE(svg.ends_with("</svg>\n"));
  struct stat info {};
  ASSERT_EQ(::stat((folder + "/envelope.svg").c_str(), &info), 0);
  EXPECT_NE(info.st_mode & S_IROTH, 0u) << "the figure is readable like any new file";
  if (xmllint_present()) {
    EXPECT_TRUE(xmllint_accepts(folder + "/envelope.svg"));
  }
}

TEST(PlotCommandLine, WritesWhereTheOutputOptionSays) {
  const TempFolder scratch;
  const std::string folder = scratch.path();
  write_file(folder + "/a.txt", envelope_text());
  write_file(folder + "/b.txt", envelope_text());
  write_file(folder + "/-a.txt", envelope_text());
  for (const char* arguments :
       {"-o x.svg a.txt", "-ox.svg a.txt b.txt", "--output x.svg a.txt", "--output=x.svg a.txt",
        "--log a.txt -o x.svg", "-o x.svg -- -a.txt", "--units MPa -o x.svg a.txt",
        "-o x.svg --units=MPa a.txt"}) {
    std::remove((folder + "/x.svg").c_str());
    ShellRun run = run_plot(folder, arguments);
    EXPECT_EQ(run.status, 0) << arguments << "\n" << run.err;
    EXPECT_TRUE(file_exists(folder + "/x.svg")) << arguments;
    EXPECT_FALSE(file_exists(folder + "/envelope.svg")) << arguments;
  }
  // Standard output gets the same figure as a file.
  ASSERT_EQ(run_plot(folder, "-o x.svg a.txt b.txt").status, 0);
  ShellRun run = run_plot(folder, "-o - a.txt b.txt");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, read_file(folder + "/x.svg"));
  // The unit, given either way, labels the stress axis.
  for (const char* arguments : {"--units MPa -o - a.txt", "--units=MPa -o - a.txt"}) {
    run = run_plot(folder, arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(has(run.out, ">TENSION DE FALLO SIGxx (MPa)</text>")) << arguments;
  }
  // A device is written into, not replaced by a regular file.
  run = run_plot(folder, "-o /dev/null a.txt");
  EXPECT_EQ(run.status, 0) << run.err;
  struct stat info {};
  ASSERT_EQ(::stat("/dev/null", &info), 0);
  EXPECT_TRUE(S_ISCHR(info.st_mode));
}

TEST(PlotCommandLine, HelpAndVersion) {
  const TempFolder scratch;
  const std::string folder = scratch.path();
  ShellRun help = run_plot(folder, "--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.starts_with("Usage: plyrupt-plot [OPTION]... [FILE]...\n")) << help.out;
  EXPECT_TRUE(has(help.out, "--log"));
  EXPECT_TRUE(has(help.out, "--output=FILE"));
  EXPECT_TRUE(has(help.out, "--units=TEXT"));
  EXPECT_TRUE(has(help.out, ".svg"));
  EXPECT_EQ(run_plot(folder, "-h").out, help.out);
  ShellRun version = run_plot(folder, "--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_TRUE(version.out.starts_with("plyrupt-plot ")) << version.out;
  EXPECT_EQ(folder_entries(folder), std::vector<std::string>{});
}

TEST(PlotCommandLine, UsageErrorsExitWithTwo) {
  const TempFolder scratch;
  const std::string folder = scratch.path();
  write_file(folder + "/Envelop.txt", envelope_text());
  struct Case {
    const char* arguments;
    const char* message;
  };
  const Case cases[] = {
      {"--bogus", "plyrupt-plot: --bogus: unknown option\n"},
      {"-x Envelop.txt", "plyrupt-plot: -x: unknown option\n"},
      {"-o", "plyrupt-plot: -o: needs a value\n"},
      {"Envelop.txt --output", "plyrupt-plot: --output: needs a value\n"},
      {"-o ''", "plyrupt-plot: -o: needs a value\n"},
      {"--output=", "plyrupt-plot: --output: needs a value\n"},
      {"--units", "plyrupt-plot: --units: needs a value\n"},
      {"--units ''", "plyrupt-plot: --units: needs a value\n"},
      {"--units=", "plyrupt-plot: --units: needs a value\n"},
      {"--lang", "plyrupt-plot: --lang: needs a value\n"},
      {"--lang=fr", "plyrupt-plot: --lang: unknown language 'fr' (es, en)\n"},
      {"--lang ES", "plyrupt-plot: --lang: unknown language 'ES' (es, en)\n"},
      {"--lang=", "plyrupt-plot: --lang: needs a value\n"},
      {"--log --log=1", "plyrupt-plot: --log: takes no value\n"},
      {"-o a.svg -o b.svg", "plyrupt-plot: -o: given more than once\n"},
  };
  for (const Case& c : cases) {
    ShellRun run = run_plot(folder, c.arguments);
    EXPECT_EQ(run.status, 2) << c.arguments;
    EXPECT_EQ(run.err, std::string(c.message) + "Try 'plyrupt-plot --help' for more information.\n")
        << c.arguments;
  }
  EXPECT_EQ(folder_entries(folder), std::vector<std::string>{"Envelop.txt"});
}

TEST(PlotCommandLine, AFileThatIsNotAnEnvelopeFileExitsWithTwoAndWritesNothing) {
  const TempFolder scratch;
  const std::string folder = scratch.path();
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
    ShellRun run = run_plot(folder, c.arguments);
    EXPECT_EQ(run.status, 2) << c.arguments;
    EXPECT_EQ(run.err, c.message) << c.arguments;
    EXPECT_EQ(read_file(folder + "/envelope.svg"), "earlier figure") << c.arguments;
  }
  EXPECT_EQ(
      folder_entries(folder),
      (std::vector<std::string>{"bad.txt", "envelope.svg", "folder.txt", "good.txt", "short.txt"}));
}

// The files of a folder and their bytes.
std::map<std::string, std::string> folder_contents(const std::string& folder) {
  std::map<std::string, std::string> contents;
  for (const std::string& name : folder_entries(folder)) {
    contents[name] = read_file(folder + "/" + name).value_or("");
  }
  return contents;
}

constexpr const char* kEarlierFigure =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"></svg>\n";

// Only an earlier figure may be replaced: anything else at the output, or an
// output name without .svg, is refused with status 2 and a message naming
// it, and every file stays byte for byte as it was.
TEST(PlotCommandLine, RefusesAnOutputThatIsNotAFigure) {
  const TempFolder scratch;
  const std::string folder = scratch.path();
  write_file(folder + "/Envelop.txt", envelope_text());
  write_file(folder + "/max-stress.txt", envelope_text());
  write_file(folder + "/notes.txt", "not a figure\n");
  // SVG markup without the XML declaration, and XML that is not SVG.
  write_file(folder + "/bare.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"></svg>\n");
  write_file(folder + "/page.svg", "<?xml version=\"1.0\"?>\n<html></html>\n");
  write_file(folder + "/empty.svg", "");
  // A figure under a name without .svg.
  write_file(folder + "/figure.txt", kEarlierFigure);
  const std::map<std::string, std::string> before = folder_contents(folder);

  constexpr const char* kNotWritten = "; the figure is not written over it\n";
  struct Case {
    const char* arguments;
    std::string message;
  };
  const Case cases[] = {
      // The slip of the pen: one envelope file too few on the command line.
      {"-o max-stress.txt Envelop.txt",
       std::string("plyrupt-plot: max-stress.txt: an envelope file, not an SVG figure") +
           kNotWritten},
      // The envelope file being plotted, by either of its names.
      {"-o Envelop.txt",
       std::string("plyrupt-plot: Envelop.txt: an envelope file, not an SVG figure") + kNotWritten},
      {"--output=./max-stress.txt max-stress.txt",
       std::string("plyrupt-plot: ./max-stress.txt: an envelope file, not an SVG figure") +
           kNotWritten},
      {"-o notes.txt", std::string("plyrupt-plot: notes.txt: not an SVG figure") + kNotWritten},
      {"-o bare.svg", std::string("plyrupt-plot: bare.svg: not an SVG figure") + kNotWritten},
      {"-o page.svg", std::string("plyrupt-plot: page.svg: not an SVG figure") + kNotWritten},
      {"-o empty.svg", std::string("plyrupt-plot: empty.svg: not an SVG figure") + kNotWritten},
      {"-o figure.txt", "plyrupt-plot: figure.txt: the figure's file name must end in .svg\n"},
      {"-o fig.png", "plyrupt-plot: fig.png: the figure's file name must end in .svg\n"},
      {"-o figure", "plyrupt-plot: figure: the figure's file name must end in .svg\n"},
      {"-o fig.svg.txt", "plyrupt-plot: fig.svg.txt: the figure's file name must end in .svg\n"},
  };
  for (const Case& c : cases) {
    ShellRun run = run_plot(folder, c.arguments);
    EXPECT_EQ(run.status, 2) << c.arguments;
    EXPECT_EQ(run.err, c.message) << c.arguments;
    EXPECT_EQ(run.out, "") << c.arguments;
    EXPECT_EQ(folder_contents(folder), before) << c.arguments;
  }
}

// An earlier figure is replaced, and standard output, devices and pipes are
// written into under any name.
TEST(PlotCommandLine, WritesOverAnEarlierFigureAndIntoDevicesAndPipes) {
  const TempFolder scratch;
  const std::string folder = scratch.path();
  write_file(folder + "/Envelop.txt", envelope_text());
  ShellRun standard_output = run_plot(folder, "-o -");
  ASSERT_EQ(standard_output.status, 0) << standard_output.err;
  const std::string figure = standard_output.out;
  ASSERT_TRUE(figure.starts_with("<?xml"));

  write_file(folder + "/old.svg", kEarlierFigure);
  ShellRun run = run_plot(folder, "-o old.svg");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(read_file(folder + "/old.svg"), figure);
  // The figure just written may be written over again; the extension in
  // capitals names an SVG file too.
  EXPECT_EQ(run_plot(folder, "-o old.svg").status, 0);
  run = run_plot(folder, "-o FIG.SVG");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(read_file(folder + "/FIG.SVG"), figure);

  run = run_plot(folder, "-o /dev/null");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");

  // A named pipe with a reader at the other end; should the program refuse
  // it, a writer of nothing lets the reader go.
  ASSERT_EQ(::mkfifo((folder + "/pipe").c_str(), 0600), 0);
  EXPECT_EQ(
      shell_status(folder, "{ cat pipe > from-pipe.svg & } && '" PLYRUPT_PLOT_BINARY
                           "' -o pipe 2>err.txt; s=$?; [ $s -eq 0 ] || : > pipe; wait; exit $s"),
      0)
      << read_file(folder + "/err.txt").value_or("");
  EXPECT_EQ(read_file(folder + "/from-pipe.svg"), figure);

  // /dev/stdout when standard output is a pipe.
  EXPECT_EQ(
      shell_status(folder, "{ '" PLYRUPT_PLOT_BINARY
                           "' -o /dev/stdout; echo $? > status.txt; } | cat > from-stdout.svg"),
      0);
  EXPECT_EQ(read_file(folder + "/status.txt"), "0\n");
  EXPECT_EQ(read_file(folder + "/from-stdout.svg"), figure);
}

// The figure's temporary file is made beside the figure, never in the
// working folder: with the working folder read-only and the figure going to
// a folder on another file system, the figure is written and no temporary
// file is left in either folder. A read-only folder does not stop root, but
// a rename from one file system to another fails for anyone, so a temporary
// file made in the working folder shows either way.
TEST(PlotCommandLine, TheTemporaryFileIsMadeBesideTheFigure) {
  const TempFolder work;
  write_file(work.file("Envelop.txt"), envelope_text());
  // /dev/shm is a memory file system of its own on Linux.
  struct stat work_status {};
  struct stat shm_status {};
  const bool other_file_system =
      ::stat("/dev/shm", &shm_status) == 0 && S_ISDIR(shm_status.st_mode) &&
      ::stat(work.path().c_str(), &work_status) == 0 && shm_status.st_dev != work_status.st_dev;
  if (!other_file_system && ::geteuid() == 0) {
    GTEST_SKIP() << "run as root, and /dev/shm is missing or on the file system of " << work.path()
                 << ": neither a read-only working folder nor a rename between file systems "
                    "would stop a temporary file made in the working folder";
  }
  const TempFolder output = other_file_system ? TempFolder("/dev/shm") : TempFolder();
  ::chmod(work.path().c_str(), 0555);
  const ShellRun run = run_plot(work.path(), "-o '" + output.file("figure.svg") + "'");
  ::chmod(work.path().c_str(), 0755);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(folder_entries(output.path()), (std::vector<std::string>{"figure.svg"}));
  EXPECT_EQ(folder_entries(work.path()), (std::vector<std::string>{"Envelop.txt"}));
  EXPECT_TRUE(read_file(output.file("figure.svg")).value_or("").starts_with("<?xml"));
}

TEST(PlotCommandLine, AFigureThatCannotBeWrittenExitsWithOne) {
  const TempFolder scratch;
  const std::string folder = scratch.path();
  write_file(folder + "/Envelop.txt", envelope_text());
  ShellRun run = run_plot(folder, "-o no/such/folder.svg");
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.err.starts_with("plyrupt-plot: no/such/folder.svg: ")) << run.err;
  // Standard output on a full device: named, with the system's reason.
  run = run_plot(folder, "-o -", ">/dev/full");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "plyrupt-plot: standard output: No space left on device\n");
  // The target is a folder: the rename fails and the temporary file goes.
  ::mkdir((folder + "/figure.svg").c_str(), 0755);
  run = run_plot(folder, "-o figure.svg");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "plyrupt-plot: figure.svg: Is a directory\n");
  EXPECT_EQ(folder_entries(folder), (std::vector<std::string>{"Envelop.txt", "figure.svg"}));
}

}  // namespace
}  // namespace plyrupt::test
