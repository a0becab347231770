/*
 * Builds the text of a sample failure envelope and gives the plot tests their file, folder and XML
 * checks. The envelope starts as a list of lines, gets its worked values by line number, and
 * becomes file bytes only once the lines are joined with CRLF. Tests write those bytes into a
 * folder of their own and read back what is there.
 */
#include "plot_test_support.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "outside_tool.h"

namespace plyrupt::testing {

std::vector<std::string> sigxx_envelope_lines() {
  std::vector<std::string> lines = {
      "            ***  PROGRAM PLYRUPT  ***",
      "",
      " LOS DATOS QUE APARECEN MAS ABAJO PUEDEN UTILIZARSE PARA GENERAR UN FALLO",
      " ENVOLVENTE PARA LA TENSION UNIAXIAL SIGxx (SIGyy = TAUxy = 0)",
      "",
      " EL CRITERIO DE FALLO DE TENSION MAXIMA HA SIDO UTILIZADO",
      "",
      "",
      "  FIBRA     TRACCION        COMPRESION",
      "  ANGULO     SIGxx            SIGxx",
  };
  // Ten heading lines and 361 angles, from 90 down to -90 in half degrees, make 371 lines.
  for (int i = 0; i < 361; ++i) {
    char angle[16];
    std::snprintf(angle, sizeof angle, "%5.1f", 90.0 - 0.5 * i);
    lines.push_back(data_line(angle, "0.100000E+03", "-.100000E+03"));
  }
  // At 90 degrees the load is all across the fibres: SIG22(+) = 40 and
  // SIG22(-) = 246 govern.
  lines[data_line_at(90.0f) - 1] = data_line(" 90.0", "0.400000E+02", "-.246000E+03");
  // At 30 degrees the shear 0.433 governs both ways: 68 / 0.4330127 = 157.039.
  lines[data_line_at(30.0f) - 1] = data_line(" 30.0", "0.157039E+03", "-.157039E+03");
  // Along the fibres the fibre strengths govern.
  lines[data_line_at(0.0f) - 1] = data_line("  0.0", "0.150000E+04", "-.120000E+04");
  // At -45 degrees SIG22 = 0.5 governs tension (80), the shear compression (136).
  lines[data_line_at(-45.0f) - 1] = data_line("-45.0", "0.800000E+02", "-.136000E+03");
  // The load is across the fibres again, so the values are those at 90 degrees.
  lines[data_line_at(-90.0f) - 1] = data_line("-90.0", "0.400000E+02", "-.246000E+03");
  return lines;
}

// Counts from 1, so an index into the lines needs one less: 30 degrees gives 11 + 120 = 131, index
// 130.
int data_line_at(float angle) { return 11 + static_cast<int>(std::lround((90.0f - angle) * 2.0f)); }

// Columns are fixed: a five-character angle and twelve-character stresses put the stresses in
// columns 9-20 and 26-37.
std::string data_line(const std::string& angle, const std::string& positive,
                      const std::string& negative) {
  return " " + angle + "  " + positive + "     " + negative;
}

std::string crlf_text(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// Must be called from within a running test, whose name it uses. A second call in the same test
// empties the folder.
std::string scratch_folder() {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "." + info->name();
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  // The process number keeps test programs running at the same time apart.
  std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) /
                                 ("plyrupt-plot-" + std::to_string(::getpid())) / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder.string();
}

// Binary mode keeps the line endings as given; a file that cannot be opened fails the test without
// stopping it.
void write_file(const std::string& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary);
  out << content;
  if (!out) ADD_FAILURE() << "cannot write " << path;
}

// A missing file reads as empty text.
std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

bool file_exists(const std::string& path) { return std::filesystem::exists(path); }

std::vector<std::string> folder_entries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  // Directory iteration has no set order, so sorting lets tests compare whole lists.
  std::sort(names.begin(), names.end());
  return names;
}

std::string xmllint_path() { return PLYRUPT_XMLLINT; }

bool xmllint_present() {
  return plyrupt::test::outside_tool_present(xmllint_path(), "xmllint", "libxml2-utils");
}

// The path stands in single quotes for the shell and must not contain one itself.
bool xmllint_accepts(const std::string& path) {
  std::string command = "'" + xmllint_path() + "' --noout '" + path + "'";
  int status = std::system(command.c_str());
  return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace plyrupt::testing
