// What the page shows and offers for download, computed from the page's
// state by the same code as the programs: the envelope CSV of plyrupt-calc,
// the figure of plyrupt-plot drawn from that CSV, the "Envelop.txt" and
// "Answer.txt" texts of plyrupt, the single-angle results as plyrupt prints
// them and the strength ratios as plyrupt-calc gives them. The export layer
// (exports.cpp) hands these texts to the page's script.
#pragma once

#include <string>
#include <vector>

#include "formats/envelope_format.h"
#include "formats/result_table.h"
#include "plot/figure_words.h"
#include "plyrupt/criteria.h"

namespace plyrupt {

// Everything on the page that the outputs depend on. The numbers have been
// read and checked: strengths positive and finite, the rest finite.
struct PageState {
  StrengthSet strengths{};
  std::vector<Criterion> criteria;  // one to three, in menu order
  EnvelopeLoad load;
  float angle_degrees = 0.0F;
  StressState stress{};
  bool logarithmic = false;
  std::string units;  // the stress unit shown on the figure; may be empty
  FigureLanguage language = FigureLanguage::kSpanish;
};

// The file name the figure's legend would name the CSV by (plyrupt-plot
// names a file only when two legend labels would otherwise be alike, which
// one envelope CSV never gives).
inline constexpr const char* kPageCsvName = "envelope.csv";

// The envelope of the state's strengths, criteria and load as plyrupt-calc
// tabulates it.
ResultTable page_envelope_table(const PageState& state);

// What `plyrupt-calc --envelope LOAD [--k/--k1/--k2] --criterion ... --format
// csv` prints: the table as CSV.
std::string page_envelope_csv(const ResultTable& table);

// What `plyrupt-plot [--log] [--units=UNITS] --lang=LANG envelope.csv` draws
// from that CSV. The envelopes are made from the table's floats rather than
// read back from the text: the CSV's numbers read back to the very same
// floats, and reading thousands of them is the slowest part of an update.
std::string page_envelope_svg(const ResultTable& table, const PageState& state);

// The "Envelop.txt" that plyrupt writes for the state's load and strengths
// under `criterion`, CR LF line ends.
std::string page_envelope_file(const PageState& state, Criterion criterion);

// The "Answer.txt" that plyrupt writes for the state's angle and strengths
// under `criterion`, CR LF line ends.
std::string page_answer_file(const PageState& state, Criterion criterion);

// The results block plyrupt prints on the console for the state's angle
// under `criterion`, CR LF line ends.
std::string page_single_angle_results(const PageState& state, Criterion criterion);

// One line per criterion of the state: its word, then the positive and the
// negative strength ratio of the state's stress at its angle, as
// plyrupt-calc writes numbers ("tsai-wu,2.5,inf"), LF line ends.
std::string page_strength_ratios(const PageState& state);

// One line per material preset: name, kind, the five strengths as
// plyrupt-calc writes numbers, and the source, separated by tabs; LF line
// ends.
std::string page_materials();

}  // namespace plyrupt
