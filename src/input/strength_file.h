// The dialogue's strength file "maxstrs.txt" (formats/strength_record.h):
// read at the start of a run when the user keeps the saved strengths, and
// rewritten in place with the strengths of the run.
#pragma once

#include "formats/strength_record.h"
#include "plyrupt/criteria.h"

namespace plyrupt {

// Fills the set from "maxstrs.txt" as parse_strengths reads it, with the
// same result. A missing file is created empty.
bool read_strengths_from_file(StrengthSet& strengths);

// Rewrites "maxstrs.txt" in place with the record and CR LF, cutting
// whatever followed. A failure of the system ends the run (Fatal).
void save_strengths_to_file(const StrengthSet& strengths);

}  // namespace plyrupt
