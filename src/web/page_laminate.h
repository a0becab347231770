// What the page's laminate view shows and offers for download, worked out
// from its state by the same code as the programs: the ply table, the
// first-ply and last-ply failures, the through-thickness figure and the
// failure envelope of plyrupt-plot, and the downloads byte for byte those of
// plyrupt-calc and plyrupt-plot. The page's session (page_session.h) hands
// these texts to the page's script by name:
//
//   laminate-plies       one line per ply from ply 1 (the bottom): ply,
//                        angle, z at its bottom and top, then for each
//                        criterion the least ratio of its faces, that
//                        face and its mode
//   laminate-first-ply   one line per criterion: its word, ratio, ply, face,
//                        mode
//   laminate-last-ply    once the last-ply failure is complete: one line per
//                        event (criterion, event from 1, level, ply, face,
//                        mode) and per criterion one `ultimate` line
//                        (criterion, ultimate, level)
//   laminate-figure      the envelope figure the page shows: plyrupt-plot's
//                        with the plot geometry on its root element and the
//                        load as a point and a ray (plot/svg_figure.h)
//   laminate-readout:<degrees>  the envelope's direction nearest to that
//                        angle in the plane, one line per curve: criterion,
//                        kind, direction, x, y, ratio, ply, face, mode
//   through-thickness-figure, through-thickness.svg  plyrupt-plot's figure
//                        of plyrupt-calc's --through-thickness CSV
//   laminate.json        plyrupt-calc's JSON of --load, all three criteria
//                        (and --last-ply once it is complete)
//   laminate-envelope.csv  plyrupt-calc's CSV of --laminate-envelope, all
//                        three criteria (and --last-ply once complete)
//   laminate-envelope.svg  plyrupt-plot's figure of that CSV
//   last-ply-start       starts the last-ply failure: "0/TOTAL", or
//                        "refused<TAB>reason" when the engine refuses it
//   last-ply-step        works out the next directions of the last-ply
//                        envelopes: "DONE/TOTAL"
// Fields are separated by tabs, lines end in LF, numbers are the shortest
// text of the double ("inf" where a ratio never comes; a word left empty
// where there is none).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/laminate_envelope_report.h"
#include "formats/laminate_load_report.h"
#include "plyrupt/result.h"
#include "web/laminate_page_state.h"

namespace plyrupt {

class LaminateView {
 public:
  // The view of the state: its laminate analysed, its load's response and
  // first-ply failures and its first-ply envelopes. Refused when the engine
  // cannot analyse the laminate.
  static Result<LaminateView> of(LaminatePageState state);

  // The text of that name (above); nothing for a name not listed, an angle
  // that does not read, or the last-ply texts before they are complete.
  std::optional<std::string> text(std::string_view name);

 private:
  LaminateView(LaminatePageState state, LaminateAnalysis analysis);

  [[nodiscard]] bool last_ply_complete() const;
  [[nodiscard]] std::vector<EnvelopeCurvePoints> curves() const;
  [[nodiscard]] std::string envelope_figure(bool page) const;
  [[nodiscard]] std::string through_thickness_figure() const;
  [[nodiscard]] std::string ply_lines() const;
  [[nodiscard]] std::string first_ply_lines() const;
  [[nodiscard]] std::string last_ply_lines() const;
  [[nodiscard]] std::string readout(double degrees) const;
  std::string start_last_ply();
  std::string step_last_ply();

  LaminatePageState state_;
  LaminateAnalysis analysis_;
  LaminateResponse response_;
  std::vector<CriterionFailure> failures_;
  std::vector<EnvelopeCurvePoints> first_ply_;  // one per criterion
  // The last-ply failure, once started: each criterion's failure under the
  // load and its envelope's directions so far.
  std::optional<std::vector<CriterionFailure>> last_failures_;
  std::vector<EnvelopeCurvePoints> last_ply_;
};

}  // namespace plyrupt
