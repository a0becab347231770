// The envelope figure as one self-contained SVG document: fibre angle across
// from -90 to +90 degrees, failure stress up, the positive and negative
// columns of each envelope file as curves, title, criterion, axis labels in
// the figure's language (figure_words.h) and a legend. Several files overlay in distinct
// colours and dash patterns (curve_style.h), labelled by criterion.
//
// Plot area: x from 100 to 820 and y from 90 (top) to 490 (bottom), so a
// fibre angle a lands at x = 100 + 4 (a + 90); a stress lands at
// y = 490 - 400 f, where f is its fraction of the stress axis (axis.h),
// which keeps every curve 5% of the plot height clear of the frame.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "formats/envelope.h"
#include "plot/figure_words.h"

namespace plyrupt {

// Where the plot area lies in the figure's pixels (y grows downwards), and
// the fibre angles at its left and right edges: an angle maps linearly from
// the one edge to the other.
struct PlotGeometry {
  float left;
  float right;
  float top;
  float bottom;
  float least_angle;     // at `left`
  float greatest_angle;  // at `right`
};

PlotGeometry plot_geometry();

struct FigureOptions {
  // Magnitudes of both columns on a logarithmic axis, the negative branch
  // dashed; otherwise the columns as they stand on a linear axis with a
  // zero line.
  bool logarithmic = false;
  // The unit of the stresses, shown on the stress axis label ("MPa"); the
  // envelope files do not say it, so there is none unless given.
  std::string units;
  // The language of the figure's own words and of the envelopes' texts.
  FigureLanguage language = FigureLanguage::kSpanish;
  // The plot geometry on the root element as data-plot-left, -right, -top,
  // -bottom, data-angle-left and data-angle-right, for a page that maps a
  // pointer to an angle; plyrupt-plot writes none.
  bool geometry_attributes = false;
  // The stresses through the thickness in the laminate's axes (sx, sy,
  // sxy) instead of the ply's (s1, s2, s12).
  bool laminate_axes = false;
  // A load to mark on a laminate envelope, (x, y) in the plane's two
  // components: a point there and a ray from the origin through it to the
  // edge of the plot; plyrupt-plot marks none. With geometry_attributes the
  // laminate envelope's root element carries data-plot-left, -right, -top,
  // -bottom, data-x-min, -x-max, -y-min, -y-max (the load components at
  // those edges) and data-directions.
  std::optional<std::array<double, 2>> marked_load;
};

// Non-finite values, and on a log axis zero magnitudes, leave a gap: the
// curve goes on as a new piece after it.
std::string envelope_svg(const std::vector<Envelope>& envelopes, const FigureOptions& options);

}  // namespace plyrupt
