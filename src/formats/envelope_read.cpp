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
// A laminate envelope CSV of 360 directions, three criteria, first and last
// ply, is about 200 kB; one of 100000 directions some 60 MB.
constexpr std::size_t kLaminateReadLimit = 64 * kMebibyte;

Result<std::vector<Envelope>> envelopes_of(const std::string& path, const FileContent& file) {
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

}  // namespace

Result<std::vector<Envelope>> read_envelopes(const std::string& path) {
  const Result<FileContent> read = read_file_up_to(path, kReadLimit);
  if (!read) return Refusal{path + ": " + read.error()};
  return envelopes_of(path, *read);
}

Result<FigureInput> read_figure_input(const std::string& path) {
  Result<FileContent> read = read_file_up_to(path, kLaminateReadLimit);
  if (!read) return Refusal{path + ": " + read.error()};
  FileContent& file = *read;
  const bool envelope = starts_as_laminate_envelope_csv(file.bytes);
  if (envelope || starts_as_through_thickness_csv(file.bytes)) {
    if (file.more) {
      return Refusal{path + ": larger than " + std::to_string(kLaminateReadLimit / kMebibyte) +
                     " MiB"};
    }
    if (envelope) {
      Result<LaminateEnvelopeTable> table = parse_laminate_envelope_csv(file.bytes, path);
      if (!table) return table.refusal();
      return FigureInput{std::move(*table)};
    }
    Result<ThroughThicknessTable> table = parse_through_thickness_csv(file.bytes, path);
    if (!table) return table.refusal();
    return FigureInput{std::move(*table)};
  }
  // The single-ply files keep their own, smaller limit.
  if (file.bytes.size() > kReadLimit) {
    file.bytes.resize(kReadLimit);
    file.more = true;
  }
  Result<std::vector<Envelope>> envelopes = envelopes_of(path, file);
  if (!envelopes) return envelopes.refusal();
  return FigureInput{std::move(*envelopes)};
}

}  // namespace plyrupt
