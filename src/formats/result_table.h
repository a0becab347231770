// A table of results before it takes an output form (plyrupt-calc's text,
// CSV or JSON; the page's CSV): the lines that head the text table (the
// strengths and the load), the column names, and one row of cells per
// result. A cell holds a word, a number or nothing (a ratio the load does
// not take); the words are the fixed words of plyrupt-calc's options.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace plyrupt {

using Cell = std::variant<std::monostate, std::string_view, float>;

struct ResultColumn {
  std::string_view name;
  // The text table leaves out the columns that its heading already shows:
  // the load and its ratios, or the one fibre angle.
  bool in_text_table;
};

struct ResultTable {
  std::vector<std::string> heading;  // for the text table only
  std::vector<ResultColumn> columns;
  std::vector<std::vector<Cell>> rows;  // each as many cells as there are columns
};

}  // namespace plyrupt
