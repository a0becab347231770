// The banner and introduction that open every run (23 lines).
#pragma once

#include "textio/layout/layout.h"

namespace plyrupt {

// Two fixed console records: the heading and explanation that come before the first question, and
// the prompt shown once the analysis is done. run_steps passes each to write_record. A kSlash ends
// the line before it, so two in a row leave an empty line, and the end of the record closes one
// more line. The banner's 22 slashes thus give 23 lines: 18 of text, four empty ones from doubled
// slashes, and an empty one after the last text. Adding or dropping a slash changes that count.
constexpr LayoutItem kBanner[] = {
    text("            ***  PROGRAMA PLYRUPT  ***"),
    kSlash,
    text("            EQUIPO DE DESARROLLO DE PLYRUPT"),
    kSlash,
    text("            DEPARTAMENTO DE MECANICA DE MATERIALES COMPUESTOS"),
    kSlash,
    text("            ESCUELA DE INGENIERIA"),
    kSlash,
    kSlash,
    text(" PREDICE EL FALLO DE UN LAMINADO UNIDIRECCIONAL."),
    kSlash,
    text(" CON EL PROGRAMA SE PUEDEN REALIZAR DOS TIPOS DE ANALISIS:"),
    kSlash,
    kSlash,
    text("   - DETERMINAR LAS RESISTENCIA UNIAXIAL Y A CORTANTE DE UN"),
    kSlash,
    text("     LAMINADO UNIDIRECCIONAL CON UN ANGULO ESPECIFICO (THETA)"),
    kSlash,
    text("     DE LAS FIBRAS, O"),
    kSlash,
    kSlash,
    text("   - CREAR UN ARCHIVO DE DATOS QUE CONTENGA LAS RESISTENCIAS"),
    kSlash,
    text("     PARA TODOS LOS POSIBLES ANGULOS DE ORIENTACION DE FIBRAS ENTRE"),
    kSlash,
    text("         (-90 GRADOS) < THETA < (+90 GRADOS)"),
    kSlash,
    text("     ESTE ARCHIVO DE DATOS PUEDE SER, POSTERIORMENTE, USADO PARA"),
    kSlash,
    text("     DIBUJAR UNA ENVOLVENTE DE FALLO PARA EL ESTADO TENSIONAL QUE"),
    kSlash,
    text("     SE ESPECIFIQUE"),
    kSlash,
    kSlash,
    text(" LAS PREDICCIONES PARA CUALQUIER TIPO DE ANALISIS PUEDEN BASARSE"),
    kSlash,
    text(" EN UNO DE LOS SIGUIENTES CRITERIOS DE FALLO: MAXIMA TENSION"),
    kSlash,
    text(" MAXIMA DEFORMACION Y LOS PROPUESTOS POR TSAI-HILL Y TSAI-WU"),
    kSlash};

// The closing pause: one line; any line typed, or the end of input, ends the run.
constexpr LayoutItem kClosingPause[] = {text(" PULSE ENTER PARA CONTINUAR")};

}  // namespace plyrupt
