#include "calc/calc_command.h"

#include <string_view>

#include "calc/calc_modes.h"
#include "calc/calc_options.h"
#include "calc/default_strengths.h"
#include "calc/material_list.h"
#include "calc/table_output.h"
#include "plyrupt/version.h"
#include "textio/system_failure.h"
#include "textio/write_all.h"

namespace plyrupt {
namespace {

constexpr const char* kProgram = "plyrupt-calc";

constexpr const char* kHelp =
    "Usage: plyrupt-calc [OPTION]... MODE\n"
    "Compute the failure strengths of a unidirectional ply, as plyrupt does, and\n"
    "write them as a table, CSV or JSON.\n"
    "\n"
    "Modes (exactly one):\n"
    "      --angle DEG             the six failure strengths under SIGxx, SIGyy\n"
    "                              and TAUxy alone, fibres at DEG degrees; a\n"
    "                              comma list DEG,DEG... gives a row per angle\n"
    "      --envelope TYPE         the 361-row failure envelope, +90 to -90\n"
    "                              degrees; TYPE is uniaxial-x, uniaxial-y, shear,\n"
    "                              biaxial (with --k) or plane (with --k1, --k2)\n"
    "      --stress SX,SY,TXY --angle DEG\n"
    "                              the strength ratios of that stress state (at\n"
    "                              each angle of a comma list)\n"
    "\n"
    "Options:\n"
    "      --strengths S11P,S11M,S22P,S22M,S12\n"
    "                              the five strengths, positive (default: those\n"
    "                              in maxstrs.txt in the current folder)\n"
    "      --material NAME         the strengths of a published material, in MPa\n"
    "      --criterion CRITERION   max-stress, tsai-hill, tsai-wu or all (default);\n"
    "                              a comma list gives those in its order\n"
    "      --format FORMAT         text (default), csv or json\n"
    "      --k K                   biaxial envelope: SIGyy = K SIGxx\n"
    "      --k1 K1 --k2 K2         plane envelope: SIGyy = K1 SIGxx, TAUxy = K2 SIGxx\n"
    "      --list-materials        list the materials, their strengths and\n"
    "                              sources, and exit\n"
    "  -h, --help                  show this help and exit\n"
    "      --version               show the version and exit\n"
    "\n"
    "Numbers are read as plyrupt reads typed answers. maxstrs.txt is only read,\n"
    "never created or changed. -- ends the options.\n"
    "\n"
    "Exit status: 0 when the results are written, 1 when standard output cannot\n"
    "be written, 2 for a usage error or strengths that cannot be had.\n";

std::string output_text(const ResultTable& table, OutputFormat format) {
  switch (format) {
    case OutputFormat::kCsv:
      return table_csv(table);
    case OutputFormat::kJson:
      return table_json(table);
    case OutputFormat::kText:
      break;
  }
  return table_text(table);
}

// A usage message quotes what was typed, which may hold a line end or
// another control character; each becomes '?', so the message stays one
// line.
std::string one_line(std::string message) {
  for (char& c : message) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  }
  return message;
}

// The text for standard output, or nothing after a usage message on `err`.
std::optional<std::string> calc_output(const std::vector<std::string>& arguments,
                                       std::ostream& err) {
  const CalcOptions options = read_calc_options(arguments);
  if (options.help) return kHelp;
  if (options.version) return std::string(kProgram) + " " + kVersionString + "\n";
  if (options.list_materials) return material_list_text();
  if (!options.request) {
    err << kProgram << ": " << one_line(options.usage_error) << "\n";
    return std::nullopt;
  }
  const CalcRequest& request = *options.request;
  std::optional<StrengthSet> strengths = request.strengths;
  if (!strengths) {
    DefaultStrengths from_file = read_default_strengths();
    if (!from_file.strengths) {
      err << kProgram << ": " << from_file.error << "\n";
      return std::nullopt;
    }
    strengths = from_file.strengths;
  }
  return output_text(compute_results(request, *strengths), request.format);
}

}  // namespace

int run_calc_command(const std::vector<std::string>& arguments, std::ostream& out,
                     std::ostream& err) {
  const std::optional<std::string> output = calc_output(arguments, err);
  if (!output) {
    err.flush();
    return kCalcUsage;
  }
  return run_reporting_fatal({err, kProgram, kCalcWriteFailure, kBrokenPipeStatus}, [&] {
    write_whole(out, *output, "standard output");
    return kCalcSuccess;
  });
}

}  // namespace plyrupt
