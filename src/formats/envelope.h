// One envelope as read back from a file and as plyrupt-plot draws it, whichever file it came from:
// an envelope file (envelope_file.h) or the envelope CSV (envelope_csv_read.h). It carries the
// texts an envelope file shows, so a curve from either file is titled, named and labelled alike.
#pragma once

#include <string>
#include <vector>

#include "formats/envelope_types.h"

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

}  // namespace plyrupt
