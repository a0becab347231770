// What plyrupt-calc is asked to compute, once its command line has been read
// and checked: the strengths (when given on the command line), the criteria
// in output order, the output format and one of the three modes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "formats/laminate_description.h"
#include "plyrupt/criteria.h"
#include "plyrupt/laminate.h"
#include "request/envelope_load.h"

namespace plyrupt {

enum class OutputFormat { kText, kCsv, kJson };

// The word of --loads and --stress-file that names standard input.
inline constexpr std::string_view kStandardInputPath = "-";

// --angle DEG[,DEG]...: the six failure magnitudes of the single-angle
// analysis at each angle, in the order given.
struct AngleMode {
  std::vector<float> degrees;
};

// --envelope TYPE [--k K | --k1 K1 --k2 K2]: the 361 envelope rows.
struct EnvelopeMode {
  EnvelopeLoad load;
};

// --stress SX,SY,TXY --angle DEG[,DEG]...: the strength ratios of one
// stress state at each angle, in the order given.
// With --modes also the failure mode of each ratio.
struct StressMode {
  StressState stress;
  std::vector<float> degrees;
  bool modes = false;
};

// --stress-file FILE [--angle DEG]: the strength ratios of every row of a
// stress-case table read from FILE ("-": standard input), each at the
// table's angle column or at DEG, streamed as CSV
// (calc/stress_cases_output.h).
struct StressFileMode {
  std::string path;
  std::optional<float> degrees;  // --angle, for a table without an angle column
};

using CalcMode = std::variant<AngleMode, EnvelopeMode, StressMode, StressFileMode>;

struct CalcRequest {
  std::optional<StrengthSet> strengths;  // given or a material's; nothing: read "maxstrs.txt"
  std::vector<Criterion> criteria;       // in output order, each once
  OutputFormat format = OutputFormat::kText;
  CalcMode mode;
};

// --layup SPEC ... --abd: the plies, A, B, D, the compliance and the
// in-plane engineering constants.
struct AbdMode {};

// --layup SPEC ... --load NX,NY,NXY[,MX,MY,MXY]: the mid-plane response,
// every ply face's strains, stresses and strength ratios, and the first-ply
// failure of each criterion; with --through-thickness the faces' stresses
// alone as CSV.
struct LoadMode {
  LaminateLoad load;
  bool through_thickness = false;
};

// --layup SPEC ... --laminate-envelope X,Y: the first-ply (and with
// --last-ply the last-ply) envelope of each criterion in the plane of two
// load components, the temperature and moisture change of `fixed` held.
struct LaminateEnvelopeMode {
  EnvelopePlane plane;
  LaminateLoad fixed;
};

// --layup SPEC ... --loads FILE: the first-ply failure of each criterion
// for every row of a load-case table read from FILE ("-": standard input),
// streamed as CSV (calc/load_cases_output.h).
struct LoadCasesMode {
  std::string path;
};

using LaminateMode = std::variant<AbdMode, LoadMode, LaminateEnvelopeMode, LoadCasesMode>;

// A laminate request: what its output describes, the output's format and
// the mode.
struct LaminateRequest : LaminateDescription {
  OutputFormat format = OutputFormat::kText;
  LaminateMode mode;
};

}  // namespace plyrupt
