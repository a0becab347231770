#include "plot/plot_command.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "formats/envelope_read.h"
#include "plot/laminate_svg.h"
#include "plot/output_target.h"
#include "plot/svg_figure.h"
#include "plyrupt/version.h"
#include "request/option_scanner.h"
#include "textio/system/exit_status.h"
#include "textio/system/file_replace.h"
#include "textio/system/system_failure.h"
#include "textio/system/write_all.h"

namespace plyrupt {
namespace {

constexpr const char* kProgram = "plyrupt-plot";
constexpr const char* kDefaultInput = "Envelop.txt";
constexpr const char* kDefaultOutput = "envelope.svg";

constexpr const char* kHelp =
    "Usage: plyrupt-plot [OPTION]... [FILE]...\n"
    "Draw the failure envelopes of the envelope files FILE (default: Envelop.txt),\n"
    "as the envelope analysis of plyrupt writes them, as one SVG figure. Several\n"
    "files are overlaid in distinct colours and line styles, each labelled by its\n"
    "criterion. A FILE may also be the envelope CSV of plyrupt-calc, with one\n"
    "curve for each criterion it holds.\n"
    "\n"
    "A laminate CSV of plyrupt-calc is drawn on its own: the failure envelope of\n"
    "--laminate-envelope (the plane of its two load components on one scale,\n"
    "first-ply curves solid, last-ply dashed) or the stresses of --load\n"
    "--through-thickness against z, ply by ply.\n"
    "\n"
    "  -o, --output=FILE  write the figure to FILE (default: envelope.svg), a name\n"
    "                     ending in .svg; '-' writes it to standard output, and\n"
    "                     an existing device or pipe is written into\n"
    "      --log          plot the failure stress magnitudes on a logarithmic axis\n"
    "      --units=TEXT   show the unit TEXT (e.g. MPa, N/mm) on the stress axis\n"
    "                     or on both axes of a laminate envelope\n"
    "      --lang=LANG    the figure's words in Spanish (es, the default) or\n"
    "                     English (en)\n"
    "      --axes=AXES    through the thickness: the ply's stresses (material,\n"
    "                     the default) or the laminate's (laminate)\n"
    "  -h, --help         show this help and exit\n"
    "      --version      show the version and exit\n"
    "\n"
    "An existing file is replaced only when it is an SVG figure (it begins with\n"
    "'<?xml' and holds '<svg'); an envelope file or any other file is refused.\n"
    "\n"
    "Exit status: 0 when the figure is written, 1 when it cannot be written,\n"
    "2 for a usage error, a file that is not an envelope file, or an output\n"
    "that is refused.\n";

constexpr OptionSpec kOptions[] = {
    {"output", 'o', true}, {"log", 0, false},     {"units", 0, true}, {"lang", 0, true},
    {"help", 'h', false},  {"version", 0, false}, {"axes", 0, true},
};

struct Request {
  std::vector<std::string> inputs;
  std::string output = kDefaultOutput;
  FigureOptions figure;
  bool help = false;
  bool version = false;
  bool axes_given = false;
};

Result<Request> read_request(const std::vector<std::string>& arguments) {
  const Result<ScannedCommandLine> scanned = scan_command_line(kOptions, arguments, true);
  if (!scanned) return scanned.refusal();
  const ScannedCommandLine& line = *scanned;
  Request request;
  request.help = line.has("help");
  request.version = line.has("version");
  request.inputs = line.operands;
  if (request.inputs.empty()) request.inputs.emplace_back(kDefaultInput);
  request.output = line.value("output").value_or(kDefaultOutput);
  request.figure.logarithmic = line.has("log");
  if (const std::optional<std::string> units = line.value("units")) request.figure.units = *units;
  if (const std::optional<std::string> word = line.value("lang")) {
    const std::optional<FigureLanguage> language = figure_language_from_word(*word);
    if (!language) {
      return Refusal{"--lang: unknown language '" + *word + "' (es, en)", "unknown-word"};
    }
    request.figure.language = *language;
  }
  if (const std::optional<std::string> axes = line.value("axes")) {
    if (*axes != "material" && *axes != "laminate") {
      return Refusal{"--axes: unknown axes '" + *axes + "' (material, laminate)", "unknown-word"};
    }
    request.axes_given = true;
    request.figure.laminate_axes = *axes == "laminate";
  }
  return request;
}

Refusal axes_refusal() {
  return Refusal{"--axes: for a through-thickness CSV of plyrupt-calc, not for envelopes",
                 "not-allowed"};
}

// The figure of the request's files: single-ply envelopes overlaid, or one
// laminate CSV on its own.
Result<std::string> figure_of(const Request& request) {
  std::vector<Envelope> envelopes;
  for (const std::string& input : request.inputs) {
    Result<FigureInput> read = read_figure_input(input);
    if (!read) return read.refusal();
    if (auto* single = std::get_if<std::vector<Envelope>>(&*read)) {
      for (Envelope& envelope : *single) envelopes.push_back(std::move(envelope));
      continue;
    }
    if (request.inputs.size() > 1) {
      return Refusal{input + ": a laminate CSV is drawn on its own, not with other files"};
    }
    if (request.figure.logarithmic) {
      return Refusal{"--log: for the envelopes of a ply, not for " + input};
    }
    if (const auto* envelope = std::get_if<LaminateEnvelopeTable>(&*read)) {
      if (request.axes_given) return axes_refusal();
      return laminate_envelope_svg(*envelope, request.figure);
    }
    return through_thickness_svg(std::get<ThroughThicknessTable>(*read), request.figure);
  }
  if (request.axes_given) return axes_refusal();
  return envelope_svg(envelopes, request.figure);
}

}  // namespace

int run_plot_command(const std::vector<std::string>& arguments, std::ostream& out,
                     std::ostream& err) {
  const Result<Request> request = read_request(arguments);
  if (!request) {
    err << usage_message(kProgram, request.refusal());
    return kExitUsage;
  }
  if (request->help) {
    out << kHelp;
    return kExitSuccess;
  }
  if (request->version) {
    out << kProgram << " " << kVersionString << "\n";
    return kExitSuccess;
  }

  // Every file is read before anything is written.
  const Result<std::string> svg = figure_of(*request);
  if (!svg) {
    err << kProgram << ": " << svg.error() << "\n";
    return kExitUsage;
  }

  // Only an earlier figure may be replaced: never an envelope file or any
  // other data.
  if (request->output != "-") {
    if (const Result<std::string> target = output_target(request->output); !target) {
      err << kProgram << ": " << target.error() << "\n";
      return kExitUsage;
    }
  }

  return run_reporting_fatal({err, kProgram, kExitWriteFailure, kExitBrokenPipe}, [&] {
    if (request->output == "-") {
      write_whole(out, *svg, "standard output");
    } else {
      replace_file_whole(request->output, *svg);
    }
    return kExitSuccess;
  });
}

}  // namespace plyrupt
