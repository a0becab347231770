#include "plot/curve_style.h"

#include <array>
#include <charconv>
#include <cstdio>

namespace plyrupt {
namespace {

constexpr std::array<std::string_view, 8> kColours = {"#1f77b4", "#d62728", "#2ca02c", "#9467bd",
                                                      "#ff7f0e", "#8c564b", "#e377c2", "#17becf"};
constexpr std::string_view kKeyColour = "#555555";

// Dash patterns in pixels, for round line caps, which lengthen each dash by
// the stroke width and shorten each gap by as much: solid, dashed, dotted,
// dash-dot, long dash, dash-dot-dot.
constexpr std::array<std::string_view, 6> kDashes = {
    "none", "8 6", "0.5 4", "12 5 0.5 5", "20 6", "12 5 0.5 5 0.5 5",
};

constexpr float kCurveWidth = 2.0f;
constexpr float kLightBranchWidth = 1.25f;

// The colour two fifths of the way to white, channel by channel (rounded
// down): light enough to stand apart from the colour in grey-scale print,
// dark enough to show as a thin line.
std::string lighter_tint(std::string_view colour) {
  std::string tint = "#";
  for (std::size_t channel = 1; channel + 1 < colour.size(); channel += 2) {
    int value = 0;
    std::from_chars(colour.data() + channel, colour.data() + channel + 2, value, 16);
    std::array<char, 3> digits{};
    std::snprintf(digits.data(), digits.size(), "%02x", value + (255 - value) * 2 / 5);
    tint += digits.data();
  }
  return tint;
}

CurveStyle branch_style(std::string_view colour, std::string_view dash, Branch branch,
                        bool logarithmic) {
  if (logarithmic && branch == Branch::kNegative) {
    return {lighter_tint(colour), kLightBranchWidth, dash};
  }
  return {std::string(colour), kCurveWidth, dash};
}

// The width in its shortest form: "2", "1", "1.5".
std::string width_text(float width) {
  std::array<char, 32> buffer{};
  auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), width);
  return std::string(buffer.data(), result.ptr);
}

}  // namespace

CurveStyle curve_style(std::size_t file_index, Branch branch, bool logarithmic) {
  return branch_style(kColours[file_index % kColours.size()], kDashes[file_index % kDashes.size()],
                      branch, logarithmic);
}

CurveStyle branch_key_style(Branch branch) {
  return branch_style(kKeyColour, kDashes.front(), branch, true);
}

std::string stroke_attributes(const CurveStyle& style) {
  return " stroke=\"" + style.stroke + "\" stroke-width=\"" + width_text(style.width) +
         "\" stroke-dasharray=\"" + std::string(style.dash) + "\"";
}

}  // namespace plyrupt
