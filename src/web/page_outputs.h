// What the page shows and offers for download, computed from the page's
// state by the same code as the programs: the envelope CSV of plyrupt-calc,
// the figure of plyrupt-plot drawn from that CSV, the "Envelop.txt" and
// "Answer.txt" texts of plyrupt, the single-angle results as plyrupt prints
// them, the strength ratios as plyrupt-calc gives them and the envelope's
// values at one angle as the CSV holds them. The page's session
// (page_session.h) hands these texts to the page's script.
#pragma once

#include <string>

#include "formats/result_table.h"
#include "plyrupt/criteria.h"
#include "web/page_state.h"

namespace plyrupt {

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

// The figure the page shows: that SVG with the plot geometry on its root
// element (svg_figure.h), so that the page's script maps a pointer to an
// angle and an angle to the figure's x without numbers of its own.
std::string page_figure_svg(const ResultTable& table, const PageState& state);

// Each criterion's row of the envelope nearest to `angle_degrees` (the
// first of two as near), one line per criterion in the table's order: the
// criterion's word, then the row's angle, positive and negative columns as
// the CSV writes them ("tsai-wu,30.5,<positive>,<negative>"), LF line ends.
// Empty for an angle that is not a number.
std::string page_readout(const ResultTable& table, float angle_degrees);

// The "Envelop.txt" that plyrupt writes for the state's load and strengths
// under `criterion`, CR LF line ends.
std::string page_envelope_file(const PageState& state, Criterion criterion);

// The "Answer.txt" that plyrupt writes for the state's angle and strengths
// under `criterion`, CR LF line ends.
std::string page_answer_file(const PageState& state, Criterion criterion);

// The results block plyrupt prints on the console for the state's angle
// under `criterion`, CR LF line ends.
std::string page_single_angle_results(const PageState& state, Criterion criterion);

// The same six failure magnitudes as numbers for a table in another
// language: "SIGxx+,SIGxx-,SIGyy+,SIGyy-,TAUxy+,TAUxy-" as plyrupt-calc's
// --angle CSV writes them, and a line end.
std::string page_single_angle_values(const PageState& state, Criterion criterion);

// One line per criterion of the state: its word, then the positive and the
// negative strength ratio of the state's stress at its angle, as
// plyrupt-calc writes numbers ("tsai-wu,2.5,inf"), LF line ends.
std::string page_strength_ratios(const PageState& state);

// One line per material preset: name, kind, the five strengths as
// plyrupt-calc writes numbers, and the source, separated by tabs; LF line
// ends.
std::string page_materials();

// One line per material preset as the laminate view takes it: name, kind,
// E1, E2, G12, nu12 and the five strengths as plyrupt-calc writes doubles,
// separated by tabs; LF line ends.
std::string page_ply_materials();

}  // namespace plyrupt
