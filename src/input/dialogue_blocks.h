// The message blocks of the strength and analysis dialogue, each one layout.
// Texts stand exactly as the user sees them, leading and trailing blanks
// included; an empty line is a place where nothing stands between two
// slashes.
#pragma once

#include "textio/layout/layout.h"

namespace plyrupt::blocks {

// With no slash in front, the question starts on the line the output has reached. The slash behind
// it ends that line, and the end of the layout ends one more, so an empty line follows.
constexpr LayoutItem kSourceQuestion[] = {text(" LAS RESISTENCIAS SE LEERAN DE UN ARCHIVO (S/N)?"),
                                          kSlash};

// Seven slashes make eight lines: two empty, the heading, one empty, three of text and one empty.
// The escaped quotes reach the user as plain ones.
constexpr LayoutItem kAnswerError[] = {
    kSlash,
    kSlash,
    text("   ***ERROR!***"),
    kSlash,
    kSlash,
    text("  POR FAVOR, INTRODUZCA UNA DE LAS DOS SIGUIENTES RESPUESTAS:"),
    kSlash,
    text("     \"S\" O \"S\" (LO CUAL SIGNIFICA \"SI\"), O"),
    kSlash,
    text("     \"N\" O \"n\" (LO CUAL SIGNIFICA \"NO\")"),
    kSlash};

// Promises the user two things the dialogue has to keep: the strengths are asked for at the
// keyboard next, and a file is made of them for later runs (save_strengths_to_file).
constexpr LayoutItem kMissingFile[] = {
    kSlash,
    kSlash,
    text("           ***LO SIENTO!!***"),
    kSlash,
    kSlash,
    text("   NO EXISTE UN ARCHIVO QUE CONTENGA LAS RESISTENCIAS AL FALLO"),
    kSlash,
    text("   DEBE INTRODUCIR ESTAS PROPIEDADES A TRAVES DEL TECLADO"),
    kSlash,
    text("   (SE CREARA UN ARCHIVO PARA SU USO POSTERIOR)"),
    kSlash};

// Asks for two values in one go, (+) before (-), so whatever reads the answer must take them in
// that order.
constexpr LayoutItem kSig11Prompt[] = {kSlash,
                                       text("  INTRODUZCA LOS VALORES DE LAS RESISTENCIAS"),
                                       kSlash,
                                       kSlash,
                                       text("  SIG11(+) Y SIG11(-)"),
                                       kSlash};

// Same lines and order of values as kSig11Prompt; a change to one layout belongs in both.
constexpr LayoutItem kSig22Prompt[] = {kSlash,
                                       text("  INTRODUZCA LOS VALORES DE LAS RESISTENCIAS"),
                                       kSlash,
                                       kSlash,
                                       text("  SIG22(+) Y SIG22(-)"),
                                       kSlash};

// Asks for a single value, as shear has one strength whatever its sign.
constexpr LayoutItem kTau12Prompt[] = {
    kSlash,           text("   INTRODUZCA EL VALOR DE LA RESISTENCIA AL CORTE"),
    kSlash,           kSlash,
    text("   TAU12"), kSlash};

// The limit stated is strict: zero is refused as well as negative numbers and text that is no
// number.
constexpr LayoutItem kValueError[] = {kSlash,
                                      kSlash,
                                      text("    ****ERROR!****"),
                                      kSlash,
                                      kSlash,
                                      text("  EL VALOR DE LAS RESISTENCIAS DE FALLO DEBEN SER"),
                                      kSlash,
                                      text("  UN VALOR NUMERICO MAYOR QUE CERO"),
                                      kSlash};

// Speaks of all the strengths together, where kValueError answers for the values just typed. A
// single slash after the heading leaves no empty line there.
constexpr LayoutItem kEntryError[] = {kSlash,
                                      kSlash,
                                      text("   ***ERROR!***"),
                                      kSlash,
                                      text("  LOS VALORS DE TODAS LAS RESISTENCIAS DEBEN SER"),
                                      kSlash,
                                      text("  MAYORES QUE CERO"),
                                      kSlash};

// Heads the five strengths (write_strength_lines). No empty line after
// them: the confirmation question follows.
constexpr LayoutItem kStrengthsDisplay[] = {kSlash, text("  LAS RESISTENCIAS DE ROTURA SON:"),
                                            kSlash};

// Follows both kStrengthsDisplay's values and kAngleEcho, neither of which leaves an empty line
// behind; the leading slash here sets the question apart.
constexpr LayoutItem kConfirmation[] = {kSlash, text("   ES CORRECTO (S/N)?"), kSlash};

// Choice 1 leads to a SingleAngleRequest, choice 2 to an EnvelopeRequest. The second choice runs
// over two lines, and the two closing slashes leave two empty lines, as kMenuEnd does for the
// other menus.
constexpr LayoutItem kAnalysisMenu[] = {
    kSlash,
    text(" SELECCIONE EL TIPO DE ANALISIS:"),
    kSlash,
    kSlash,
    text("   1 = ANALISIS DE FALLO PARA UN ANGULO DE FIBRAS DADO"),
    kSlash,
    text("   2 = GENERAR UN ARCHIVO DE DATOS PARA PODER CREAR "),
    kSlash,
    text("       UNA ENVOLVENTE DE FALLO"),
    kSlash,
    kSlash};

// Names the valid numbers in its text, so it has to change together with kAnalysisMenu.
constexpr LayoutItem kAnalysisError[] = {
    kSlash,
    kSlash,
    text("   ***ERROR***"),
    kSlash,
    kSlash,
    text("    DEBE INDICAR EL TIPO DE ANALISIS QUE DESEA REALIZAR"),
    kSlash,
    text("    INTRODUCIENDO LOS NUMEROS 1 O 2"),
    kSlash};

// The answer is in degrees; SingleAngleRequest carries it both as typed and in radians.
constexpr LayoutItem kAnglePrompt[] = {
    kSlash, text(" INTRODUZCA EL ANGULO DE LAS FIBRAS (EN GRADOS)"), kSlash};

// Asks only for a number in degrees and states no range. Two closing slashes leave two empty lines
// before what comes next.
constexpr LayoutItem kAngleError[] = {kSlash,
                                      kSlash,
                                      text("   ***ERROR***"),
                                      kSlash,
                                      kSlash,
                                      text("   DEBE INTRODICIRSE EL VALOR NUMERICO (EN GRADOS)"),
                                      kSlash,
                                      text("   DEL ANGULO DE LAS FIBRAS"),
                                      kSlash,
                                      kSlash};

// One value: the fibre angle in degrees. The confirmation question follows.
constexpr LayoutItem kAngleEcho[] = {kSlash, text(" ANGULO DE LAS FIBRAS = "), fixed(6, 1),
                                     text(" GRADOS")};

// The envelope menu: this heading, the menu line of each envelope type
// (formats/envelope_types.h), then kMenuEnd.
constexpr LayoutItem kEnvelopeMenuHeading[] = {
    kSlash, text(" SELECCIONE EL TIPO DESEADO DE ENVOLVENTE DE FALLO:"), kSlash};

// After the last line of a menu: two empty lines.
constexpr LayoutItem kMenuEnd[] = {kSlash};

// The numbers 1 to 5 are fixed text, while the menu's lines come from formats/envelope_types.h: a
// type added there needs this line changed too.
constexpr LayoutItem kEnvelopeError[] = {
    kSlash,
    kSlash,
    text("    ****ERROR!****"),
    kSlash,
    kSlash,
    text("  DEBE INDICAR EL TIPO DE ENVOLVENTE DE FALLO QUE DESEA"),
    kSlash,
    text("  INTRODUCIENDO UNO DE LOS SIGUIENTES NUMEROS: 1, 2, 3, 4, O 5"),
    kSlash,
    kSlash};

// For the biaxial type, which takes this one ratio. With k = 0.5, a SIGxx of 100 goes with a SIGyy
// of 50.
constexpr LayoutItem kRatioPrompt[] = {
    text(" INTRODUZCA LA RAZON ENTRE TENSIONES NORMALES: k = SIGyy/SIGxx"), kSlash};

// The same ratio as kRatioPrompt's k, called k1 because the plane type asks for a second one, k2,
// as well.
constexpr LayoutItem kRatio1Prompt[] = {
    text(" INTODUZCA LA RAZON ENTRE TENSIONES NORMALES: k1 = SIGyy/SIGxx"), kSlash};

// The plane type's second ratio, with SIGxx again the divisor: k2 = 0.25 and a SIGxx of 100 give a
// TAUxy of 25.
constexpr LayoutItem kRatio2Prompt[] = {
    text("  INTRODUZCA LA RAZON PARA DEFINIR LA TENSION DE CORTE: k2 = TAUxy/SIGxx"), kSlash};

// Worded for the ratio of normal stresses, so it fits k and k1 but not k2. It asks for a number
// without limiting its sign, unlike kValueError.
constexpr LayoutItem kRatioError[] = {kSlash,
                                      kSlash,
                                      text("    ****ERROR!****"),
                                      kSlash,
                                      kSlash,
                                      text("  DEBE INTRODUCIRSE EL VALOR NUMERICO DE LA RAZON"),
                                      kSlash,
                                      text("  ENTRE TENSIONES NORMALES"),
                                      kSlash};

// The counterpart of kRatioError for k2, laid out alike; only the ratio it names differs.
constexpr LayoutItem kShearRatioError[] = {
    kSlash,
    kSlash,
    text("    ****ERROR!****"),
    kSlash,
    kSlash,
    text("  DEBE INTRODUCIRSE EL VALOR NUMERICO DE LA RAZON ENTRE"),
    kSlash,
    text("  LAS TENSIONES DE CORTE Y LA NORMAL"),
    kSlash};

// The criterion menu: this heading, the menu line of each criterion
// (formats/criterion_names.h), then kMenuEnd.
constexpr LayoutItem kCriterionMenuHeading[] = {
    kSlash, text(" SELECCIONE EL CRITERIO DE FALLO A UTILIZAR:"), kSlash};

// The numbers 1 to 3 stand for the three criteria and are fixed text, so they must keep matching
// the menu lines from formats/criterion_names.h.
constexpr LayoutItem kCriterionError[] = {
    kSlash,
    kSlash,
    text("    ****ERROR!****"),
    kSlash,
    kSlash,
    text("  DEBE DEFINIR EL TIPO DE FALLO A CONSIDERAR"),
    kSlash,
    text("  INTRODUCIENDO UNO DE LOS SIGUIENTES NUMEROS: 1, 2, O 3"),
    kSlash,
    kSlash};

}  // namespace plyrupt::blocks
