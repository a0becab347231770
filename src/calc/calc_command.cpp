#include "calc/calc_command.h"

#include <cerrno>
#include <cstring>
#include <string_view>

#include "calc/calc_modes.h"
#include "calc/calc_options.h"
#include "calc/default_strengths.h"
#include "calc/table_output.h"
#include "textio/fatal.h"

#ifndef PLYRUPT_VERSION
#define PLYRUPT_VERSION "unknown"
#endif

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
    "                              and TAUxy alone, fibres at DEG degrees\n"
    "      --envelope TYPE         the 361-row failure envelope, +90 to -90\n"
    "                              degrees; TYPE is uniaxial-x, uniaxial-y, shear,\n"
    "                              biaxial (with --k) or plane (with --k1, --k2)\n"
    "      --stress SX,SY,TXY --angle DEG\n"
    "                              the strength ratios of that stress state\n"
    "\n"
    "Options:\n"
    "      --strengths S11P,S11M,S22P,S22M,S12\n"
    "                              the five strengths, positive (default: those\n"
    "                              in maxstrs.txt in the current folder)\n"
    "      --criterion CRITERION   max-stress, tsai-hill, tsai-wu or all (default)\n"
    "      --format FORMAT         text (default), csv or json\n"
    "      --k K                   biaxial envelope: SIGyy = K SIGxx\n"
    "      --k1 K1 --k2 K2         plane envelope: SIGyy = K1 SIGxx, TAUxy = K2 SIGxx\n"
    "  -h, --help                  show this help and exit\n"
    "      --version               show the version and exit\n"
    "\n"
    "Numbers are read as plyrupt reads typed answers. maxstrs.txt is only read,\n"
    "never created or changed.\n"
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

// Writes all of `text` to standard output and flushes it. A failure names
// standard output and the system's reason (Fatal).
void write_output(std::ostream& out, std::string_view text) {
  // The stream keeps no reason of its own: the system's is in errno.
  errno = 0;
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.flush();
  if (!out) {
    const int error = errno;
    raise_fatal(std::string("standard output: ") +
                (error != 0 ? std::strerror(error) : "write error"));
  }
}

// The text for standard output, or nothing after a usage message on `err`.
std::optional<std::string> calc_output(const std::vector<std::string>& arguments,
                                       std::ostream& err) {
  const CalcOptions options = read_calc_options(arguments);
  if (options.help) return kHelp;
  if (options.version) return std::string(kProgram) + " " + PLYRUPT_VERSION + "\n";
  if (!options.request) {
    err << kProgram << ": " << options.usage_error << "\n";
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
  return run_reporting_fatal({err, kProgram, kCalcWriteFailure}, [&] {
    write_output(out, *output);
    return kCalcSuccess;
  });
}

}  // namespace plyrupt
