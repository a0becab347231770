/*
 * Splits a layout into lines and checks a text line against one of them, moving a single offset
 * through the items. Numeric fields are cut out by position alone, not parsed. The results are
 * views into the caller's layout and line, which must outlive them.
 */
#include "textio/layout/layout_match.h"

#include <cstddef>

namespace plyrupt {

std::vector<Layout> layout_lines(Layout layout) {
  std::vector<Layout> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < layout.size(); ++i) {
    if (layout[i].kind == ItemKind::kNewLine) {
      lines.push_back(layout.subspan(start, i - start));
      start = i + 1;
    }
  }
  // Items after the last break form a line even when there are none, so an empty layout gives one
  // empty line.
  lines.push_back(layout.subspan(start));
  return lines;
}

std::size_t layout_width(Layout layout) {
  std::size_t width = 0;
  for (const LayoutItem& item : layout) {
    width += item.kind == ItemKind::kText ? item.text.size() : static_cast<std::size_t>(item.width);
  }
  return width;
}

std::optional<std::vector<LineField>> match_layout_line(std::string_view line, Layout layout) {
  std::vector<LineField> fields;
  // Never passes line.size(), where substr would throw: each case checks the length before moving
  // it. With blanks(1), fixed(5, 1) and " -90.0", the field starts at 1 and the offset ends at 6.
  std::size_t at = 0;
  for (const LayoutItem& item : layout) {
    switch (item.kind) {
      case ItemKind::kText:
        if (line.substr(at, item.text.size()) != item.text) return std::nullopt;
        at += item.text.size();
        break;
      case ItemKind::kBlanks: {
        const auto width = static_cast<std::size_t>(item.width);
        if (line.size() < at + width ||
            line.substr(at, width).find_first_not_of(' ') != std::string_view::npos) {
          return std::nullopt;
        }
        at += width;
        break;
      }
      case ItemKind::kFixed:
      case ItemKind::kExponent: {
        const auto width = static_cast<std::size_t>(item.width);
        if (line.size() < at + width) return std::nullopt;
        fields.push_back(LineField{line.substr(at, width), at});
        at += width;
        break;
      }
      case ItemKind::kNewLine:
        return std::nullopt;  // one line at a time
    }
  }
  if (at != line.size()) return std::nullopt;
  return fields;
}

}  // namespace plyrupt
