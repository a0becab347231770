#include "plot/output_target.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "plot/envelope_file.h"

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

// The first kLongestLook bytes of the file, or nothing with `reason` set
// when it cannot be read.
std::optional<std::string> read_start(const std::string& path, std::string& reason) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    reason = std::strerror(errno);
    return std::nullopt;
  }
  std::string content(kLongestLook, '\0');
  std::size_t filled = 0;
  while (filled < content.size()) {
    ssize_t got = ::read(fd, content.data() + filled, content.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      reason = std::strerror(errno);
      ::close(fd);
      return std::nullopt;
    }
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  ::close(fd);
  content.resize(filled);
  return content;
}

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

std::optional<std::string> output_refusal(const std::string& output) {
  struct stat existing {};
  const bool exists = ::stat(output.c_str(), &existing) == 0;
  if (exists && !S_ISREG(existing.st_mode) && !S_ISDIR(existing.st_mode)) return std::nullopt;
  if (exists && S_ISREG(existing.st_mode)) {
    std::string reason;
    std::optional<std::string> content = read_start(output, reason);
    if (!content) return output + ": cannot check that it is an SVG figure: " + reason;
    if (!looks_like_svg_figure(*content)) {
      if (parse_envelope(*content, output).envelope) {
        return output + ": an envelope file, not an SVG figure" + kNotReplaced;
      }
      return output + ": not an SVG figure" + kNotReplaced;
    }
  }
  if (!has_svg_extension(output)) return output + ": the figure's file name must end in .svg";
  return std::nullopt;
}

}  // namespace plyrupt
