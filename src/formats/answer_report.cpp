/*
 * Writes the single-angle report as a run of records, each pairing a fixed layout with the values
 * that fill its numeric fields. The heading goes out first: title, criterion line, strengths
 * heading and strengths; the results block follows. That block has a function of its own, so the
 * same layout serves wherever it is shown alone. Nothing is kept between calls: all output goes
 * straight to the caller's sink, so the order of the calls is the order of the lines.
 */
#include "formats/answer_report.h"

#include "formats/criterion_names.h"
#include "formats/strength_lines.h"
#include "textio/layout/record_writer.h"

namespace plyrupt {
namespace {

// Each kSlash ends a line and the end of the record ends the last one, so two in a row leave an
// empty line: this layout gives four lines, the second empty.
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

// Seven numeric fields, filled strictly in order: the angle, then a positive and negative pair for
// each stress. The two closing slashes and the record's own end leave two empty lines after the
// TAUxy line.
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

}  // namespace

void write_single_angle_results(LineSink& destination, float theta_degrees,
                                const SingleAngleFailure& r) {
  // The order of this list must follow the fields of kResults, since values are matched to fields
  // by position alone.
  write_record(destination, kResults,
               {theta_degrees, r.sig_xx.positive, r.sig_xx.negative, r.sig_yy.positive,
                r.sig_yy.negative, r.tau_xy.positive, r.tau_xy.negative});
}

void write_answer_heading(LineSink& destination, Criterion criterion, float theta_degrees,
                          const StrengthSet& strengths) {
  write_record(destination, kTitle, {theta_degrees});
  // The report line brings its own two empty lines, so no spacing is added here.
  write_record(destination, criterion_names(criterion).report_line);
  write_record(destination, kStrengthsHeading);
  write_strength_lines(destination, strengths);
}

void write_answer_report(LineSink& destination, Criterion criterion, float theta_degrees,
                         const StrengthSet& strengths, const SingleAngleFailure& results) {
  write_answer_heading(destination, criterion, theta_degrees, strengths);
  write_single_angle_results(destination, theta_degrees, results);
}

}  // namespace plyrupt
