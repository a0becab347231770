// Text as it may stand in an SVG document: markup characters escaped, and
// whatever is not valid UTF-8 text (a file name in another encoding, a
// control character) replaced, so the document stays well-formed.
#pragma once

#include <string>
#include <string_view>

namespace plyrupt {

// Escapes & < > " ' and replaces each invalid byte and each control
// character other than tab with U+FFFD; leaves out U+FFFE and U+FFFF, valid
// UTF-8 that XML forbids.
std::string xml_text(std::string_view text);

}  // namespace plyrupt
