#include "formats/envelope_format.h"

#include "formats/criterion_names.h"
#include "textio/record_writer.h"

namespace plyrupt {
namespace {

void write_header(LineSink& file, const EnvelopeTypeFormat& format, float k, float k2) {
  switch (format.ratio_count) {
    case 0:
      write_record(file, format.header);
      break;
    case 1:
      write_record(file, format.header, {k});
      break;
    default:
      write_record(file, format.header, {k, k2});
      break;
  }
}

}  // namespace

void write_envelope_file(LineSink& file, Criterion criterion, EnvelopeType type, float k, float k2,
                         const std::vector<EnvelopeRow>& rows) {
  const EnvelopeTypeFormat& format = envelope_type_format(type);
  write_record(file, kEnvelopeTitle);
  write_header(file, format, k, k2);
  write_record(file, criterion_names(criterion).envelope_line);
  write_record(file, format.column_titles);
  for (const EnvelopeRow& row : rows) {
    // The negative magnitude goes into the file with its sign changed.
    write_record(file, kEnvelopeDataLine,
                 {row.degrees, row.failure.positive, -row.failure.negative});
  }
}

}  // namespace plyrupt
