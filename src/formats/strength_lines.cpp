/*
 * Shows the five strengths on three lines by filling one fixed layout in a single write.
 */
#include "formats/strength_lines.h"

#include "textio/layout/record_writer.h"

namespace plyrupt {
namespace {

// The exponent items take the values in order; kSlash ends a line, so the last needs none.
constexpr LayoutItem kStrengthLines[] = {
    text("     SIG11(+) = "), exponent(12, 6), text("  SIG11(-) = "), exponent(12, 6), kSlash,
    text("     SIG22(+) = "), exponent(12, 6), text("  SIG22(-) = "), exponent(12, 6), kSlash,
    text("        TAU12 = "), exponent(12, 6)};

}  // namespace

void write_strength_lines(LineSink& destination, const StrengthSet& s) {
  write_record(destination, kStrengthLines,
               {s.sig11_plus, s.sig11_minus, s.sig22_plus, s.sig22_minus, s.tau12});
}

}  // namespace plyrupt
