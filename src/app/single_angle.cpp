/*
 * Computes the failure strengths at one fibre angle and reports them twice, on the console and in
 * a file.
 */
#include "app/single_angle.h"

#include <variant>

#include "textio/layout/record_writer.h"
#include "textio/system/text_file.h"

namespace plyrupt {
namespace {

constexpr LayoutItem kSaved[] = {
    kSlash,
    kSlash,
    text(" LOS RESULTADOS DE ESTE ANALISIS (TAL COMO SE IMPRIMIERON ANTERIORMENTE)"),
    kSlash,
    text(" HAN SIDO SALVADOS EN EL ARCHIVO \"Answer.txt\""),
    kSlash,
    kSlash};

}  // namespace

void run_single_angle_analysis(LineSink& console, const RunRequest& request) {
  const auto& angle = std::get<SingleAngleRequest>(request.analysis);
  const StrengthSet& s = request.strengths;
  // The calculation takes the angle in radians; the printed blocks below take it in degrees.
  const SingleAngleFailure results = single_angle(request.criterion, angle.radians, s);

  TextFile file = open_rewritten(kReportFileName);
  FileOutput report(file);
  write_answer_heading(report, request.criterion, angle.degrees, s);
  // Both sinks get the same `results`, while the heading goes to the file alone.
  write_single_angle_results(console, angle.degrees, results);
  write_single_angle_results(report, angle.degrees, results);
  // Closed before the saved message, which a failing close must prevent.
  file.close();
  write_record(console, kSaved);
}

}  // namespace plyrupt
