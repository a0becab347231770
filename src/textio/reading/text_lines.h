// The lines of a file read whole, as plyrupt-plot reads its inputs: a line
// ends at LF, and a CR before the LF is dropped too, so a file that went
// through a tool that drops the CR reads the same. And a field's text
// without the blanks around it, as a title shows it.
#pragma once

#include <string_view>
#include <vector>

namespace plyrupt {

// The lines of `text`, without their line ends; the last line may lack one.
std::vector<std::string_view> split_lines(std::string_view text);

// The same without the empty lines at the end, as a CSV reader takes them.
std::vector<std::string_view> lines_to_last_text(std::string_view text);

// The first line of `text` without its line end.
std::string_view first_line(std::string_view text);

// `text` without its leading and trailing blanks.
std::string_view trim_blanks(std::string_view text);

}  // namespace plyrupt
