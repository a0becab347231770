// The three criteria as the program names them: the word of the menus and
// of plyrupt-plot's legend, the line of the single-angle report and the line
// of the envelope file. Every writer and reader of those texts takes them
// from here.
#pragma once

#include <span>
#include <string_view>

#include "plyrupt/criteria.h"
#include "textio/layout.h"

namespace plyrupt {

struct CriterionNames {
  Criterion criterion;
  std::string_view name;  // "TENSION MAXIMA", "TSAI-HILL" or "TSAI-WU"
  Layout report_line;     // "Answer.txt": the criterion's name, then two empty lines
  Layout envelope_line;   // "Envelop.txt": an empty line, then the line naming it
};

// In the order of the criterion menu.
std::span<const CriterionNames> all_criterion_names();

const CriterionNames& criterion_names(Criterion criterion);

}  // namespace plyrupt
