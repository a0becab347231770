#include "plot/laminate_figure_words.h"

namespace plyrupt {
namespace {

constexpr LaminateFigureWords kSpanish = {
    "ENVOLVENTE DE FALLO DEL LAMINADO",
    "PLANO ",
    "PRIMERA LAMINA",
    "ULTIMA LAMINA",
    " (CONTINUA)",
    " (DISCONTINUA)",
    "TENSIONES A TRAVES DEL ESPESOR",
    "EJES DEL MATERIAL: SIG11, SIG22, TAU12",
    "EJES DEL LAMINADO: SIGxx, SIGyy, TAUxy",
    "TENSION",
    "LAMINA ",
    " GRADOS",
};

constexpr LaminateFigureWords kEnglish = {
    "LAMINATE FAILURE ENVELOPE",
    "PLANE ",
    "FIRST PLY",
    "LAST PLY",
    " (SOLID)",
    " (DASHED)",
    "STRESSES THROUGH THE THICKNESS",
    "MATERIAL AXES: SIG11, SIG22, TAU12",
    "LAMINATE AXES: SIGxx, SIGyy, TAUxy",
    "STRESS",
    "PLY ",
    " DEGREES",
};

}  // namespace

const LaminateFigureWords& laminate_figure_words(FigureLanguage language) {
  return language == FigureLanguage::kEnglish ? kEnglish : kSpanish;
}

}  // namespace plyrupt
