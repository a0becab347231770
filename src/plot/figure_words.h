// The words of the envelope figure in each of its languages: Spanish, the
// program's own and the default, or English. The envelope files and the
// envelope CSV give their titles, criteria and column names in Spanish;
// figure_text() turns those into the figure's language.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plyrupt {

enum class FigureLanguage { kSpanish, kEnglish };

// "es" or "en", as --lang takes them.
std::optional<FigureLanguage> figure_language_from_word(std::string_view word);

struct FigureWords {
  std::string_view several_envelopes;  // the title when the envelopes differ
  std::string_view criterion_before;   // before and after the one criterion's name
  std::string_view criterion_after;
  std::string_view several_criteria;   // before the names, separated by ", "
  std::string_view failure_stress;     // the stress axis
  std::string_view logarithmic_scale;  // a note to the stress axis
  std::string_view fibre_angle;        // the angle axis
  std::string_view positive;           // the log figure's branch key, when
  std::string_view negative;           // the files name their columns differently
};

const FigureWords& figure_words(FigureLanguage language);

// A text an envelope gives (its title, criterion or column name) in the
// figure's language: unchanged in Spanish; in English, its known Spanish
// opening replaced by the English one and the rest (stress names, ratios)
// kept.
std::string figure_text(FigureLanguage language, std::string_view spanish);

}  // namespace plyrupt
