// An envelope file as the envelope analysis writes it ("Envelop.txt"): three
// title lines, the header line of the envelope type, the criterion line, the
// column titles and 361 data lines of fibre angle, positive failure magnitude
// and negated negative failure magnitude. Reading checks every line against
// that layout; anything else is refused with the file name and line number.
// The envelope CSV has a reader of its own beside this one
// (envelope_csv_read.h); envelope_read.h picks between them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "formats/envelope.h"
#include "formats/envelope_format.h"
#include "plyrupt/result.h"

namespace plyrupt {

// The envelope, or a message "<file>:<line>: <what is wrong>". Lines end in CR LF as written, or in
// LF alone after a trip through a tool that drops the CR; the last line end may be missing.
Result<Envelope> parse_envelope(std::string_view text, const std::string& source);

}  // namespace plyrupt
