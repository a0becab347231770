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

void write_results(LineSink& destination, float theta_degrees, const SingleAngleResults& r) {
  write_record(destination, kResults, {theta_degrees, r[0], r[1], r[2], r[3], r[4], r[5]});
}

}  // namespace

SingleAngleResults single_angle_results(Criterion criterion, float theta_radians,
                                        const StrengthSet& strengths) {
  const Load loads[] = {Load::uniaxial_x(), Load::uniaxial_y(), Load::shear()};
  SingleAngleResults results{};
  std::size_t i = 0;
  for (const Load& load : loads) {
    const FailurePair failure = failure_pair(criterion, theta_radians, load, strengths);
    results[i++] = failure.positive;
    results[i++] = failure.negative;
  }
  return results;
}

void run_single_angle_analysis(LineSink& console, const RunRequest& request) {
  const auto& angle = std::get<SingleAngleRequest>(request.analysis);
  const StrengthSet& s = request.strengths;
  const SingleAngleResults results = single_angle_results(request.criterion, angle.radians, s);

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
