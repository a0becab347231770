#include "plot/output_target.h"

#include <cctype>
#include <string_view>

#include "formats/envelope_file_read.h"
#include "textio/system/file_read.h"
#include "textio/system/file_replace.h"

namespace plyrupt {
namespace {

constexpr std::string_view kSvgExtension = ".svg";
constexpr std::string_view kXmlDeclaration = "<?xml";
constexpr std::string_view kSvgElement = "<svg";
constexpr const char* kNotReplaced = "; the figure is not written over it";

// How much of an existing file is looked at: far more than an envelope file
// or the prolog of any SVG document, and little enough to read at once
// whatever the file.
constexpr std::size_t kLongestLook = 1 << 20;

}  // namespace

bool has_svg_extension(const std::string& name) {
  if (name.size() < kSvgExtension.size()) return false;
  std::string_view end = std::string_view(name).substr(name.size() - kSvgExtension.size());
  for (std::size_t i = 0; i < end.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(end[i])) != kSvgExtension[i]) return false;
  }
  return true;
}

bool looks_like_svg_figure(const std::string& content) {
  return content.starts_with(kXmlDeclaration) && content.find(kSvgElement) != std::string::npos;
}

Result<std::string> output_target(const std::string& output) {
  const PathKind existing = path_kind(output);
  if (existing == PathKind::kDevice) return output;
  if (existing == PathKind::kRegularFile) {
    const Result<FileContent> start = read_file_up_to(output, kLongestLook);
    if (!start) {
      return Refusal{output + ": cannot check that it is an SVG figure: " + start.error()};
    }
    if (!looks_like_svg_figure(start->bytes)) {
      if (parse_envelope(start->bytes, output).has_value()) {
        return Refusal{output + ": an envelope file, not an SVG figure" + kNotReplaced};
      }
      return Refusal{output + ": not an SVG figure" + kNotReplaced};
    }
  }
  if (!has_svg_extension(output)) {
    return Refusal{output + ": the figure's file name must end in .svg"};
  }
  return output;
}

}  // namespace plyrupt
