#include "calc/default_strengths.h"

#include "formats/strength_record.h"
#include "request/strength_words.h"
#include "textio/system/file_read.h"

namespace plyrupt {
namespace {

// Far more than the one record of a strength file; a device or an endless
// file is refused within it.
constexpr std::size_t kLongestStrengthFile = 1 << 20;

Refusal refused(const std::string& what) { return {std::string(kStrengthFileName) + ": " + what}; }

}  // namespace

Result<StrengthSet> read_default_strengths() {
  const Result<FileContent> read = read_file_up_to(kStrengthFileName, kLongestStrengthFile);
  if (!read) return refused(read.error());
  const FileContent& file = *read;
  if (file.more) return refused("larger than 1 MiB; a strength file is one record");

  // As the dialogue reads the file: zeros stand where a null value leaves
  // an element unset.
  StrengthSet s{0.0F, 0.0F, 0.0F, 0.0F, 0.0F};
  if (!parse_strengths(file.bytes, s)) {
    return refused("does not hold five strengths (give them with --strengths)");
  }
  const Result<StrengthSet> checked = checked_strengths(s);
  if (!checked) return refused(checked.error());
  return checked;
}

}  // namespace plyrupt
