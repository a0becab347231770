#include "app/envelope.h"

#include <variant>
#include <vector>

#include "formats/criterion_names.h"
#include "formats/envelope_format.h"
#include "textio/record_writer.h"
#include "textio/text_file.h"

namespace plyrupt {
namespace {

constexpr LayoutItem kSaved[] = {kSlash,
                                 kSlash,
                                 text("  LOS DATOS PARA PODER GENERAR UNA ENVOLVENTE DE FALLO"),
                                 kSlash,
                                 text("  HAN SIDO GUARDADOS EN EL ARCHIVO Envelop.txt"),
                                 kSlash,
                                 kSlash};

void write_header(LineSink& file, const EnvelopeTypeFormat& format,
                  const EnvelopeRequest& request) {
  switch (format.ratio_count) {
    case 0:
      write_record(file, format.header);
      break;
    case 1:
      write_record(file, format.header, {request.ratio_k});
      break;
    default:
      write_record(file, format.header, {request.ratio_k, request.ratio_k2});
      break;
  }
}

}  // namespace

void save_envelope(LineFile& file, LineSink& console, const RunRequest& request,
                   const std::vector<EnvelopeRow>& rows) {
  const auto& envelope_request = std::get<EnvelopeRequest>(request.analysis);
  const EnvelopeTypeFormat& format = envelope_type_format(envelope_request.type);
  write_record(file, kEnvelopeTitle);
  write_header(file, format, envelope_request);
  write_record(file, criterion_names(request.criterion).envelope_line);
  write_record(file, format.column_titles);
  for (const EnvelopeRow& row : rows) {
    // The negative magnitude goes into the file with its sign changed.
    write_record(file, kEnvelopeDataLine,
                 {row.degrees, row.failure.positive, -row.failure.negative});
  }
  // "Saved" only once the file has closed: a close can still fail.
  file.close();
  write_record(console, kSaved);
}

void run_envelope_analysis(LineSink& console, const RunRequest& request) {
  const auto& envelope_request = std::get<EnvelopeRequest>(request.analysis);
  const EnvelopeTypeFormat& format = envelope_type_format(envelope_request.type);
  const std::vector<EnvelopeRow> rows =
      envelope(request.criterion, format.load(envelope_request.ratio_k, envelope_request.ratio_k2),
               request.strengths);

  TextFile file = open_rewritten(kEnvelopeFileName);
  FileOutput data(file);
  save_envelope(data, console, request, rows);
}

}  // namespace plyrupt
