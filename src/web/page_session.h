// The page's engine between two calls of its script: the last good state
// the page handed over, its envelope, and every text the page shows or
// offers for download, asked for by name. The module's exports
// (exports.cpp) are this session's functions over linear memory.
//
// The names of the texts:
//   version                 the programs' version
//   materials               page_materials()
//   figure                  the figure the page shows (page_figure_svg)
//   envelope.csv            the envelope CSV, made once per state
//   envelope.svg            plyrupt-plot's figure of that CSV
//   Envelop-<criterion>.txt plyrupt's envelope file under that criterion
//   Answer-<criterion>.txt  plyrupt's answer file under that criterion
//   single-angle:<criterion> plyrupt's single-angle results block
//   single-angle-values:<criterion> its six magnitudes as numbers
//   ratios                  the strength ratios of the state's stress
//   readout:<angle>         the envelope at that fibre angle (page_readout)
//   ply-materials           page_ply_materials()
// where <criterion> is a criterion's word ("tsai-wu") and <angle> a number
// of degrees as plyrupt reads one ("30", "-12.5"). A laminate state (the
// laminate view's) has the texts of web/page_laminate.h instead of those
// of a state above.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/result_table.h"
#include "web/page_laminate.h"
#include "web/page_state.h"

namespace plyrupt {

class PageSession {
 public:
  // Reads the state text (page_state.h). A good state, of either view,
  // replaces the state held and drops the texts made for the one before
  // (with a laminate state's last-ply failure); otherwise the state held
  // stays and each wrong field's refusal comes back. A laminate the engine
  // cannot analyse is refused as its layup.
  std::vector<FieldRefusal> set_state(std::string_view text);

  // The text of that name; nothing for a name not listed above, a word or
  // angle that does not read, or a text of the state before a good state
  // was set.
  std::optional<std::string> text(std::string_view name);

 private:
  std::optional<PageState> state_;
  ResultTable table_;                     // of state_
  std::optional<std::string> csv_;        // of table_, made when first asked for
  std::optional<LaminateView> laminate_;  // instead of state_, for the laminate view
};

}  // namespace plyrupt
