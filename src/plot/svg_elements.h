// The pieces every figure of plyrupt-plot is written with: pixel numbers,
// the document's opening, and text and line elements, each on a line of
// its own.
#pragma once

#include <string>
#include <string_view>

namespace plyrupt {

// A pixel coordinate with at most two decimals, no trailing zeros, never -0.
std::string px(float value);

// The XML declaration and the opening <svg> tag of a figure `width` by
// `height` pixels, with `attributes` added to the root element, then its
// <title> and a white background.
std::string svg_opening(float width, float height, std::string_view attributes,
                        const std::string& title);

// <text x=".." y=".."{attributes}>{text, escaped}</text> and a line end.
std::string text_element(float x, float y, std::string_view attributes, const std::string& text);

// <line x1=".." y1=".." x2=".." y2=".."{attributes}/> and a line end.
std::string line_element(float x1, float y1, float x2, float y2, std::string_view attributes);

}  // namespace plyrupt
