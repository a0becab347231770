#include "app/single_angle.h"

#include <variant>

#include "formats/criterion_names.h"
#include "formats/strength_lines.h"
#include "textio/record_writer.h"
#include "textio/text_file.h"

namespace plyrupt {
namespace {

constexpr LayoutItem kTitle[] = {
    text("       **** SALIDA DEL PROGRAMA PLYRUPT ****"),
    kSlash,
    kSlash,
    text(" * RESISTENCIAS AL FALLO OBTENIDAS PARA "),
    fixed(6, 1),
    text("-GRADOS"),
    kSlash,
    text("   DEL LAMINADO QUE APARECE MAS ABAJO. EL CRITERIO DE FALLO UTILIZADO ES:")};

// Heads the strengths (write_strength_lines).
constexpr LayoutItem kStrengthsHeading[] = {
    text(" * LAS RESISTENCIAS DEL MATERIAL UTILIZADAS FUERON:"), kSlash};

constexpr LayoutItem kResults[] = {kSlash,
                                   kSlash,
                                   text(" * LAS RESISTENCIAS QUE EL CRITERIO PREDICE PARA UN"),
                                   kSlash,
                                   text("   LAMINADO CON UN ANGULO DE LAS FIBRAS DE"),
                                   fixed(6, 1),
                                   text(" GRADOS SON:"),
                                   kSlash,
                                   kSlash,
                                   text("     SIGxx(+) = "),
                                   exponent(12, 6),
                                   text("  SIGxx(-) = "),
                                   exponent(12, 6),
                                   kSlash,
                                   text("     SIGyy(+) = "),
                                   exponent(12, 6),
                                   text("  SIGyy(-) = "),
                                   exponent(12, 6),
                                   kSlash,
                                   text("     TAUxy(+) = "),
                                   exponent(12, 6),
                                   text("  TAUxy(-) = "),
                                   exponent(12, 6),
                                   kSlash,
                                   kSlash};

constexpr LayoutItem kSaved[] = {
    kSlash,
    kSlash,
    text(" LOS RESULTADOS DE ESTE ANALISIS (TAL COMO SE IMPRIMIERON ANTERIORMENTE)"),
    kSlash,
    text(" HAN SIDO SALVADOS EN EL ARCHIVO \"Answer.txt\""),
    kSlash,
    kSlash};

void write_results(LineSink& destination, float theta_degrees, const SingleAngleFailure& r) {
  write_record(destination, kResults,
               {theta_degrees, r.sig_xx.positive, r.sig_xx.negative, r.sig_yy.positive,
                r.sig_yy.negative, r.tau_xy.positive, r.tau_xy.negative});
}

}  // namespace

void run_single_angle_analysis(LineSink& console, const RunRequest& request) {
  const auto& angle = std::get<SingleAngleRequest>(request.analysis);
  const StrengthSet& s = request.strengths;
  const SingleAngleFailure results = single_angle(request.criterion, angle.radians, s);

  TextFile file = open_rewritten(kReportFileName);
  FileOutput report(file);
  write_record(report, kTitle, {angle.degrees});
  write_record(report, criterion_names(request.criterion).report_line);
  write_record(report, kStrengthsHeading);
  write_strength_lines(report, s);
  write_results(console, angle.degrees, results);
  write_results(report, angle.degrees, results);
  file.close();
  write_record(console, kSaved);
}

}  // namespace plyrupt
