// Fuzz target: arbitrary bytes as the envelope CSV given to plyrupt-plot.
// The reader either gives at least one envelope, each with rows at finite
// angles from -90 to 90 and a criterion's name, and no message; or no
// envelope and a message that starts with the file's name. The sanitizers
// watch every byte it touches.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "formats/envelope_csv_read.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // Whether or not the text starts as the CSV, the reader must hold.
  (void)plyrupt::starts_as_envelope_csv(text);
  const std::string source = "fuzz.csv";
  const plyrupt::Result<std::vector<plyrupt::Envelope>> read =
      plyrupt::parse_envelope_csv(text, source);
  if (!read) {
    if (!read.error().starts_with(source + ":")) std::abort();
    return 0;
  }
  if (read->empty()) std::abort();
  for (const plyrupt::Envelope& envelope : *read) {
    if (envelope.rows.empty() || envelope.criterion.empty()) std::abort();
    for (const plyrupt::EnvelopeFileRow& row : envelope.rows) {
      if (!std::isfinite(row.angle) || row.angle < -90.0F || row.angle > 90.0F) std::abort();
    }
  }
  return 0;
}
