/*
 * Carries the strength set to and from its text file, each function opening and closing the file
 * itself.
 */
#include "input/strength_file.h"

#include <string>

#include "textio/system/text_file.h"

namespace plyrupt {

bool read_strengths_from_file(StrengthSet& strengths) {
  // Opened for update although only read, which creates a missing file.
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
