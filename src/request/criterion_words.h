// The criteria of a request by their words: one criterion ("tsai-wu"), or
// the list a request asks for, "all" or a comma list of words, each once,
// in the order given ("tsai-wu,max-stress"). The words themselves are the
// criteria's own (formats/criterion_names.h).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "plyrupt/criteria.h"
#include "plyrupt/result.h"

namespace plyrupt {

// The word for every criterion, in menu order.
inline constexpr std::string_view kAllCriteriaWord = "all";

// The criterion of that exact word; otherwise "unknown criterion 'x'
// (max-stress, tsai-hill, tsai-wu)".
Result<Criterion> criterion_from_text(std::string_view word);

// "all" or a comma list. Refused: an unknown word, "all" inside a list, a
// criterion given twice (it would give the same results twice over).
Result<std::vector<Criterion>> criteria_from_text(std::string_view text);

// The words of the list, comma-separated; "all" is never written.
std::string criteria_text(std::span<const Criterion> criteria);

// Every criterion, in menu order.
std::vector<Criterion> all_criteria();

}  // namespace plyrupt
