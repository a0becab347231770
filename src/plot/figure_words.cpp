#include "plot/figure_words.h"

namespace plyrupt {
namespace {

constexpr FigureWords kSpanish = {
    "ENVOLVENTES DE FALLO",
    "CRITERIO DE FALLO DE ",
    "",
    "CRITERIOS DE FALLO: ",
    "TENSION DE FALLO",
    "ESCALA LOGARITMICA",
    "ANGULO DE LAS FIBRAS (GRADOS)",
    "POSITIVO",
    "NEGATIVO",
};

constexpr FigureWords kEnglish = {
    "FAILURE ENVELOPES",
    "",
    " FAILURE CRITERION",
    "FAILURE CRITERIA: ",
    "FAILURE STRESS",
    "LOGARITHMIC SCALE",
    "FIBRE ANGLE (DEGREES)",
    "POSITIVE",
    "NEGATIVE",
};

struct Translation {
  std::string_view spanish;
  std::string_view english;
};

// Openings of the envelope headers, longest first where one opens another,
// then the criterion and column names whole.
constexpr Translation kTranslations[] = {
    {"ENVOLVENTE PARA LA TENSION UNIAXIAL ", "ENVELOPE FOR UNIAXIAL STRESS "},
    {"ENVOLVENTE PARA LA TENSION DE CORTANTE ", "ENVELOPE FOR SHEAR STRESS "},
    {"ENVOLVENTE PARA LA TENSION ", "ENVELOPE FOR STRESS "},
    {"ENVOLVENTE PARA ", "ENVELOPE FOR "},
    {"TENSION MAXIMA", "MAXIMUM STRESS"},
    {"TRACCION", "TENSION"},
    {"COMPRESION", "COMPRESSION"},
    {"POSITIVO", "POSITIVE"},
    {"NEGATIVO", "NEGATIVE"},
};

}  // namespace

std::optional<FigureLanguage> figure_language_from_word(std::string_view word) {
  if (word == "es") return FigureLanguage::kSpanish;
  if (word == "en") return FigureLanguage::kEnglish;
  return std::nullopt;
}

const FigureWords& figure_words(FigureLanguage language) {
  return language == FigureLanguage::kEnglish ? kEnglish : kSpanish;
}

std::string figure_text(FigureLanguage language, std::string_view spanish) {
  if (language == FigureLanguage::kSpanish) return std::string(spanish);
  for (const Translation& translation : kTranslations) {
    if (spanish.starts_with(translation.spanish)) {
      return std::string(translation.english) +
             std::string(spanish.substr(translation.spanish.size()));
    }
  }
  return std::string(spanish);
}

}  // namespace plyrupt
