// Fuzz target: arbitrary bytes as an envelope file given to plyrupt-plot.
// The reader either gives one envelope of exactly 361 rows and no message,
// or no envelope and a message that starts with the file's name; the
// sanitizers watch every byte it touches.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "formats/envelope_file_read.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string source = "fuzz.txt";
  const plyrupt::Result<plyrupt::Envelope> read = plyrupt::parse_envelope(text, source);
  if (read) {
    if (!read.error().empty()) std::abort();
    if (read->rows.size() != plyrupt::kEnvelopeRows) std::abort();
    if (read->criterion.empty() || read->title.empty()) std::abort();
  } else if (!read.error().starts_with(source + ":")) {
    std::abort();
  }
  return 0;
}
