// How each curve of an envelope figure is drawn. The files of an overlay
// differ in dash pattern as well as in colour, so they stay apart in
// grey-scale print and for readers who cannot tell the colours apart. On a
// log axis, where both branches show as magnitudes above one another, the
// negative branch of a file keeps the file's dash pattern but is drawn
// thinner and in a lighter tint of its colour, after every positive branch:
// where the two branches coincide the negative one shows as a light core
// inside the positive one instead of hiding it or hiding under it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace plyrupt {

enum class Branch { kPositive, kNegative };

struct CurveStyle {
  std::string stroke;     // "#rrggbb"
  float width;            // stroke width in pixels
  std::string_view dash;  // an SVG stroke-dasharray, "none" for a solid line
};

// The style of one branch of the file at `file_index` in the overlay.
CurveStyle curve_style(std::size_t file_index, Branch branch, bool logarithmic);

// The legend's key to the branches of a log figure: a grey solid line of the
// branch's width and tint.
CurveStyle branch_key_style(Branch branch);

// The style as SVG attributes: ` stroke="..." stroke-width="..."
// stroke-dasharray="..."`.
std::string stroke_attributes(const CurveStyle& style);

}  // namespace plyrupt
