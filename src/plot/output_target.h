// Where plyrupt-plot may write its figure. The figure replaces a file whole,
// so it may replace only an earlier figure: an existing regular file that is
// not an SVG document (above all an envelope file, one slip on the command
// line away) is refused, and so is a name that does not end in ".svg".
// Standard output ("-") and an existing device, pipe or socket, which are
// written into and keep no data, are accepted under any name.
#pragma once

#include <string>

#include "plyrupt/result.h"

namespace plyrupt {

// True when `name` ends in ".svg", in any mix of upper and lower case.
bool has_svg_extension(const std::string& name);

// True when `content` begins with "<?xml" and holds "<svg".
bool looks_like_svg_figure(const std::string& content);

// `output` when the figure may be written to it; otherwise why not,
// "<output>: <reason>". An existing file is judged by its first MiB. A path
// that cannot be looked at (a missing folder) is left for the write to
// report.
Result<std::string> output_target(const std::string& output);

}  // namespace plyrupt
