#include "app/single_angle.h"

#include "app/criterion_evaluation.h"
#include "textio/record_writer.h"
#include "textio/text_file.h"

namespace plyrupt {
namespace {

constexpr LayoutItem kTitle[] = {
    text("       **** SALIDA DEL PROGRAMA PLYRUPT ****"), kSlash, kSlash,
    text(" * RESISTENCIAS AL FALLO OBTENIDAS PARA "), fixed(6, 1), text("-GRADOS"), kSlash,
    text("   DEL LAMINADO QUE APARECE MAS ABAJO. EL CRITERIO DE FALLO UTILIZADO ES:")};

constexpr LayoutItem kMaxStressLine[] = {text("   CRITERIO DE TENSIONES MAXIMAS"), kSlash, kSlash};
constexpr LayoutItem kTsaiHillLine[] = {text("   CRITERIO DE FALLO DE TSAI-HILL"), kSlash, kSlash};
constexpr LayoutItem kTsaiWuLine[] = {text("   CRITERIO DE FALLO DE TSAI-WU"), kSlash, kSlash};

constexpr LayoutItem kStrengths[] = {
    text(" * LAS RESISTENCIAS DEL MATERIAL UTILIZADAS FUERON:"), kSlash, kSlash,
    text("     SIG11(+) = "), exponent(12, 6), text("  SIG11(-) = "), exponent(12, 6), kSlash,
    text("     SIG22(+) = "), exponent(12, 6), text("  SIG22(-) = "), exponent(12, 6), kSlash,
    text("        TAU12 = "), exponent(12, 6)};

constexpr LayoutItem kResults[] = {
    kSlash, kSlash, text(" * LAS RESISTENCIAS QUE EL CRITERIO PREDICE PARA UN"), kSlash,
    text("   LAMINADO CON UN ANGULO DE LAS FIBRAS DE"), fixed(6, 1), text(" GRADOS SON:"), kSlash,
    kSlash,
    text("     SIGxx(+) = "), exponent(12, 6), text("  SIGxx(-) = "), exponent(12, 6), kSlash,
    text("     SIGyy(+) = "), exponent(12, 6), text("  SIGyy(-) = "), exponent(12, 6), kSlash,
    text("     TAUxy(+) = "), exponent(12, 6), text("  TAUxy(-) = "), exponent(12, 6), kSlash,
    kSlash};

constexpr LayoutItem kSaved[] = {
    kSlash, kSlash,
    text(" LOS RESULTADOS DE ESTE ANALISIS (TAL COMO SE IMPRIMIERON ANTERIORMENTE)"), kSlash,
    text(" HAN SIDO SALVADOS EN EL ARCHIVO \"Answer.txt\""), kSlash, kSlash};

Layout criterion_line(std::int32_t criterion_number) {
  switch (criterion_number) {
    case 1:
      return kMaxStressLine;
    case 2:
      return kTsaiHillLine;
    default:
      return kTsaiWuLine;
  }
}

void write_results(LineSink& destination, float theta_degrees, const SingleAngleResults& r) {
  write_record(destination, kResults, {theta_degrees, r[0], r[1], r[2], r[3], r[4], r[5]});
}

}  // namespace

SingleAngleResults single_angle_results(std::int32_t criterion_number, float theta_radians,
                                        const StrengthSet& strengths) {
  struct Loading {
    StressState stress;
    StressCase stress_case;
  };
  constexpr Loading kLoadings[] = {
      {{1.0f, 0.0f, 0.0f}, 1}, {{0.0f, 1.0f, 0.0f}, 2}, {{0.0f, 0.0f, 1.0f}, 3}};

  SingleAngleResults results{};
  std::size_t i = 0;
  for (const Loading& loading : kLoadings) {
    FailurePair failure{};
    evaluate_criterion(criterion_number, theta_radians, loading.stress, strengths,
                       loading.stress_case, failure);
    results[i++] = failure.positive;
    results[i++] = failure.negative;
  }
  return results;
}

void run_single_angle_analysis(LineSink& console, float theta_radians, float theta_degrees,
                               const StrengthSet& s, std::int32_t criterion_number) {
  const SingleAngleResults results = single_angle_results(criterion_number, theta_radians, s);

  TextFile file = open_rewritten(kReportFileName);
  FileOutput report(file);
  write_record(report, kTitle, {theta_degrees});
  write_record(report, criterion_line(criterion_number));
  write_record(report, kStrengths,
               {s.sig11_plus, s.sig11_minus, s.sig22_plus, s.sig22_minus, s.tau12});
  write_results(console, theta_degrees, results);
  write_results(report, theta_degrees, results);
  file.close();
  write_record(console, kSaved);
}

}  // namespace plyrupt
