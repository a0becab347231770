/*
 * Takes one command line through to its output and exit status. run_calc_command reads the options
 * and first picks out the two modes that read a table, --loads and --stress-file; these are
 * streamed through run_case_table, so output can already be written when a bad row stops them.
 * Everything else goes to calc_output, which returns the complete text or leaves a message on
 * `err`, and only a complete text is then written to `out`. Both paths prefer strengths from the
 * command line and otherwise call read_default_strengths.
 */
#include "calc/calc_command.h"

#include <string_view>

#include "calc/calc_modes.h"
#include "calc/calc_options.h"
#include "calc/default_strengths.h"
#include "calc/laminate_output.h"
#include "calc/load_cases_output.h"
#include "calc/material_list.h"
#include "calc/stress_cases_output.h"
#include "calc/table_output.h"
#include "plyrupt/version.h"
#include "request/option_scanner.h"
#include "textio/system/exit_status.h"
#include "textio/system/system_failure.h"
#include "textio/system/write_all.h"

namespace plyrupt {
namespace {

// Starts the version line and the messages put together here, and is the name given to
// usage_message and run_reporting_fatal.
constexpr const char* kProgram = "plyrupt-calc";

// calc_output returns this text unchanged, so the last line must carry its own line end. Nothing
// ties it to the option reader: a changed option, default or exit status has to be edited here as
// well.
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
    "                              each angle of a comma list); with --modes\n"
    "                              also the failure mode of each ratio\n"
    "      --stress-file FILE      the strength ratios of every row of a CSV file\n"
    "                              (- for standard input) with columns among sxx,\n"
    "                              syy, txy and angle (or --angle DEG); other\n"
    "                              columns are passed through; CSV out\n"
    "\n"
    "Laminate modes (with --layup, --ply-thickness and a material, or --plies):\n"
    "      --abd                   the plies, A, B, D, their inverse and the\n"
    "                              in-plane engineering constants\n"
    "      --load NX,NY,NXY[,MX,MY,MXY]\n"
    "                              the mid-plane strains and curvatures, and the\n"
    "                              strains, stresses and strength ratios at the\n"
    "                              bottom, middle and top of every ply, and each\n"
    "                              criterion's first-ply failure\n"
    "      --laminate-envelope X,Y the failure envelope in the plane of two load\n"
    "                              components: nx, ny, nxy, mx, my, mxy, or the\n"
    "                              average stresses sx, sy, sxy (N/h)\n"
    "      --loads FILE            each criterion's first-ply failure for every\n"
    "                              row of a CSV file (- for standard input) with\n"
    "                              columns among nx, ny, nxy, mx, my, mxy, dt, dc;\n"
    "                              other columns are passed through; CSV out\n"
    "\n"
    "Laminate options:\n"
    "      --layup SPEC            the stacking sequence, first ply at the bottom\n"
    "                              (z = -h/2): [0/90]s, [0/+-45/90]2s, [0_4/90]\n"
    "      --ply-thickness T       every ply's thickness\n"
    "      --plies FILE            instead of the three: a CSV of the plies, first\n"
    "                              at the bottom, with the columns angle,\n"
    "                              thickness and material (a published one)\n"
    "      --material NAME         a published material's stiffness, expansion\n"
    "                              and strengths (MPa)\n"
    "      --stiffness E1,E2,G12,NU12 --strengths S11P,S11M,S22P,S22M,S12\n"
    "                              a material given by its values instead\n"
    "      --expansion A1,A2       its thermal expansion (default 0,0)\n"
    "      --swelling B1,B2        its moisture swelling (default 0,0)\n"
    "      --temperature-change DT, --moisture-change DC\n"
    "                              with --load or --laminate-envelope: the change\n"
    "                              from the stress-free state (default 0)\n"
    "      --through-thickness     with --load: only the faces' stresses, as CSV\n"
    "                              (ply,angle,face,z,sx,sy,sxy,s1,s2,s12)\n"
    "      --criterion CRITERION   with --load or --laminate-envelope: as below\n"
    "      --factor-of-safety F    with --load: the margin of safety R/F - 1\n"
    "      --last-ply              with --load or --laminate-envelope: last-ply\n"
    "                              failure by ply discount as well (no\n"
    "                              temperature or moisture change)\n"
    "      --discount D            the discount of a failed ply's moduli, between\n"
    "                              0 and 1 (default 1e-6)\n"
    "      --stop RULE             first-fibre (default: stop at the first fibre\n"
    "                              failure) or all (until every ply's fibres fail)\n"
    "      --directions N          the envelope's directions (default 360)\n"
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
    "                              sources, and exit; with --format csv or json\n"
    "                              their stiffness and expansion too\n"
    "  -h, --help                  show this help and exit\n"
    "      --version               show the version and exit\n"
    "\n"
    "Numbers are read as plyrupt reads typed answers. maxstrs.txt is only read,\n"
    "never created or changed. -- ends the options.\n"
    "\n"
    "Exit status: 0 when the results are written, 1 when standard output cannot\n"
    "be written, 2 for a usage error or strengths that cannot be had.\n";

// Serves the single-ply results only; laminate_output and material_list produce their own text. As
// in abd_output, the text format is what remains after the switch.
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

// The text for standard output, or nothing after a message on `err`.
std::optional<std::string> calc_output(const Result<CalcOptions>& options, std::ostream& err) {
  if (!options) {
    // A refused command line ends here: the message is the only output, and the empty optional
    // makes the caller return kExitUsage.
    err << usage_message(kProgram, options.refusal());
    return std::nullopt;
  }
  // The alternatives are tried one by one, each branch returning, so that a CalcRequest is what
  // the std::get further down expects. An alternative added to CalcOptions needs its own branch
  // before that point, or std::get throws.
  if (const auto* information = std::get_if<CalcInformation>(&*options)) {
    switch (*information) {
      case CalcInformation::kHelp:
        return kHelp;
      case CalcInformation::kVersion:
        break;
    }
    // The conversion to std::string comes first because two C strings cannot be joined with +.
    return std::string(kProgram) + " " + kVersionString + "\n";
  }
  if (const auto* list = std::get_if<MaterialListRequest>(&*options)) {
    return material_list(list->format);
  }
  if (const auto* laminate = std::get_if<LaminateRequest>(&*options)) {
    // A request with LoadCasesMode does not get this far, since run_calc_command has already sent
    // it to run_load_cases.
    const Result<std::string> output = laminate_output(*laminate);
    if (!output) {
      // The laminate the options describe has no analysis: a usage error.
      const char* option = laminate->layup_option ? "--layup: " : "--plies: ";
      err << usage_message(kProgram, in_context(option, output.refusal()));
      return std::nullopt;
    }
    return *output;
  }
  const CalcRequest& request = std::get<CalcRequest>(*options);
  // A local copy, because the request is const and may lack strengths. The file is read only in
  // that case: with strengths in the request, a missing or bad file does no harm.
  std::optional<StrengthSet> strengths = request.strengths;
  if (!strengths) {
    const Result<StrengthSet> from_file = read_default_strengths();
    if (!from_file) {
      // Written without usage_message: the command line was in order, but the strengths could not
      // be had. The status is kExitUsage all the same.
      err << kProgram << ": " << from_file.error() << "\n";
      return std::nullopt;
    }
    strengths = *from_file;
  }
  return output_text(compute_results(request, *strengths), request.format);
}

// A case table (--loads, --stress-file) opened and streamed by `write`, a
// function of the table's bytes that returns the rows written or why the
// table is refused. A file that cannot be opened and a bad row end the run
// with one line on `err` naming `option`, and kExitUsage, the rows before a
// bad one written.
template <typename Write>
int run_case_table(std::string_view option, const std::string& path, ByteSource& standard_input,
                   std::ostream& err, Write write) {
  // Shared by both messages below; for --loads it reads "plyrupt-calc: --loads: ".
  const std::string opening = std::string(kProgram) + ": " + std::string(option) + ": ";
  // Filled only when the path names a file. It is declared at this level so that the source
  // outlives `input`, which refers to it during the whole run.
  std::optional<DescriptorSource> file;
  if (path != kStandardInputPath) {
    const Result<int> fd = open_for_reading(path);
    if (!fd) {
      // The path is the user's text and could contain a line break, hence one_line around the
      // whole message.
      err << opening << one_line(path + ": " + fd.error()) << "\n";
      err.flush();
      return kExitUsage;
    }
    file.emplace(*fd, std::string(option) + ": " + path, true);
  }
  // The file if one was opened, otherwise the caller's standard input. The cast gives both arms
  // the same type, so that `input` is a reference to the source itself.
  ByteSource& input = file ? static_cast<ByteSource&>(*file) : standard_input;
  // Two kinds of failure are kept apart. A refused table comes back from `write` as a Result and
  // is turned into kExitUsage inside the function; a fatal failure leaves it and is given its
  // status by run_reporting_fatal, from the two passed in here.
  return run_reporting_fatal({err, kProgram, kExitWriteFailure, kExitBrokenPipe}, [&] {
    const Result<std::size_t> rows = write(input);
    // Only success matters here; the number of rows is not used.
    if (rows) return kExitSuccess;
    err << opening << one_line(rows.error()) << "\n";
    err.flush();
    return kExitUsage;
  });
}

// --loads: the laminate analysed, then its table streamed.
int run_load_cases(const LaminateRequest& request, const LoadCasesMode& mode,
                   ByteSource& standard_input, std::ostream& out, std::ostream& err) {
  // Done once, before the table is opened: the one analysis serves every row, and a laminate that
  // cannot be analysed is refused without reading any input.
  const Result<LaminateAnalysis> analysis = analyse_laminate(request.laminate);
  if (!analysis) {
    err << usage_message(kProgram, in_context("--layup: ", analysis.refusal()));
    err.flush();
    return kExitUsage;
  }
  // Capturing by reference works because run_case_table calls the function before it returns,
  // while `analysis` and the streams still exist.
  return run_case_table("--loads", mode.path, standard_input, err, [&](ByteSource& input) {
    return write_load_cases(request, *analysis, input, out);
  });
}

// --stress-file: the strengths found as for the other single-ply modes,
// then its table streamed.
int run_stress_cases(const CalcRequest& request, const StressFileMode& mode,
                     ByteSource& standard_input, std::ostream& out, std::ostream& err) {
  std::optional<StrengthSet> strengths = request.strengths;
  // The strengths are settled before the table is opened, so their absence is reported with no row
  // read or written.
  if (!strengths) {
    const Result<StrengthSet> from_file = read_default_strengths();
    if (!from_file) {
      err << kProgram << ": " << from_file.error() << "\n";
      err.flush();
      return kExitUsage;
    }
    strengths = *from_file;
  }
  // `strengths` has a value on every path that reaches this point, which the dereference relies
  // on.
  return run_case_table("--stress-file", mode.path, standard_input, err, [&](ByteSource& input) {
    return write_stress_cases(request, mode, *strengths, input, out);
  });
}

}  // namespace

int run_calc_command(const std::vector<std::string>& arguments, ByteSource& standard_input,
                     std::ostream& out, std::ostream& err) {
  const Result<CalcOptions> options = read_calc_options(arguments);
  // Refused options skip both table modes and fall through to calc_output, which reports them.
  if (options) {
    if (const auto* laminate = std::get_if<LaminateRequest>(&*options)) {
      // Tested before calc_output, which returns one finished string and is given no input source,
      // so it could not stream a table.
      if (const auto* load_cases = std::get_if<LoadCasesMode>(&laminate->mode)) {
        return run_load_cases(*laminate, *load_cases, standard_input, out, err);
      }
    }
    if (const auto* calc = std::get_if<CalcRequest>(&*options)) {
      if (const auto* stress_file = std::get_if<StressFileMode>(&calc->mode)) {
        return run_stress_cases(*calc, *stress_file, standard_input, out, err);
      }
    }
  }
  // Complete before `out` is touched, so a refusal leaves standard output empty.
  const std::optional<std::string> output = calc_output(options, err);
  if (!output) {
    err.flush();
    return kExitUsage;
  }
  // Only the writing is guarded here; what calc_output refuses has already been turned into
  // kExitUsage above.
  return run_reporting_fatal({err, kProgram, kExitWriteFailure, kExitBrokenPipe}, [&] {
    write_whole(out, *output, "standard output");
    return kExitSuccess;
  });
}

int run_calc_command(const std::vector<std::string>& arguments, std::ostream& out,
                     std::ostream& err) {
  // A named object, since the parameter is a non-const reference; it lives until the run has
  // returned.
  TextSource nothing("");
  return run_calc_command(arguments, nothing, out, err);
}

}  // namespace plyrupt
