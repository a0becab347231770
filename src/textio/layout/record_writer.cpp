#include "textio/layout/record_writer.h"

#include <cassert>
#include <string>

#include "textio/layout/fields.h"

namespace plyrupt {
namespace {

// Room for any line of the program's layouts, so a line is built without
// growing its buffer.
constexpr std::size_t kLineRoom = 128;

}  // namespace

void write_record(LineSink& destination, Layout layout, std::initializer_list<float> values) {
  const float* next_value = values.begin();
  std::string line;
  line.reserve(kLineRoom);
  for (const LayoutItem& item : layout) {
    switch (item.kind) {
      case ItemKind::kText:
        line += item.text;
        break;
      case ItemKind::kNewLine:
        destination.put_line(line);
        line.clear();
        break;
      case ItemKind::kBlanks:
        line.append(static_cast<std::size_t>(item.width), ' ');
        break;
      case ItemKind::kFixed:
      case ItemKind::kExponent:
        // Every record supplies one value per numeric field. Should one ever
        // be missing, the field shows asterisks rather than reading past the
        // values.
        assert(next_value != values.end());
        if (next_value == values.end()) {
          line.append(static_cast<std::size_t>(item.width), '*');
          break;
        }
        line += item.kind == ItemKind::kFixed
                    ? fixed_field(*next_value, item.width, item.decimals)
                    : exponent_field(*next_value, item.width, item.decimals);
        ++next_value;
        break;
    }
  }
  destination.put_line(line);
}

}  // namespace plyrupt
