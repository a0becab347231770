// The laminate view's fields read from the page's state text through the
// request vocabulary, each field that is wrong refused on its own:
//
//   view=laminate&layup=[0/45/-45/90]s&material=as4-3501-6&ply-thickness=0.1375
//   &load=1.1,0,0,0,0,0&temperature-change=-100&laminate-envelope=nx,ny
//   &axes=material&units=MPa&load-units=N/mm&lang=en
//
// The keys are plyrupt-calc's option words. `material` names a preset;
// without it `stiffness` (E1,E2,G12,NU12) and `strengths`
// (S11P,S11M,S22P,S22M,S12) give the ply's values, one place per field.
// `load` has the six resultants, one place per field. Left out,
// `temperature-change` is 0, `laminate-envelope` nx,ny, `axes` material.
// `units` is the stresses' unit, named on the through-thickness figure as
// plyrupt-plot's --units names it; `load-units` the resultants' unit, named
// so on the envelope figure (a plane of a force and a moment has two units,
// so the page takes the text as typed); either left out names none.
// In `layup` a '+' is itself, not a blank: "[+-45]" in a link typed by hand
// is the layup a user means (a blank has no place in a layup). The page
// takes a layup of at most 1000 plies (fault too-large beyond).
//
// The fields refused: layup, material, stiffness.N, strengths.N,
// ply-thickness, load.N, temperature-change, laminate-envelope, axes, lang
// (N from 1; a list of the wrong length by its key alone).
#pragma once

#include <optional>

#include "web/laminate_page_state.h"
#include "web/state_fields.h"

namespace plyrupt {

std::optional<LaminatePageState> laminate_state_of(const StateText& text, FieldReader& reader);

}  // namespace plyrupt
