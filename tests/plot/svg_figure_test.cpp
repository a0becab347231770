// The envelope figure: a well-formed SVG document whose curves hold one
// point per finite row at the pixel that the axis mapping gives, with gaps
// for values the axis cannot show, and the texts and legend of the figure.
//
// Mapping, worked by hand: x = 100 + 4 (angle + 90); the fixture's stresses
// run from -1200 to 1500, so the linear axis runs from -1500 to 1500 over
// y = 490 up to 90, that is y = 490 - (stress + 1500) / 7.5.
#include "plot/svg_figure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "plot/envelope_file.h"
#include "plot_test_support.h"

namespace plyrupt {
namespace {

using testing::crlf_text;
using testing::data_line;
using testing::data_line_at;
using testing::sigxx_envelope_lines;

struct Point {
  float x, y;
};

struct Curve {
  std::string branch;  // "positive" or "negative"
  std::string stroke;
  bool dashed = false;
  std::vector<std::vector<Point>> pieces;  // one per M
  bool ends_closed_piece = false;
  std::size_t point_count() const {
    std::size_t count = 0;
    for (const auto& piece : pieces) count += piece.size();
    return count;
  }
  std::vector<Point> points() const {
    std::vector<Point> all;
    for (const auto& piece : pieces) all.insert(all.end(), piece.begin(), piece.end());
    return all;
  }
};

// The curves of the figure in document order, their path data split into
// pieces. Fails the test on any command other than M, L and a Z that closes
// a piece of one point.
std::vector<Curve> curves_of(const std::string& svg) {
  std::vector<Curve> curves;
  const std::regex path(
      R"re(<path class="curve (positive|negative)" stroke="([^"]*)"( stroke-dasharray="[^"]*")? d="([^"]*)"/>)re");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), path); it != std::sregex_iterator();
       ++it) {
    Curve curve;
    curve.branch = (*it)[1];
    curve.stroke = (*it)[2];
    curve.dashed = (*it)[3].matched;
    std::istringstream d((*it)[4]);
    std::string token;
    while (d >> token) {
      if (token == "Z") {
        EXPECT_EQ(curve.pieces.back().size(), 1u) << "Z closes a piece of one point only";
        continue;
      }
      char command = token[0];
      float x = 0.0f, y = 0.0f;
      EXPECT_EQ(std::sscanf(token.c_str() + 1, "%f,%f", &x, &y), 2) << token;
      if (command == 'M') {
        curve.pieces.emplace_back();
      } else {
        EXPECT_EQ(command, 'L') << token;
        EXPECT_FALSE(curve.pieces.empty()) << "L before any M";
      }
      curve.pieces.back().push_back({x, y});
    }
    curves.push_back(curve);
  }
  return curves;
}

Envelope envelope_from(const std::vector<std::string>& lines, const std::string& source = "e.txt") {
  EnvelopeRead read = parse_envelope(crlf_text(lines), source);
  EXPECT_TRUE(read.envelope.has_value()) << read.error;
  return read.envelope.value_or(Envelope{});
}

// Point of the curve at `angle`, for a curve without gaps.
Point point_at(const Curve& curve, float angle) {
  std::size_t index = static_cast<std::size_t>(std::lround((90.0f - angle) * 2.0f));
  return curve.points().at(index);
}

void expect_point(const Point& point, float x, float y, const std::string& what) {
  EXPECT_NEAR(point.x, x, 0.01f) << what;
  EXPECT_NEAR(point.y, y, 0.01f) << what;
}

bool contains(const std::string& svg, const std::string& text) {
  return svg.find(text) != std::string::npos;
}

void expect_well_formed(const std::string& svg) {
  if (!testing::xmllint_present()) return;
  std::string path = testing::scratch_folder() + "/figure.svg";
  testing::write_file(path, svg);
  EXPECT_TRUE(testing::xmllint_accepts(path)) << svg.substr(0, 2000);
}

TEST(PlotSvgFigure, FixtureFigureIsWellFormedXml) {
  expect_well_formed(envelope_svg({envelope_from(sigxx_envelope_lines())}, {}));
}

TEST(PlotSvgFigure, PointsLandWhereTheLinearMappingPutsThem) {
  std::string svg = envelope_svg({envelope_from(sigxx_envelope_lines())}, {});
  std::vector<Curve> curves = curves_of(svg);
  ASSERT_EQ(curves.size(), 2u);
  const Curve& positive = curves[0];
  const Curve& negative = curves[1];
  EXPECT_EQ(positive.branch, "positive");
  EXPECT_EQ(negative.branch, "negative");
  ASSERT_EQ(positive.point_count(), 361u);
  ASSERT_EQ(negative.point_count(), 361u);
  EXPECT_EQ(positive.pieces.size(), 1u);

  // 40: 490 - 1540 / 7.5 = 284.667; -246: 490 - 1254 / 7.5 = 322.8.
  expect_point(point_at(positive, 90.0f), 820.0f, 284.667f, "+90 positive");
  expect_point(point_at(negative, 90.0f), 820.0f, 322.8f, "+90 negative");
  // 157.039: 490 - 1657.039 / 7.5 = 269.061; -157.039: 310.939.
  expect_point(point_at(positive, 30.0f), 580.0f, 269.061f, "30 positive");
  expect_point(point_at(negative, 30.0f), 580.0f, 310.939f, "30 negative");
  // 1500 at the top, -1200: 490 - 300 / 7.5 = 450.
  expect_point(point_at(positive, 0.0f), 460.0f, 90.0f, "0 positive");
  expect_point(point_at(negative, 0.0f), 460.0f, 450.0f, "0 negative");
  // The filler rows: 100 at 276.667 and -100 at 303.333.
  expect_point(point_at(positive, -0.5f), 458.0f, 276.667f, "-0.5 positive");
  expect_point(point_at(negative, -0.5f), 458.0f, 303.333f, "-0.5 negative");
  // 80: 490 - 1580 / 7.5 = 279.333; -136: 490 - 1364 / 7.5 = 308.133.
  expect_point(point_at(positive, -45.0f), 280.0f, 279.333f, "-45 positive");
  expect_point(point_at(negative, -45.0f), 280.0f, 308.133f, "-45 negative");
  expect_point(point_at(positive, -90.0f), 100.0f, 284.667f, "-90 positive");

  // Zero line at 490 - 1500 / 7.5 = 290, ticks every 500 and every 15 degrees.
  EXPECT_TRUE(contains(svg, R"(<line x1="100" y1="290" x2="820" y2="290" class="zero-line")"));
  for (const char* label :
       {">-1500<", ">-500<", ">0<", ">1500<", ">-90<", ">-75<", ">15<", ">90<"}) {
    EXPECT_TRUE(contains(svg, label)) << label;
  }
  EXPECT_FALSE(contains(svg, ">2000<"));
}

TEST(PlotSvgFigure, NonFiniteValuesLeaveGapsNeverABrokenPath) {
  std::vector<std::string> lines = sigxx_envelope_lines();
  // Positive column: gaps at 60.5 and 59.5 leave the row at 60 standing
  // alone; the negative column has one gap at 10.
  lines[data_line_at(60.5f) - 1] = data_line(" 60.5", " Infinity   ", "-.100000E+03");
  lines[data_line_at(59.5f) - 1] = data_line(" 59.5", " NaN        ", "-.100000E+03");
  lines[data_line_at(10.0f) - 1] = data_line(" 10.0", "0.100000E+03", " -Infinity  ");
  std::string svg = envelope_svg({envelope_from(lines)}, {});
  std::vector<Curve> curves = curves_of(svg);
  ASSERT_EQ(curves.size(), 2u);

  EXPECT_EQ(curves[0].point_count(), 359u);
  ASSERT_EQ(curves[0].pieces.size(), 3u);
  EXPECT_EQ(curves[0].pieces[0].size(), 59u);  // 90 down to 61
  EXPECT_EQ(curves[0].pieces[1].size(), 1u);   // 60 alone
  expect_point(curves[0].pieces[1][0], 700.0f, 276.667f, "60 positive");
  EXPECT_EQ(curves[0].pieces[2].front().x, 696.0f);  // 59 goes on after the gap

  EXPECT_EQ(curves[1].point_count(), 360u);
  ASSERT_EQ(curves[1].pieces.size(), 2u);
  EXPECT_EQ(curves[1].pieces[0].back().x, 502.0f);   // 10.5
  EXPECT_EQ(curves[1].pieces[1].front().x, 498.0f);  // 9.5

  EXPECT_FALSE(contains(svg, "nan"));
  EXPECT_FALSE(contains(svg, "inf"));
  expect_well_formed(svg);
}

TEST(PlotSvgFigure, LogAxisPlotsMagnitudesWithTheNegativeBranchDashed) {
  std::vector<std::string> lines = sigxx_envelope_lines();
  lines[data_line_at(20.0f) - 1] = data_line(" 20.0", "0.000000E+00", "-.100000E+03");
  std::string svg = envelope_svg({envelope_from(lines)}, {.logarithmic = true});
  std::vector<Curve> curves = curves_of(svg);
  ASSERT_EQ(curves.size(), 2u);
  EXPECT_FALSE(curves[0].dashed);
  EXPECT_TRUE(curves[1].dashed);
  // A zero magnitude has no place on a log axis: a gap.
  EXPECT_EQ(curves[0].point_count(), 360u);
  EXPECT_EQ(curves[0].pieces.size(), 2u);
  ASSERT_EQ(curves[1].point_count(), 361u);

  // Magnitudes 40 to 1500: decades 10^1 to 10^4 over 400 pixels, so
  // y = 490 - 400 (log10 v - 1) / 3.
  // 1500: log10 = 3.176091, y = 199.855. 1200: 3.079181, y = 212.776.
  expect_point(curves[0].points()[179], 460.0f, 199.855f, "0 positive");  // one gap before
  expect_point(point_at(curves[1], 0.0f), 460.0f, 212.776f, "0 negative");
  // 40: log10 = 1.602060, y = 409.725. 246: 2.390935, y = 304.542.
  expect_point(curves[0].points()[0], 820.0f, 409.725f, "+90 positive");
  expect_point(point_at(curves[1], 90.0f), 820.0f, 304.542f, "+90 negative");
  // 100 on the decade line: y = 356.667.
  expect_point(point_at(curves[1], 45.0f), 640.0f, 356.667f, "45 negative");

  EXPECT_FALSE(contains(svg, "zero-line"));
  for (const char* text : {">10<", ">100<", ">1000<", ">10000<", "(ESCALA LOGARITMICA)",
                           ">TRACCION<", ">COMPRESION<"}) {
    EXPECT_TRUE(contains(svg, text)) << text;
  }
  expect_well_formed(svg);
}

TEST(PlotSvgFigure, ShowsTitleCriterionAxisLabelsAndLegend) {
  std::vector<std::string> lines = sigxx_envelope_lines();
  lines[3] = " ENVOLVENTE PARA LA TENSION SIGyy =  0.500SIGxx (TAUxy = 0)";
  lines[5] = " EL CRITERIO DE FALLO DE TSAI-HILL HA SIDO UTILIZADO";
  std::string svg = envelope_svg({envelope_from(lines)}, {});
  for (const char* text : {
           ">ENVOLVENTE PARA LA TENSION SIGyy = 0.500SIGxx (TAUxy = 0)</text>",
           "<title>ENVOLVENTE PARA LA TENSION SIGyy = 0.500SIGxx (TAUxy = 0)</title>",
           ">CRITERIO DE FALLO DE TSAI-HILL</text>",
           ">ANGULO DE LAS FIBRAS (GRADOS)</text>",
           ">TENSION DE FALLO SIGxx</text>",
           ">TSAI-HILL</text>",
       }) {
    EXPECT_TRUE(contains(svg, text)) << text;
  }
}

TEST(PlotSvgFigure, ARatioTooWideShowsAsAsterisksInTheTitle) {
  std::vector<std::string> lines = sigxx_envelope_lines();
  lines[3] = " ENVOLVENTE PARA SIGyy = ******SIGxx, TAUxy = -1.500SIGxx";
  std::string svg = envelope_svg({envelope_from(lines)}, {});
  EXPECT_TRUE(contains(svg, ">ENVOLVENTE PARA SIGyy = ******SIGxx, TAUxy = -1.500SIGxx</text>"));
  EXPECT_EQ(curves_of(svg).size(), 2u);
}

TEST(PlotSvgFigure, ThreeCriteriaOverlayInDistinctColours) {
  std::vector<Envelope> envelopes;
  const char* criteria[][2] = {
      {" EL CRITERIO DE FALLO DE TENSION MAXIMA HA SIDO UTILIZADO", "TENSION MAXIMA"},
      {" EL CRITERIO DE FALLO DE TSAI-HILL HA SIDO UTILIZADO", "TSAI-HILL"},
      {" EL CRITERIO DE FALLO DE TSAI-WU HA SIDO UTILIZADO", "TSAI-WU"},
  };
  for (const auto& criterion : criteria) {
    std::vector<std::string> lines = sigxx_envelope_lines();
    lines[5] = criterion[0];
    envelopes.push_back(envelope_from(lines));
  }
  // The Tsai-Wu file reaches 3000 along the fibres: the common axis runs
  // from -1500 to 3000 in steps of 500, 400 / 4500 pixels per unit.
  envelopes[2].rows[180].positive = 3000.0f;
  std::string svg = envelope_svg(envelopes, {});
  std::vector<Curve> curves = curves_of(svg);
  ASSERT_EQ(curves.size(), 6u);
  std::set<std::string> colours;
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(curves[i].point_count(), 361u);
    EXPECT_EQ(curves[i].stroke, curves[i - i % 2].stroke) << "both branches of a file alike";
    colours.insert(curves[i].stroke);
  }
  EXPECT_EQ(colours.size(), 3u);
  // 3000 at the top; 1500: 490 - 3000 * 400 / 4500 = 223.333.
  expect_point(point_at(curves[4], 0.0f), 460.0f, 90.0f, "Tsai-Wu at 0");
  expect_point(point_at(curves[0], 0.0f), 460.0f, 223.333f, "maximum stress at 0");

  for (const auto& criterion : criteria) {
    EXPECT_TRUE(contains(svg, ">" + std::string(criterion[1]) + "</text>")) << criterion[1];
  }
  EXPECT_TRUE(contains(svg, ">CRITERIOS DE FALLO: TENSION MAXIMA, TSAI-HILL, TSAI-WU</text>"));
  EXPECT_TRUE(
      contains(svg, ">ENVOLVENTE PARA LA TENSION UNIAXIAL SIGxx (SIGyy = TAUxy = 0)</text>"));
  expect_well_formed(svg);
}

TEST(PlotSvgFigure, LabelsTellAlikeCurvesApartAndStayWellFormed) {
  // Two files of one criterion: the legend adds each file name, escaped,
  // with a byte that is not UTF-8 replaced.
  std::vector<Envelope> envelopes = {
      envelope_from(sigxx_envelope_lines(), "a&b<1>.txt"),
      envelope_from(sigxx_envelope_lines(), "caf\xe9.txt"),
  };
  std::string svg = envelope_svg(envelopes, {});
  EXPECT_TRUE(contains(svg, ">TENSION MAXIMA (a&amp;b&lt;1&gt;.txt)</text>"));
  EXPECT_TRUE(contains(svg, ">TENSION MAXIMA (caf\xEF\xBF\xBD.txt)</text>"));
  expect_well_formed(svg);
}

TEST(PlotSvgFigure, FilesOfDifferentEnvelopesCarryTheirHeadersInTheLegend) {
  std::vector<std::string> shear = sigxx_envelope_lines();
  shear[3] = " ENVOLVENTE PARA LA TENSION DE CORTANTE TAUxy (SIGxx = SIGyy = 0)";
  shear[8] = "  FIBRA     POSITIVO         NEGATIVO";
  shear[9] = "  ANGULO     TAUxy            TAUxy";
  std::string svg = envelope_svg({envelope_from(sigxx_envelope_lines()), envelope_from(shear)}, {});
  EXPECT_TRUE(contains(svg, ">ENVOLVENTES DE FALLO</text>"));
  EXPECT_TRUE(contains(svg, ">TENSION DE FALLO</text>"));
  EXPECT_TRUE(contains(
      svg,
      ">TENSION MAXIMA: ENVOLVENTE PARA LA TENSION DE CORTANTE TAUxy (SIGxx = SIGyy = 0)</text>"));
}

}  // namespace
}  // namespace plyrupt
