// plyrupt-plot's inputs read from their paths: an envelope file, the
// envelope CSV, or one of the laminate CSVs (formats/laminate_csv.h), told
// apart by the first line.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "formats/envelope.h"
#include "formats/laminate_csv.h"
#include "plyrupt/result.h"

namespace plyrupt {

// Reads the file at `path` and parses it: as the envelope CSV when its first
// line is that CSV's header line, as an envelope file otherwise. A file that
// cannot be read is an error value too, "<file>: <system reason>".
Result<std::vector<Envelope>> read_envelopes(const std::string& path);

// What one input file holds: single-ply envelopes, a laminate's failure
// envelope, or its stresses through the thickness.
using FigureInput =
    std::variant<std::vector<Envelope>, LaminateEnvelopeTable, ThroughThicknessTable>;

// Reads the file at `path` as whichever of them its first line says, as
// read_envelopes() when it is neither laminate CSV.
Result<FigureInput> read_figure_input(const std::string& path);

}  // namespace plyrupt
