/*
 * Computes the envelope table and saves it for plotting. run_envelope_analysis builds all rows
 * first, then opens the file and passes both to save_envelope, which writes, closes and reports.
 */
#include "app/envelope.h"

#include <variant>
#include <vector>

#include "formats/envelope_format.h"
#include "textio/layout/record_writer.h"
#include "textio/system/text_file.h"

namespace plyrupt {
namespace {

constexpr LayoutItem kSaved[] = {kSlash,
                                 kSlash,
                                 text("  LOS DATOS PARA PODER GENERAR UNA ENVOLVENTE DE FALLO"),
                                 kSlash,
                                 text("  HAN SIDO GUARDADOS EN EL ARCHIVO Envelop.txt"),
                                 kSlash,
                                 kSlash};

}  // namespace

void save_envelope(LineFile& file, LineSink& console, const RunRequest& request,
                   const std::vector<EnvelopeRow>& rows) {
  // std::get throws std::bad_variant_access if the request holds another analysis, so the caller
  // must have chosen the envelope branch.
  write_envelope_file(file, request.criterion, std::get<EnvelopeLoad>(request.analysis), rows);
  // "Saved" only once the file has closed: a close can still fail.
  file.close();
  write_record(console, kSaved);
}

void run_envelope_analysis(LineSink& console, const RunRequest& request) {
  const std::vector<EnvelopeRow> rows = envelope(
      request.criterion, load_of(std::get<EnvelopeLoad>(request.analysis)), request.strengths);

  // Opened only after the table is complete, so a failure while computing comes before the file is
  // touched.
  TextFile file = open_rewritten(kEnvelopeFileName);
  FileOutput data(file);
  save_envelope(data, console, request, rows);
}

}  // namespace plyrupt
