// plyrupt-plot's two laminate figures as self-contained SVG documents, from
// plyrupt-calc's laminate CSVs (formats/laminate_csv.h), with the words of
// the figure's language (laminate_figure_words.h):
//
// The failure envelope: the two load components across and up on one scale
// (a square plot of one linear axis, so a circle stays a circle), each
// curve closed through its directions, first-ply curves solid and last-ply
// ones dashed, one colour per criterion, a legend beside the plot. A
// direction in which the laminate never fails leaves a gap.
//
// The stresses through the thickness: z up, from the bottom face to the top
// one; the three stresses across, each drawn ply by ply through the ply's
// bottom, middle and top (straight within a ply, free to jump at an
// interface); the interfaces as dashed lines with their z, each ply's number
// and angle beside the plot.
#pragma once

#include <string>

#include "formats/laminate_csv.h"
#include "plot/svg_figure.h"

namespace plyrupt {

std::string laminate_envelope_svg(const LaminateEnvelopeTable& table, const FigureOptions& options);

std::string through_thickness_svg(const ThroughThicknessTable& table, const FigureOptions& options);

}  // namespace plyrupt
