#include "textio/reading/csv_records.h"

#include <string_view>

namespace plyrupt {
namespace {

// How much is asked of the source at a time.
constexpr std::size_t kPieceBytes = std::size_t{64} << 10;

// UTF-8's byte order mark, U+FEFF.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string too_long_text() {
  return "a record longer than " + std::to_string(kMaxCsvRecordBytes) + " bytes";
}

}  // namespace

void CsvRecordReader::fill() {
  buffer_.erase(0, start_);
  start_ = 0;
  const std::size_t held = buffer_.size();
  buffer_.resize(held + kPieceBytes);
  const std::size_t got = source_.read_some(buffer_.data() + held, kPieceBytes);
  buffer_.resize(held + got);
  if (got == 0) ended_ = true;
}

// Scans the record at `start_`: kMore where the buffer ends before the record
// does and the source may hold the rest, otherwise the record (its end in
// `end_`, its line ends in `lines_`) or what is wrong with it.
CsvRecordReader::Scan CsvRecordReader::scan(CsvRecord& record, std::string& error) {
  const std::string& b = buffer_;
  const std::size_t size = b.size();
  std::size_t i = start_;
  std::size_t count = 0;
  lines_ = 0;
  for (;;) {
    if (count == record.fields.size()) record.fields.emplace_back();
    CsvField& field = record.fields[count++];
    field.value.clear();
    const std::size_t field_start = i;
    if (i < size && b[i] == '"') {
      ++i;
      for (;;) {
        if (i == size) {
          if (!ended_) return Scan::kMore;
          error = "a quoted field is not closed";
          return Scan::kError;
        }
        if (b[i] == '"') {
          if (i + 1 == size && !ended_) return Scan::kMore;
          if (i + 1 < size && b[i + 1] == '"') {
            field.value += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        if (b[i] == '\n') ++lines_;
        field.value += b[i++];
      }
      if (i < size && b[i] != ',' && b[i] != '\n' && b[i] != '\r') {
        error = "text after the closing quote of a field";
        return Scan::kError;
      }
      field.raw.assign(b, field_start, i - field_start);
    } else {
      while (i < size && b[i] != ',' && b[i] != '\n') {
        if (b[i] == '"') {
          error = "a quote inside a field that does not start with one";
          return Scan::kError;
        }
        if (b[i] == '\r' && i + 1 < size && b[i + 1] == '\n') break;
        ++i;
      }
      if (i == size && !ended_) return Scan::kMore;
      field.value.assign(b, field_start, i - field_start);
      field.raw = field.value;
    }
    // Here the field has ended: a comma, a line end or the end of the input.
    if (i == size) break;
    if (b[i] == ',') {
      ++i;
      continue;
    }
    if (b[i] == '\r') {
      if (i + 1 == size && !ended_) return Scan::kMore;
      if (i + 1 == size || b[i + 1] != '\n') {
        error = "text after the closing quote of a field";
        return Scan::kError;
      }
      ++i;
    }
    ++i;  // the LF
    ++lines_;
    break;
  }
  record.fields.resize(count);
  end_ = i;
  return Scan::kRecord;
}

Result<bool> CsvRecordReader::next(CsvRecord& record) {
  record.line = line_;
  if (at_start_) {
    at_start_ = false;
    while (buffer_.size() < kByteOrderMark.size() && !ended_) fill();
    if (std::string_view(buffer_).starts_with(kByteOrderMark)) {
      start_ = kByteOrderMark.size();
      marked_ = true;
    }
  }
  for (;;) {
    if (start_ == buffer_.size()) {
      if (ended_) return false;
      fill();
      continue;
    }
    std::string error;
    const Scan scanned = scan(record, error);
    if (scanned == Scan::kError) return Refusal{error};
    if (scanned == Scan::kRecord) {
      if (end_ - start_ > kMaxCsvRecordBytes) return Refusal{too_long_text()};
      start_ = end_;
      line_ += lines_;
      if (marked_) {
        record.fields.front().raw.insert(0, kByteOrderMark);
        marked_ = false;
      }
      return true;
    }
    if (buffer_.size() - start_ > kMaxCsvRecordBytes) return Refusal{too_long_text()};
    fill();
  }
}

}  // namespace plyrupt
