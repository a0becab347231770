// Reading a line back against the layout that wrote it: the text items must
// stand exactly where the layout puts them, and each numeric field's
// characters are handed back for the caller to read (fields.h).
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "textio/layout/layout.h"

namespace plyrupt {

// The layout's lines: the items between its line breaks, in order.
std::vector<Layout> layout_lines(Layout layout);

// The number of characters of a one-line layout.
std::size_t layout_width(Layout layout);

// One numeric field of a line: its characters and where they start (0 for
// the first character of the line).
struct LineField {
  std::string_view text;
  std::size_t at;
};

// The numeric fields of `line`, in order, when the line has the shape of the
// one-line `layout` (no line breaks): its text and blanks where the layout
// puts them and the line exactly as long. Nothing otherwise.
std::optional<std::vector<LineField>> match_layout_line(std::string_view line, Layout layout);

}  // namespace plyrupt
