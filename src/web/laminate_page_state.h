// The state of the page's laminate view: what its ply table, its figures
// and its downloads depend on, as the request vocabulary reads it from the
// fields (web/laminate_fields.h).
#pragma once

#include <string>

#include "formats/laminate_description.h"
#include "plot/figure_words.h"
#include "plyrupt/laminate.h"

namespace plyrupt {

struct LaminatePageState {
  // The layup as typed, each ply's material by name ("custom" for typed
  // values), the laminate, and the three criteria in plyrupt-calc's order;
  // no last-ply rule (that is asked for apart, web/page_laminate.h).
  LaminateDescription description;
  LaminateLoad load;  // the six resultants and the temperature change
  EnvelopePlane plane;
  bool laminate_axes = false;  // the through-thickness figure in sx, sy, sxy
  std::string units;           // the stresses' unit, on the through-thickness figure; may be empty
  std::string load_units;      // the resultants' unit, on the envelope figure; may be empty
  FigureLanguage language = FigureLanguage::kSpanish;
};

}  // namespace plyrupt
