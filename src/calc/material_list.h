// What --list-materials prints: the materials --material knows, one a line
// with the kind of ply and the five strengths in MPa, aligned as the text
// table aligns them, and under the table the publications they come from,
// each numbered once and named by its number in the table.
#pragma once

#include <string>

namespace plyrupt {

std::string material_list_text();

}  // namespace plyrupt
