/*
 * Builds the expected console and file texts as lists of lines, so that larger texts are made by
 * adding blocks with operator+ and turned into bytes by joined(). The functions hold no state and
 * do no number formatting of their own except in about(): numeric fields arrive as finished text
 * and are placed between fixed words. Spelling, indentation and the blank lines at either end of a
 * block are all part of the expected output, so tidying a literal changes what the tests demand of
 * the program.
 */
#include "expected_text.h"

#include <cstdio>
#include <stdexcept>

namespace plyrupt::test {

// Taking first by value leaves the caller's list untouched and lets a chain such as a + b + c pass
// its growing temporary along. Lines is only another name for a standard vector, so
// argument-dependent lookup does not search this namespace; code elsewhere must bring the operator
// into scope.
Lines operator+(Lines first, const Lines& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

std::string joined(const Lines& lines) {
  std::string bytes;
  for (const std::string& line : lines) {
    bytes += line;
    bytes += "\r\n";
  }
  return bytes;
}

// about(40.0) gives "{~40~0.0001}". Seventeen significant digits are enough to read back the same
// double, so the marker loses nothing of the value or tolerance. The result is not itself 12
// characters wide, so a line holding it cannot be compared as plain text.
std::string about(double value, double tolerance) {
  char text[96];
  std::snprintf(text, sizeof text, "{~%.17g~%.17g}", value, tolerance);
  return text;
}

// One line of a block per source line, in the order the program shows them.
// clang-format off
Lines banner() {
  return {"            ***  PROGRAMA PLYRUPT  ***",
          "            EQUIPO DE DESARROLLO DE PLYRUPT",
          "            DEPARTAMENTO DE MECANICA DE MATERIALES COMPUESTOS",
          "            ESCUELA DE INGENIERIA",
          "",
          " PREDICE EL FALLO DE UN LAMINADO UNIDIRECCIONAL.",
          " CON EL PROGRAMA SE PUEDEN REALIZAR DOS TIPOS DE ANALISIS:",
          "",
          "   - DETERMINAR LAS RESISTENCIA UNIAXIAL Y A CORTANTE DE UN",
          "     LAMINADO UNIDIRECCIONAL CON UN ANGULO ESPECIFICO (THETA)",
          "     DE LAS FIBRAS, O",
          "",
          "   - CREAR UN ARCHIVO DE DATOS QUE CONTENGA LAS RESISTENCIAS",
          "     PARA TODOS LOS POSIBLES ANGULOS DE ORIENTACION DE FIBRAS ENTRE",
          "         (-90 GRADOS) < THETA < (+90 GRADOS)",
          "     ESTE ARCHIVO DE DATOS PUEDE SER, POSTERIORMENTE, USADO PARA",
          "     DIBUJAR UNA ENVOLVENTE DE FALLO PARA EL ESTADO TENSIONAL QUE",
          "     SE ESPECIFIQUE",
          "",
          " LAS PREDICCIONES PARA CUALQUIER TIPO DE ANALISIS PUEDEN BASARSE",
          " EN UNO DE LOS SIGUIENTES CRITERIOS DE FALLO: MAXIMA TENSION",
          " MAXIMA DEFORMACION Y LOS PROPUESTOS POR TSAI-HILL Y TSAI-WU",
          ""};
}

Lines closing_pause() { return {" PULSE ENTER PARA CONTINUAR"}; }

Lines source_question() { return {" LAS RESISTENCIAS SE LEERAN DE UN ARCHIVO (S/N)?", ""}; }

Lines answer_error() {
  return {"",
          "",
          "   ***ERROR!***",
          "",
          "  POR FAVOR, INTRODUZCA UNA DE LAS DOS SIGUIENTES RESPUESTAS:",
          "     \"S\" O \"S\" (LO CUAL SIGNIFICA \"SI\"), O",
          "     \"N\" O \"n\" (LO CUAL SIGNIFICA \"NO\")",
          ""};
}

Lines missing_file() {
  return {"",
          "",
          "           ***LO SIENTO!!***",
          "",
          "   NO EXISTE UN ARCHIVO QUE CONTENGA LAS RESISTENCIAS AL FALLO",
          "   DEBE INTRODUCIR ESTAS PROPIEDADES A TRAVES DEL TECLADO",
          "   (SE CREARA UN ARCHIVO PARA SU USO POSTERIOR)",
          ""};
}

Lines sig11_prompt() {
  return {"", "  INTRODUZCA LOS VALORES DE LAS RESISTENCIAS", "", "  SIG11(+) Y SIG11(-)", ""};
}

Lines sig22_prompt() {
  return {"", "  INTRODUZCA LOS VALORES DE LAS RESISTENCIAS", "", "  SIG22(+) Y SIG22(-)", ""};
}

Lines tau12_prompt() {
  return {"", "   INTRODUZCA EL VALOR DE LA RESISTENCIA AL CORTE", "", "   TAU12", ""};
}

Lines value_error() {
  return {"",
          "",
          "    ****ERROR!****",
          "",
          "  EL VALOR DE LAS RESISTENCIAS DE FALLO DEBEN SER",
          "  UN VALOR NUMERICO MAYOR QUE CERO",
          ""};
}

Lines entry_error() {
  return {"",
          "",
          "   ***ERROR!***",
          "  LOS VALORS DE TODAS LAS RESISTENCIAS DEBEN SER",
          "  MAYORES QUE CERO",
          ""};
}

// The array order fixes the layout: tension and compression of SIG11 in 0 and 1, of SIG22 in 2 and
// 3, and TAU12 in 4. The block has no blank line at its end because confirmation() opens with one.
Lines strengths_display(const StrengthFields& f) {
  return {"",
          "  LAS RESISTENCIAS DE ROTURA SON:",
          "",
          "     SIG11(+) = " + f[0] + "  SIG11(-) = " + f[1],
          "     SIG22(+) = " + f[2] + "  SIG22(-) = " + f[3],
          "        TAU12 = " + f[4]};
}

Lines confirmation() { return {"", "   ES CORRECTO (S/N)?", ""}; }

// The line for choice 2 ends in a blank after "CREAR". It belongs to the expected text, so an
// editor that strips trailing blanks from strings would break the match.
Lines analysis_menu() {
  return {"",
          " SELECCIONE EL TIPO DE ANALISIS:",
          "",
          "   1 = ANALISIS DE FALLO PARA UN ANGULO DE FIBRAS DADO",
          "   2 = GENERAR UN ARCHIVO DE DATOS PARA PODER CREAR ",
          "       UNA ENVOLVENTE DE FALLO",
          "",
          ""};
}

Lines analysis_error() {
  return {"",
          "",
          "   ***ERROR***",
          "",
          "    DEBE INDICAR EL TIPO DE ANALISIS QUE DESEA REALIZAR",
          "    INTRODUCIENDO LOS NUMEROS 1 O 2",
          ""};
}

Lines angle_prompt() { return {"", " INTRODUZCA EL ANGULO DE LAS FIBRAS (EN GRADOS)", ""}; }

Lines angle_error() {
  return {"",
          "",
          "   ***ERROR***",
          "",
          "   DEBE INTRODICIRSE EL VALOR NUMERICO (EN GRADOS)",
          "   DEL ANGULO DE LAS FIBRAS",
          "",
          ""};
}

// The degrees arrive padded to F6.1. "  30.0" gives "=   30.0 GRADOS", one blank from the literal
// and two from the field.
Lines angle_echo(const std::string& degrees) {
  return {"", " ANGULO DE LAS FIBRAS = " + degrees + " GRADOS"};
}

// The 31 blanks equal the length of "   5 = TENSION PLANA GENERICA: ", which puts TAUxy directly
// under SIGyy in the line above.
Lines envelope_menu() {
  return {"",
          " SELECCIONE EL TIPO DESEADO DE ENVOLVENTE DE FALLO:",
          "",
          "   1 = TENSION UNIAXIAL: SIGxx (SIGyy = TAUxy = 0)",
          "   2 = TENSION UNIAXIAL: SIGyy (SIGxx = TAUxy = 0)",
          "   3 = TENSION DE CORTE: TAUxy (SIGxx = SIGyy = 0)",
          "   4 = TENSION BIAXIAL: SIGyy = (k)*SIGxx (TAUxy = 0)",
          "   5 = TENSION PLANA GENERICA: SIGyy = (k1)*SIGxx",
          std::string(31, ' ') + "TAUxy = (k2)*SIGxx",
          "",
          ""};
}

Lines envelope_error() {
  return {"",
          "",
          "    ****ERROR!****",
          "",
          "  DEBE INDICAR EL TIPO DE ENVOLVENTE DE FALLO QUE DESEA",
          "  INTRODUCIENDO UNO DE LOS SIGUIENTES NUMEROS: 1, 2, 3, 4, O 5",
          "",
          ""};
}

// The three ratio prompts open with their text rather than a blank line, unlike the strength and
// angle prompts.
Lines k_prompt() {
  return {" INTRODUZCA LA RAZON ENTRE TENSIONES NORMALES: k = SIGyy/SIGxx", ""};
}

// Differs from k_prompt() in its first word as well as in the ratio's name, so one cannot be
// derived from the other by swapping k for k1.
Lines k1_prompt() {
  return {" INTODUZCA LA RAZON ENTRE TENSIONES NORMALES: k1 = SIGyy/SIGxx", ""};
}

Lines k2_prompt() {
  return {"  INTRODUZCA LA RAZON PARA DEFINIR LA TENSION DE CORTE: k2 = TAUxy/SIGxx", ""};
}

// Ends in one blank line, where envelope_error() and criterion_error() end in two. The counts
// differ from block to block and have to be kept one by one.
Lines ratio_error() {
  return {"",
          "",
          "    ****ERROR!****",
          "",
          "  DEBE INTRODUCIRSE EL VALOR NUMERICO DE LA RAZON",
          "  ENTRE TENSIONES NORMALES",
          ""};
}

Lines shear_ratio_error() {
  return {"",
          "",
          "    ****ERROR!****",
          "",
          "  DEBE INTRODUCIRSE EL VALOR NUMERICO DE LA RAZON ENTRE",
          "  LAS TENSIONES DE CORTE Y LA NORMAL",
          ""};
}

Lines criterion_menu() {
  return {"",
          " SELECCIONE EL CRITERIO DE FALLO A UTILIZAR:",
          "",
          "   1 = TENSION MAXIMA",
          "   2 = TSAI-HILL",
          "   3 = TSAI-WU",
          "",
          ""};
}

Lines criterion_error() {
  return {"",
          "",
          "    ****ERROR!****",
          "",
          "  DEBE DEFINIR EL TIPO DE FALLO A CONSIDERAR",
          "  INTRODUCIENDO UNO DE LOS SIGUIENTES NUMEROS: 1, 2, O 3",
          "",
          ""};
}

// The literal supplies one blank before the degrees, so a padded "  30.0" shows as "PARA
// 30.0-GRADOS".
Lines report_title(const std::string& degrees) {
  return {"       **** SALIDA DEL PROGRAMA PLYRUPT ****",
          "",
          " * RESISTENCIAS AL FALLO OBTENIDAS PARA " + degrees + "-GRADOS",
          "   DEL LAMINADO QUE APARECE MAS ABAJO. EL CRITERIO DE FALLO UTILIZADO ES:"};
}

// Each criterion gives three lines, the last two blank, which set the name apart from the
// strengths that follow in the report.
Lines report_criterion(int criterion_number) {
  switch (criterion_number) {
    case 1:
      return {"   CRITERIO DE TENSIONES MAXIMAS", "", ""};
    case 2:
      return {"   CRITERIO DE FALLO DE TSAI-HILL", "", ""};
    case 3:
      return {"   CRITERIO DE FALLO DE TSAI-WU", "", ""};
  }
  // A number outside 1 to 3 stops the test here instead of yielding an empty block that would
  // shift every later line.
  throw std::invalid_argument("criterion number");
}

// The same three value lines as in strengths_display(), but under another heading and without the
// opening blank line. A change to the field layout has to be made in both.
Lines report_strengths(const StrengthFields& f) {
  return {" * LAS RESISTENCIAS DEL MATERIAL UTILIZADAS FUERON:",
          "",
          "     SIG11(+) = " + f[0] + "  SIG11(-) = " + f[1],
          "     SIG22(+) = " + f[2] + "  SIG22(-) = " + f[3],
          "        TAU12 = " + f[4]};
}

// No blank stands between "DE" and the degrees: the gap comes from the padding of the F6.1 text,
// so "  30.0" gives "DE  30.0 GRADOS". Passing an unpadded "30.0" would give "DE30.0".
Lines results_block(const std::string& degrees, const ResultFields& r) {
  return {"",
          "",
          " * LAS RESISTENCIAS QUE EL CRITERIO PREDICE PARA UN",
          "   LAMINADO CON UN ANGULO DE LAS FIBRAS DE" + degrees + " GRADOS SON:",
          "",
          "     SIGxx(+) = " + r[0] + "  SIGxx(-) = " + r[1],
          "     SIGyy(+) = " + r[2] + "  SIGyy(-) = " + r[3],
          "     TAUxy(+) = " + r[4] + "  TAUxy(-) = " + r[5],
          "",
          ""};
}

Lines report_saved() {
  return {"",
          "",
          " LOS RESULTADOS DE ESTE ANALISIS (TAL COMO SE IMPRIMIERON ANTERIORMENTE)",
          " HAN SIDO SALVADOS EN EL ARCHIVO \"Answer.txt\"",
          "",
          ""};
}

// The blocks add up to 4 + 3 + 5 + 10 = 22 lines. The same degrees text goes into the title and
// the results, so both must agree in the file.
Lines answer_file(const std::string& degrees, int criterion_number,
                  const StrengthFields& strengths, const ResultFields& results) {
  return report_title(degrees) + report_criterion(criterion_number) +
         report_strengths(strengths) + results_block(degrees, results);
}

// Shares results_block() with the file, so console and "Answer.txt" are held to the same ten
// lines; report_saved() adds six, 16 in all.
Lines single_angle_console(const std::string& degrees, const ResultFields& results) {
  return results_block(degrees, results) + report_saved();
}

// The first line says PROGRAM where banner() says PROGRAMA, so the two titles are separate texts
// and must not be merged.
Lines envelope_title() {
  return {"            ***  PROGRAM PLYRUPT  ***",
          "",
          " LOS DATOS QUE APARECEN MAS ABAJO PUEDEN UTILIZARSE PARA GENERAR UN FALLO"};
}

// Gives a single string, which the envelope check places between envelope_title() and
// envelope_criterion(). The ratios are inserted with nothing after them: k " 0.500" for type 4
// reads "SIGyy =  0.500SIGxx (TAUxy = 0)". Types 1 to 3 ignore both ratios and type 4 ignores k2;
// a type outside 1 to 5 throws.
std::string envelope_header(int envelope_type, const std::string& k, const std::string& k2) {
  switch (envelope_type) {
    case 1:
      return " ENVOLVENTE PARA LA TENSION UNIAXIAL SIGxx (SIGyy = TAUxy = 0)";
    case 2:
      return " ENVOLVENTE PARA LA TENSION UNIAXIAL SIGyy (SIGxx = TAUxy = 0)";
    case 3:
      return " ENVOLVENTE PARA LA TENSION DE CORTANTE TAUxy (SIGxx = SIGyy = 0)";
    case 4:
      return " ENVOLVENTE PARA LA TENSION SIGyy = " + k + "SIGxx (TAUxy = 0)";
    case 5:
      return " ENVOLVENTE PARA SIGyy = " + k + "SIGxx, TAUxy = " + k2 + "SIGxx";
  }
  throw std::invalid_argument("envelope type");
}

// Two lines with the blank first, the reverse of report_criterion(), whose blanks follow the name.
Lines envelope_criterion(int criterion_number) {
  switch (criterion_number) {
    case 1:
      return {"", " EL CRITERIO DE FALLO DE TENSION MAXIMA HA SIDO UTILIZADO"};
    case 2:
      return {"", " EL CRITERIO DE FALLO DE TSAI-HILL HA SIDO UTILIZADO"};
    case 3:
      return {"", " EL CRITERIO DE FALLO DE TSAI-WU HA SIDO UTILIZADO"};
  }
  throw std::invalid_argument("criterion number");
}

// Types 4 and 5 share the SIGxx headings with type 1 because their other stresses are given as
// ratios to SIGxx. Unlike envelope_header(), an unknown type does not throw but gets these
// headings too.
Lines envelope_columns(int envelope_type) {
  switch (envelope_type) {
    case 2:
      return {"", "", "  FIBRA     TRACCION        COMPRESION", "  ANGULO     SIGyy            SIGyy"};
    case 3:
      return {"", "", "  FIBRA     POSITIVO         NEGATIVO", "  ANGULO     TAUxy            TAUxy"};
    default:
      return {"", "", "  FIBRA     TRACCION        COMPRESION", "  ANGULO     SIGxx            SIGxx"};
  }
}

// The file name stands without quotation marks here, while report_saved() puts them around its
// own.
Lines envelope_saved() {
  return {"",
          "",
          "  LOS DATOS PARA PODER GENERAR UNA ENVOLVENTE DE FALLO",
          "  HAN SIDO GUARDADOS EN EL ARCHIVO Envelop.txt",
          "",
          ""};
}

// clang-format on

}  // namespace plyrupt::test
