// The envelope CSV that plyrupt-calc writes (formats/envelope_csv.h), read as
// envelopes for the figure. Consecutive or not, the records of one
// criterion, load and ratios make one envelope, in the order they first
// appear, so a file of all three criteria gives three curves. Each envelope
// gets the texts an envelope file of the same load and criterion shows: the
// header as its title (its ratios in the header's own fields), the
// criterion's name, the tabulated stress and the names of the two columns.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formats/envelope.h"
#include "plyrupt/result.h"

namespace plyrupt {

// An envelope of that criterion and load, without rows, with the texts an
// envelope file of the same load and criterion shows; `source` names the
// file it comes from. The reader below makes each of its envelopes so; the
// page, which holds the same numbers as floats, makes its own so too.
Envelope csv_envelope(Criterion criterion, const EnvelopeLoad& load, const std::string& source);

// True when the first line of `text` is the header line of the envelope CSV.
bool starts_as_envelope_csv(std::string_view text);

// Every record is checked: seven fields, a known criterion and load, the
// ratios that load takes and no others, a finite angle from -90 to 90 and
// two numbers (which may be inf, -inf or nan). Anything else is refused with
// the file name and line number. Lines end in LF or CR LF; empty lines at
// the end are ignored.
Result<std::vector<Envelope>> parse_envelope_csv(std::string_view text, const std::string& source);

}  // namespace plyrupt
