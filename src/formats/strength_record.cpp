/*
 * Converts a strength set to its file text and back.
 */
#include "formats/strength_record.h"

#include "textio/layout/fields.h"
#include "textio/reading/free_form_read.h"
#include "textio/reading/line_source.h"

namespace plyrupt {

// The field order must match the pointer order in parse_strengths, or strengths would come back
// swapped. No line end is added here.
std::string strength_record(const StrengthSet& s) {
  return free_form_field(s.sig11_plus) + free_form_field(s.sig11_minus) +
         free_form_field(s.sig22_plus) + free_form_field(s.sig22_minus) + free_form_field(s.tau12);
}

bool parse_strengths(std::string_view text, StrengthSet& s) {
  TextLines lines(text);
  return free_form_read(lines, {&s.sig11_plus, &s.sig11_minus, &s.sig22_plus, &s.sig22_minus,
                                &s.tau12}) == kReadOk;
}

}  // namespace plyrupt
