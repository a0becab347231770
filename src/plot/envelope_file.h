// An envelope file as the envelope analysis writes it ("Envelop.txt"): three
// title lines, the header line of the envelope type, the criterion line, the
// column titles and 361 data lines of fibre angle, positive failure magnitude
// and negated negative failure magnitude. Reading checks every line against
// that layout; anything else is refused with the file name and line number.
// A file that starts with the header line of the envelope CSV is read as CSV
// instead (envelope_csv_read.h), and may hold several envelopes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/envelope_format.h"

namespace plyrupt {

// One data line: the angle in degrees and the two columns as they stand, so
// the negative branch keeps its minus sign. Non-finite values are kept.
struct EnvelopeFileRow {
  float angle;
  float positive;
  float negative;
};

struct Envelope {
  std::string source;  // the file name as given
  // The fields below are those the envelope file shows; an envelope read
  // from CSV gets the same texts from its load, ratios and criterion.
  EnvelopeType type = EnvelopeType::kUniaxialX;
  std::string title;                  // header line as the file shows it, ratio fields trimmed
  std::string criterion;              // "TENSION MAXIMA", "TSAI-HILL" or "TSAI-WU"
  std::string stress;                 // tabulated stress: "SIGxx", "SIGyy" or "TAUxy"
  std::string positive_name;          // "TRACCION", or "POSITIVO" for shear
  std::string negative_name;          // "COMPRESION", or "NEGATIVO" for shear
  std::vector<EnvelopeFileRow> rows;  // in file order: kEnvelopeRows, +90 down to -90, in an
                                      // envelope file
};

// Either an envelope or a message "<file>:<line>: <what is wrong>".
struct EnvelopeRead {
  std::optional<Envelope> envelope;
  std::string error;
};

// Lines end in CR LF as written, or in LF alone after a trip through a
// tool that drops the CR; the last line end may be missing.
EnvelopeRead parse_envelope(std::string_view text, const std::string& source);

// The envelopes of one file, or a message "<file>:<line>: <what is wrong>".
struct EnvelopesRead {
  std::vector<Envelope> envelopes;  // at least one when there is no error
  std::string error;
};

// Reads the file at `path` and parses it: as the envelope CSV when its first
// line is that CSV's header line, as an envelope file otherwise. A file that
// cannot be read is an error value too, "<file>: <system reason>".
EnvelopesRead read_envelopes(const std::string& path);

}  // namespace plyrupt
