#include "formats/envelope_read.h"

#include "formats/envelope_csv_read.h"
#include "formats/envelope_file_read.h"
#include "textio/system/file_read.h"

namespace plyrupt {
namespace {

// A real envelope file is about 15 kB, and the CSV of all three criteria
// about 50 kB. Reading stops at 1 MiB: any longer envelope file already
// fails within that prefix (too many lines or an overlong one), a longer CSV
// is refused, and a device or endless file must not fill the memory.
constexpr std::size_t kMebibyte = 1 << 20;
constexpr std::size_t kReadLimit = kMebibyte;

}  // namespace

Result<std::vector<Envelope>> read_envelopes(const std::string& path) {
  const Result<FileContent> read = read_file_up_to(path, kReadLimit);
  if (!read) return Refusal{path + ": " + read.error()};
  const FileContent& file = *read;
  if (starts_as_envelope_csv(file.bytes)) {
    // Every prefix of a CSV that ends at a line end reads as a CSV: what was
    // cut off must not go unnoticed.
    if (file.more) {
      return Refusal{path + ": larger than " + std::to_string(kReadLimit / kMebibyte) +
                     " MiB; an envelope CSV is far smaller"};
    }
    return parse_envelope_csv(file.bytes, path);
  }
  Result<Envelope> envelope = parse_envelope(file.bytes, path);
  if (!envelope) return envelope.refusal();
  return std::vector<Envelope>{std::move(envelope).value()};
}

}  // namespace plyrupt
