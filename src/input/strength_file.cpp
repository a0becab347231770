#include "input/strength_file.h"

#include "textio/fields.h"
#include "textio/free_form_read.h"
#include "textio/line_source.h"
#include "textio/text_file.h"

namespace plyrupt {

std::string strength_record(const StrengthSet& s) {
  return free_form_field(s.sig11_plus) + free_form_field(s.sig11_minus) +
         free_form_field(s.sig22_plus) + free_form_field(s.sig22_minus) + free_form_field(s.tau12);
}

bool parse_strengths(std::string_view text, StrengthSet& s) {
  TextLines lines(text);
  return free_form_read(lines, {&s.sig11_plus, &s.sig11_minus, &s.sig22_plus, &s.sig22_minus,
                                &s.tau12}) == kReadOk;
}

bool read_strengths_from_file(StrengthSet& strengths) {
  TextFile file = open_for_update(kStrengthFileName);
  const std::string content = read_all(file);
  const bool complete = parse_strengths(content, strengths);
  file.close();
  return complete;
}

void save_strengths_to_file(const StrengthSet& strengths) {
  TextFile file = open_for_update(kStrengthFileName);
  replace_content(file, strength_record(strengths) + "\r\n");
  file.close();
}

}  // namespace plyrupt
