/*
 * Prints an envelope file record by record: title, header with its ratios, criterion, column
 * titles, data. The layouts hold the line breaks and the empty lines, so the order of the calls is
 * the order of the file. Rows are written as given, neither counted nor sorted, while the reader
 * accepts exactly kEnvelopeRows of them.
 */
#include "formats/envelope_format.h"

#include "formats/criterion_names.h"
#include "textio/layout/record_writer.h"

namespace plyrupt {
namespace {

// The number of values passed must equal the number of numeric fields in the header layout, which
// is what ratio_count states.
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

void write_envelope_file(LineSink& file, Criterion criterion, const EnvelopeLoad& load,
                         const std::vector<EnvelopeRow>& rows) {
  const EnvelopeTypeFormat& format = envelope_type_format(load.type);
  write_record(file, kEnvelopeTitle);
  write_header(file, format, load.k1, load.k2);
  write_record(file, criterion_names(criterion).envelope_line);
  write_record(file, format.column_titles);
  for (const EnvelopeRow& row : rows) {
    // The negative magnitude goes into the file with its sign changed.
    write_record(file, kEnvelopeDataLine,
                 {row.degrees, row.failure.positive, -row.failure.negative});
  }
}

float nominal_envelope_degrees(std::size_t row) {
  constexpr float kFirstDegrees = 90.0F;
  constexpr float kStepDegrees = 0.5F;
  // Row 0 gives 90, row 180 gives 0 and row 360 gives -90. The row is not checked against the end
  // of the envelope.
  return kFirstDegrees - kStepDegrees * static_cast<float>(row);
}

}  // namespace plyrupt
