/*
 * Builds SVG markup as strings for the caller to join. Numbers pass through px and text through
 * xml_text, but attributes go in as given, so the caller supplies their leading space and any
 * escaping. The root element stays open for the caller to close.
 */
#include "plot/svg_elements.h"

#include <array>
#include <charconv>

#include "plot/xml_text.h"

namespace plyrupt {

std::string px(float value) {
  std::array<char, 64> buffer{};
  // The largest float has 39 digits before the point; with sign, point and two decimals that makes
  // 43 characters, so the conversion fits the buffer.
  auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                              std::chars_format::fixed, 2);
  std::string text(buffer.data(), result.ptr);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  // -0.001 is written as -0.00 and stripped to -0.
  if (text == "-0") return std::string(1, '0');
  return text;
}

std::string svg_opening(float width, float height, std::string_view attributes,
                        const std::string& title) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
         px(width) + "\" height=\"" + px(height) + "\" viewBox=\"0 0 " + px(width) + " " +
         px(height) + "\" font-family=\"Helvetica, Arial, sans-serif\"" + std::string(attributes) +
         ">\n<title>" + xml_text(title) + "</title>\n";
}

std::string text_element(float x, float y, std::string_view attributes, const std::string& text) {
  return "<text x=\"" + px(x) + "\" y=\"" + px(y) + "\"" + std::string(attributes) + ">" +
         xml_text(text) + "</text>\n";
}

std::string line_element(float x1, float y1, float x2, float y2, std::string_view attributes) {
  return "<line x1=\"" + px(x1) + "\" y1=\"" + px(y1) + "\" x2=\"" + px(x2) + "\" y2=\"" + px(y2) +
         "\"" + std::string(attributes) + "/>\n";
}

}  // namespace plyrupt
