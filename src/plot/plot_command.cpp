#include "plot/plot_command.h"

#include <optional>

#include "plot/envelope_read.h"
#include "plot/output_target.h"
#include "plot/svg_figure.h"
#include "plyrupt/version.h"
#include "textio/file_replace.h"
#include "textio/system_failure.h"
#include "textio/write_all.h"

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
    "  -o, --output=FILE  write the figure to FILE (default: envelope.svg), a name\n"
    "                     ending in .svg; '-' writes it to standard output, and\n"
    "                     an existing device or pipe is written into\n"
    "      --log          plot the failure stress magnitudes on a logarithmic axis\n"
    "      --units=TEXT   show the stress unit TEXT (e.g. MPa) on the stress axis\n"
    "      --lang=LANG    the figure's words in Spanish (es, the default) or\n"
    "                     English (en)\n"
    "  -h, --help         show this help and exit\n"
    "      --version      show the version and exit\n"
    "\n"
    "An existing file is replaced only when it is an SVG figure (it begins with\n"
    "'<?xml' and holds '<svg'); an envelope file or any other file is refused.\n"
    "\n"
    "Exit status: 0 when the figure is written, 1 when it cannot be written,\n"
    "2 for a usage error, a file that is not an envelope file, or an output\n"
    "that is refused.\n";

struct Request {
  std::vector<std::string> inputs;
  std::string output = kDefaultOutput;
  FigureOptions figure;
  bool help = false;
  bool version = false;
};

// The request, or nothing after a usage message on `err`.
std::optional<Request> parse_arguments(const std::vector<std::string>& arguments,
                                       std::ostream& err) {
  Request request;
  auto usage_error = [&](const std::string& what) {
    err << kProgram << ": " << what << "\nTry '" << kProgram << " --help' for more information.\n";
    return std::nullopt;
  };
  bool options_ended = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (options_ended || argument == "-" || argument.empty() || argument[0] != '-') {
      request.inputs.push_back(argument);
    } else if (argument == "--") {
      options_ended = true;
    } else if (argument == "-h" || argument == "--help") {
      request.help = true;
    } else if (argument == "--version") {
      request.version = true;
    } else if (argument == "--log") {
      request.figure.logarithmic = true;
    } else if (argument == "-o" || argument == "--output") {
      if (i + 1 == arguments.size())
        return usage_error("option '" + argument + "' needs a file name");
      request.output = arguments[++i];
    } else if (argument.starts_with("--output=")) {
      request.output = argument.substr(9);
    } else if (argument == "--units") {
      if (i + 1 == arguments.size()) return usage_error("option '--units' needs a unit");
      request.figure.units = arguments[++i];
      if (request.figure.units.empty()) return usage_error("the unit is empty");
    } else if (argument.starts_with("--units=")) {
      request.figure.units = argument.substr(8);
      if (request.figure.units.empty()) return usage_error("the unit is empty");
    } else if (argument == "--lang" || argument.starts_with("--lang=")) {
      std::string word;
      if (argument == "--lang") {
        if (i + 1 == arguments.size()) return usage_error("option '--lang' needs a language");
        word = arguments[++i];
      } else {
        word = argument.substr(7);
      }
      const std::optional<FigureLanguage> language = figure_language_from_word(word);
      if (!language) return usage_error("unknown language '" + word + "'; it is es or en");
      request.figure.language = *language;
    } else if (argument.starts_with("-o")) {
      request.output = argument.substr(2);
    } else {
      return usage_error("unknown option '" + argument + "'");
    }
  }
  if (request.output.empty()) return usage_error("the output file name is empty");
  if (request.inputs.empty()) request.inputs.push_back(kDefaultInput);
  return request;
}

}  // namespace

int run_plot_command(const std::vector<std::string>& arguments, std::ostream& out,
                     std::ostream& err) {
  std::optional<Request> request = parse_arguments(arguments, err);
  if (!request) return kExitUsage;
  if (request->help) {
    out << kHelp;
    return kExitSuccess;
  }
  if (request->version) {
    out << kProgram << " " << kVersionString << "\n";
    return kExitSuccess;
  }

  // Every file is read before anything is written.
  std::vector<Envelope> envelopes;
  for (const std::string& input : request->inputs) {
    EnvelopesRead read = read_envelopes(input);
    if (!read.error.empty()) {
      err << kProgram << ": " << read.error << "\n";
      return kExitUsage;
    }
    for (Envelope& envelope : read.envelopes) envelopes.push_back(std::move(envelope));
  }

  // Only an earlier figure may be replaced: never an envelope file or any
  // other data.
  if (request->output != "-") {
    if (std::optional<std::string> refusal = output_refusal(request->output)) {
      err << kProgram << ": " << *refusal << "\n";
      return kExitUsage;
    }
  }

  const std::string svg = envelope_svg(envelopes, request->figure);
  return run_reporting_fatal({err, kProgram, kExitWriteFailure, kBrokenPipeStatus}, [&] {
    if (request->output == "-") {
      write_whole(out, svg, "standard output");
    } else {
      replace_file_whole(request->output, svg);
    }
    return kExitSuccess;
  });
}

}  // namespace plyrupt
