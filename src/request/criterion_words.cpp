/*
 * Turns criterion words into criteria and back, taking the choices listed in a refusal from the
 * same table of names as the full set. A list is read from left to right and keeps its order. The
 * first word that is refused ends the reading, and the criteria gathered so far are dropped.
 */
#include "request/criterion_words.h"

#include <algorithm>

#include "formats/criterion_names.h"
#include "request/word_list.h"

namespace plyrupt {
namespace {

std::string known_words() {
  return comma_list(all_criterion_names(), [](const CriterionNames& entry) { return entry.word; });
}

}  // namespace

std::vector<Criterion> all_criteria() {
  std::vector<Criterion> criteria;
  for (const CriterionNames& entry : all_criterion_names()) criteria.push_back(entry.criterion);
  return criteria;
}

Result<Criterion> criterion_from_text(std::string_view word) {
  if (const std::optional<Criterion> criterion = criterion_from_word(word)) return *criterion;
  return Refusal{"unknown criterion '" + std::string(word) + "' (" + known_words() + ")",
                 "unknown-word"};
}

Result<std::vector<Criterion>> criteria_from_text(std::string_view text) {
  if (text == kAllCriteriaWord) return all_criteria();
  std::vector<Criterion> criteria;
  std::size_t at = 0;
  for (;;) {
    // The last word has no comma after it, so the end of the text stands in: in
    // "tsai-wu,max-stress" the first word ends at 7, the second starts at 8 and ends at 18, the
    // size.
    const std::size_t comma = std::min(text.find(',', at), text.size());
    const std::string_view word = text.substr(at, comma - at);
    const std::optional<Criterion> criterion = criterion_from_word(word);
    // The whole text was compared with this word above, so here it has a comma beside it.
    if (!criterion && word == kAllCriteriaWord) {
      return Refusal{"all stands alone, not in a list", "not-allowed"};
    }
    if (!criterion) {
      return Refusal{"unknown criterion '" + std::string(word) + "' (" + known_words() + ", " +
                         std::string(kAllCriteriaWord) + ")",
                     text.empty() ? "missing" : "unknown-word"};
    }
    if (std::find(criteria.begin(), criteria.end(), *criterion) != criteria.end()) {
      return Refusal{std::string(word) + " given twice", "conflict"};
    }
    criteria.push_back(*criterion);
    if (comma == text.size()) return criteria;
    at = comma + 1;
  }
}

std::string criteria_text(std::span<const Criterion> criteria) {
  std::string text;
  for (const Criterion criterion : criteria) {
    if (!text.empty()) text += ',';
    text += criterion_word(criterion);
  }
  return text;
}

}  // namespace plyrupt
