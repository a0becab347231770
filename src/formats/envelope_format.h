// The envelope file "Envelop.txt": what the envelope analysis writes and
// plyrupt-plot reads back. Three title lines, the header line of the envelope
// type, an empty line and the criterion line, two empty lines and the two
// column titles, then one data line per envelope row: the fibre angle, the
// positive failure magnitude and the negative one with its sign changed.
// Every line ends in CR LF. The header line and column titles of each
// envelope type, and the criterion line, stand in the row of that type or
// criterion (envelope_types.h, criterion_names.h).
#pragma once

#include <cstddef>
#include <vector>

#include "formats/envelope_types.h"
#include "plyrupt/criteria.h"
#include "textio/layout/layout.h"
#include "textio/layout/line_sink.h"

namespace plyrupt {

inline constexpr const char* kEnvelopeFileName = "Envelop.txt";

inline constexpr LayoutItem kEnvelopeTitle[] = {
    text("            ***  PROGRAM PLYRUPT  ***"), kSlash, kSlash,
    text(" LOS DATOS QUE APARECEN MAS ABAJO PUEDEN UTILIZARSE PARA GENERAR UN FALLO")};

// 1X, F5.1, 2X, E12.6, 5X, E12.6: 37 characters.
inline constexpr LayoutItem kEnvelopeDataLine[] = {blanks(1),       fixed(5, 1), blanks(2),
                                                   exponent(12, 6), blanks(5),   exponent(12, 6)};

// Title, header, criterion and column-title lines before the data lines.
inline constexpr int kEnvelopeHeaderLines = 10;
inline constexpr int kEnvelopeLines = kEnvelopeHeaderLines + static_cast<int>(kEnvelopeRows);

// The nominal fibre angle of envelope row `row` (from 0) as the envelope
// CSV and the Python module give it: 90 - 0.5·row, +90 down to -90 in half
// degrees, each one exact in single precision.
float nominal_envelope_degrees(std::size_t row);

// The whole envelope file of `rows` for that criterion and load; the load's
// ratios are written only where the header shows them.
void write_envelope_file(LineSink& file, Criterion criterion, const EnvelopeLoad& load,
                         const std::vector<EnvelopeRow>& rows);

}  // namespace plyrupt
