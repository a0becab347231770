// The three criteria as the program names them: one row per criterion with
// every text and word of it, so adding a criterion to the library adds one
// row here and nothing elsewhere. The rows give the dialogue's menu line,
// the name in plyrupt-plot's legend, the line of the single-angle report,
// the line of the envelope file, and the word of plyrupt-calc's command line
// and of the envelope CSV. Every writer and reader of those texts takes them
// from here.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "plyrupt/criteria.h"
#include "textio/layout/layout.h"

namespace plyrupt {

struct CriterionNames {
  Criterion criterion;
  std::string_view word;  // command line and CSV: "max-stress", "tsai-hill" or "tsai-wu"
  std::string_view name;  // "TENSION MAXIMA", "TSAI-HILL" or "TSAI-WU"
  Layout menu_line;       // the criterion menu's line: "   1 = TENSION MAXIMA"
  Layout report_line;     // "Answer.txt": the criterion's name, then two empty lines
  Layout envelope_line;   // "Envelop.txt": an empty line, then the line naming it
};

// In the order of the criterion menu, numbered from 1 as Criterion is.
std::span<const CriterionNames> all_criterion_names();

const CriterionNames& criterion_names(Criterion criterion);

// The criterion whose menu number is `number`, or nothing.
std::optional<Criterion> criterion_numbered(int number);

std::string_view criterion_word(Criterion criterion);
// The criterion of that exact word, or nothing.
std::optional<Criterion> criterion_from_word(std::string_view word);

}  // namespace plyrupt
