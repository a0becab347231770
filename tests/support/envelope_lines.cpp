#include "envelope_lines.h"

#include <cmath>
#include <cstdio>

namespace plyrupt::test {

std::vector<std::string> sigxx_envelope_lines() {
  std::vector<std::string> lines = {
      "            ***  PROGRAM PLYRUPT  ***",
      "",
      " LOS DATOS QUE APARECEN MAS ABAJO PUEDEN UTILIZARSE PARA GENERAR UN FALLO",
      " ENVOLVENTE PARA LA TENSION UNIAXIAL SIGxx (SIGyy = TAUxy = 0)",
      "",
      " EL CRITERIO DE FALLO DE TENSION MAXIMA HA SIDO UTILIZADO",
      "",
      "",
      "  FIBRA     TRACCION        COMPRESION",
      "  ANGULO     SIGxx            SIGxx",
  };
  for (int i = 0; i < 361; ++i) {
    char angle[16];
    std::snprintf(angle, sizeof angle, "%5.1f", 90.0 - 0.5 * i);
    lines.push_back(data_line(angle, "0.100000E+03", "-.100000E+03"));
  }
  // At 90 degrees the load is all across the fibres: SIG22(+) = 40 and
  // SIG22(-) = 246 govern.
  lines[data_line_at(90.0f) - 1] = data_line(" 90.0", "0.400000E+02", "-.246000E+03");
  // At 30 degrees the shear 0.433 governs both ways: 68 / 0.4330127 = 157.039.
  lines[data_line_at(30.0f) - 1] = data_line(" 30.0", "0.157039E+03", "-.157039E+03");
  // Along the fibres the fibre strengths govern.
  lines[data_line_at(0.0f) - 1] = data_line("  0.0", "0.150000E+04", "-.120000E+04");
  // At -45 degrees SIG22 = 0.5 governs tension (80), the shear compression (136).
  lines[data_line_at(-45.0f) - 1] = data_line("-45.0", "0.800000E+02", "-.136000E+03");
  lines[data_line_at(-90.0f) - 1] = data_line("-90.0", "0.400000E+02", "-.246000E+03");
  return lines;
}

int data_line_at(float angle) { return 11 + static_cast<int>(std::lround((90.0f - angle) * 2.0f)); }

std::string data_line(const std::string& angle, const std::string& positive,
                      const std::string& negative) {
  return " " + angle + "  " + positive + "     " + negative;
}

std::string crlf_text(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

}  // namespace plyrupt::test
