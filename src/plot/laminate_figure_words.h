// The words of plyrupt-plot's two laminate figures, in Spanish (the
// program's own, the default) and English: the failure envelope in the
// plane of two load components and the stresses through the thickness.
#pragma once

#include <string_view>

#include "plot/figure_words.h"

namespace plyrupt {

struct LaminateFigureWords {
  std::string_view envelope_title;  // "ENVOLVENTE DE FALLO DEL LAMINADO"
  std::string_view plane;           // before "nx-ny"
  std::string_view first_ply;       // the first-ply curves, in the subtitle and the legend
  std::string_view last_ply;
  std::string_view solid;  // how each is drawn, after its name in the subtitle
  std::string_view dashed;
  std::string_view thickness_title;  // "TENSIONES A TRAVES DEL ESPESOR"
  std::string_view material_axes;    // the subtitle, with the components' names
  std::string_view laminate_axes;
  std::string_view stress;         // the stress axis
  std::string_view ply;            // before a ply's angle beside the plot: "LAMINA 1: 45"
  std::string_view degrees_after;  // after the angle
};

const LaminateFigureWords& laminate_figure_words(FigureLanguage language);

}  // namespace plyrupt
