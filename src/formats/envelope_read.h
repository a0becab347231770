// plyrupt-plot's inputs read from their paths: an envelope file or the
// envelope CSV, told apart by the first line.
#pragma once

#include <string>
#include <vector>

#include "formats/envelope.h"
#include "plyrupt/result.h"

namespace plyrupt {

// Reads the file at `path` and parses it: as the envelope CSV when its first
// line is that CSV's header line, as an envelope file otherwise. A file that
// cannot be read is an error value too, "<file>: <system reason>".
Result<std::vector<Envelope>> read_envelopes(const std::string& path);

}  // namespace plyrupt
