// The envelope figure: a well-formed SVG document whose curves hold one
// point per finite row at the pixel that the axis mapping gives, with gaps
// for values the axis cannot show, and the texts and legend of the figure.
//
// Mapping, worked by hand: x = 100 + 4 (angle + 90); the fixture's stresses
// run from -1200 to 1500, so the linear axis, in steps of 500 with 1500 a
// step inside the top, runs from -1500 to 2000 over y = 490 up to 90, that
// is y = 490 - (stress + 1500) / 8.75. A curve keeps 5% of the plot height,
// 20 pixels, clear of the frame: y from 110 to 470.
#include "plot/svg_figure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "envelope_lines.h"
#include "formats/envelope_file_read.h"
#include "temp_folder.h"
#include "xmllint.h"

namespace plyrupt::test {
namespace {

struct Point {
  float x, y;
};

// How a curve or a legend sample is stroked.
struct Style {
  std::string stroke;
  float width = 0.0f;
  std::string dash;  // "none" for a solid line
  bool operator==(const Style&) const = default;
};

struct Curve {
  std::string branch;  // "positive" or "negative"
  Style style;
  std::vector<std::vector<Point>> pieces;  // one per M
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

Style style_of(const std::smatch& match, std::size_t first) {
  return {match[first], std::stof(match[first + 1]), match[first + 2]};
}

// The curves of the figure in document order, their path data split into
// pieces. Fails the test on any command other than M, L and a Z that closes
// a piece of one point.
std::vector<Curve> curves_of(const std::string& svg) {
  std::vector<Curve> curves;
  const std::regex path(
      R"re(<path class="curve (positive|negative)" stroke="([^"]*)" stroke-width="([^"]*)" stroke-dasharray="([^"]*)" d="([^"]*)"/>)re");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), path); it != std::sregex_iterator();
       ++it) {
    Curve curve;
    curve.branch = (*it)[1];
    curve.style = style_of(*it, 2);
    std::istringstream d((*it)[5]);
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

struct LegendRow {
  Style sample;
  std::string label;
};

// The legend's rows in order: each line sample and the label beside it.
std::vector<LegendRow> legend_of(const std::string& svg) {
  std::vector<LegendRow> rows;
  const std::regex row(
      R"re(<line [^>]*class="sample" stroke="([^"]*)" stroke-width="([^"]*)" stroke-dasharray="([^"]*)"/>\n<text [^>]*>([^<]*)</text>)re");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), row); it != std::sregex_iterator();
       ++it) {
    rows.push_back({style_of(*it, 1), (*it)[4]});
  }
  return rows;
}

// The red, green and blue of "#rrggbb".
std::array<int, 3> channels(const std::string& colour) {
  EXPECT_EQ(colour.size(), 7u) << colour;
  std::array<int, 3> values{};
  for (std::size_t i = 0; i < 3; ++i)
    values[i] = std::stoi(colour.substr(1 + 2 * i, 2), nullptr, 16);
  return values;
}

Envelope envelope_from(const std::vector<std::string>& lines, const std::string& source = "e.txt") {
  Result<Envelope> read = parse_envelope(crlf_text(lines), source);
  EXPECT_TRUE(read.has_value()) << read.error();
  return read ? *read : Envelope{};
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

FigureOptions options_of(bool logarithmic, const std::string& units = "") {
  FigureOptions options;
  options.logarithmic = logarithmic;
  options.units = units;
  return options;
}

bool contains(const std::string& svg, const std::string& text) {
  return svg.find(text) != std::string::npos;
}

void expect_well_formed(const std::string& svg) {
  if (!xmllint_present()) return;
  const TempFolder scratch;
  std::string path = scratch.file("figure.svg");
  write_file(path, svg);
  EXPECT_TRUE(xmllint_accepts(path)) << svg.substr(0, 2000);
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

  // 40: 490 - 1540 / 8.75 = 314; -246: 490 - 1254 / 8.75 = 346.686.
  expect_point(point_at(positive, 90.0f), 820.0f, 314.0f, "+90 positive");
  expect_point(point_at(negative, 90.0f), 820.0f, 346.686f, "+90 negative");
  // 157.039: 490 - 1657.039 / 8.75 = 300.624; -157.039: 490 - 1342.961 / 8.75 = 336.519.
  expect_point(point_at(positive, 30.0f), 580.0f, 300.624f, "30 positive");
  expect_point(point_at(negative, 30.0f), 580.0f, 336.519f, "30 negative");
  // 1500: 490 - 3000 / 8.75 = 147.143; -1200: 490 - 300 / 8.75 = 455.714.
  expect_point(point_at(positive, 0.0f), 460.0f, 147.143f, "0 positive");
  expect_point(point_at(negative, 0.0f), 460.0f, 455.714f, "0 negative");
  // The filler rows: 100 at 490 - 1600 / 8.75 = 307.143, -100 at 490 - 1400 / 8.75 = 330.
  expect_point(point_at(positive, -0.5f), 458.0f, 307.143f, "-0.5 positive");
  expect_point(point_at(negative, -0.5f), 458.0f, 330.0f, "-0.5 negative");
  // 80: 490 - 1580 / 8.75 = 309.429; -136: 490 - 1364 / 8.75 = 334.114.
  expect_point(point_at(positive, -45.0f), 280.0f, 309.429f, "-45 positive");
  expect_point(point_at(negative, -45.0f), 280.0f, 334.114f, "-45 negative");
  expect_point(point_at(positive, -90.0f), 100.0f, 314.0f, "-90 positive");

  // Zero line at 490 - 1500 / 8.75 = 318.57, ticks every 500 and every 15 degrees.
  EXPECT_TRUE(
      contains(svg, R"(<line x1="100" y1="318.57" x2="820" y2="318.57" class="zero-line")"));
  for (const char* label :
       {">-1500<", ">-500<", ">0<", ">1500<", ">2000<", ">-90<", ">-75<", ">15<", ">90<"}) {
    EXPECT_TRUE(contains(svg, label)) << label;
  }
  EXPECT_FALSE(contains(svg, ">2500<"));
  EXPECT_FALSE(contains(svg, ">-2000<"));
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
  expect_point(curves[0].pieces[1][0], 700.0f, 307.143f, "60 positive");
  EXPECT_EQ(curves[0].pieces[2].front().x, 696.0f);  // 59 goes on after the gap

  EXPECT_EQ(curves[1].point_count(), 360u);
  ASSERT_EQ(curves[1].pieces.size(), 2u);
  EXPECT_EQ(curves[1].pieces[0].back().x, 502.0f);   // 10.5
  EXPECT_EQ(curves[1].pieces[1].front().x, 498.0f);  // 9.5

  EXPECT_FALSE(contains(svg, "nan"));
  EXPECT_FALSE(contains(svg, "inf"));
  expect_well_formed(svg);
}

TEST(PlotSvgFigure, LogAxisPlotsMagnitudes) {
  std::vector<std::string> lines = sigxx_envelope_lines();
  lines[data_line_at(20.0f) - 1] = data_line(" 20.0", "0.000000E+00", "-.100000E+03");
  std::string svg = envelope_svg({envelope_from(lines)}, options_of(true));
  std::vector<Curve> curves = curves_of(svg);
  ASSERT_EQ(curves.size(), 2u);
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

// In English the figure's own words and the texts the envelope files give in
// Spanish change; the stress names, ratios, numbers and every coordinate
// stay, so the two figures differ only in their texts.
TEST(PlotSvgFigure, EnglishChangesTheWordsAndNothingElse) {
  struct Case {
    const char* header;
    const char* criterion;
    bool logarithmic;
    std::vector<const char*> english;
  };
  const Case cases[] = {
      {" ENVOLVENTE PARA LA TENSION UNIAXIAL SIGxx (SIGyy = TAUxy = 0)",
       " EL CRITERIO DE FALLO DE TENSION MAXIMA HA SIDO UTILIZADO",
       false,
       {"<title>ENVELOPE FOR UNIAXIAL STRESS SIGxx (SIGyy = TAUxy = 0)</title>",
        ">MAXIMUM STRESS FAILURE CRITERION</text>", ">FIBRE ANGLE (DEGREES)</text>",
        ">FAILURE STRESS SIGxx (MPa)</text>", ">MAXIMUM STRESS</text>"}},
      {" ENVOLVENTE PARA LA TENSION SIGyy =  0.500SIGxx (TAUxy = 0)",
       " EL CRITERIO DE FALLO DE TSAI-WU HA SIDO UTILIZADO",
       true,
       {"<title>ENVELOPE FOR STRESS SIGyy = 0.500SIGxx (TAUxy = 0)</title>",
        ">TSAI-WU FAILURE CRITERION</text>",
        ">FAILURE STRESS |SIGxx| (MPa, LOGARITHMIC SCALE)</text>", ">TENSION</text>",
        ">COMPRESSION</text>"}},
      {" ENVOLVENTE PARA SIGyy = -0.250SIGxx, TAUxy =  1.500SIGxx",
       " EL CRITERIO DE FALLO DE TSAI-HILL HA SIDO UTILIZADO",
       false,
       {"<title>ENVELOPE FOR SIGyy = -0.250SIGxx, TAUxy = 1.500SIGxx</title>",
        ">TSAI-HILL FAILURE CRITERION</text>"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines = sigxx_envelope_lines();
    lines[3] = c.header;
    lines[5] = c.criterion;
    FigureOptions options = options_of(c.logarithmic, "MPa");
    const std::string spanish = envelope_svg({envelope_from(lines)}, options);
    options.language = FigureLanguage::kEnglish;
    const std::string english = envelope_svg({envelope_from(lines)}, options);
    for (const char* text : c.english) EXPECT_TRUE(contains(english, text)) << text;
    for (const char* text :
         {"ENVOLVENTE", "CRITERIO DE", "GRADOS", "TENSION DE FALLO", "TRACCION", "MAXIMA"}) {
      EXPECT_FALSE(contains(english, text)) << text;
    }
    // Everything outside the text elements is the same.
    auto without_texts = [](std::string svg) {
      for (std::size_t at = svg.find("<t"); at != std::string::npos; at = svg.find("<t", at + 1)) {
        const std::size_t end = svg.find("</t", at);
        if (end != std::string::npos) svg.erase(at, end - at);
      }
      return svg;
    };
    EXPECT_EQ(without_texts(english), without_texts(spanish)) << c.header;
    expect_well_formed(english);
  }
  // The shear envelope's column names, and the key of branches that differ.
  EXPECT_EQ(figure_text(FigureLanguage::kEnglish, "POSITIVO"), "POSITIVE");
  EXPECT_EQ(figure_text(FigureLanguage::kEnglish, "NEGATIVO"), "NEGATIVE");
  EXPECT_EQ(figure_text(FigureLanguage::kEnglish,
                        "ENVOLVENTE PARA LA TENSION DE CORTANTE TAUxy (SIGxx = SIGyy = 0)"),
            "ENVELOPE FOR SHEAR STRESS TAUxy (SIGxx = SIGyy = 0)");
  EXPECT_EQ(figure_text(FigureLanguage::kSpanish, "TENSION MAXIMA"), "TENSION MAXIMA");
}

TEST(PlotSvgFigure, ARatioTooWideShowsAsAsterisksInTheTitle) {
  std::vector<std::string> lines = sigxx_envelope_lines();
  lines[3] = " ENVOLVENTE PARA SIGyy = ******SIGxx, TAUxy = -1.500SIGxx";
  std::string svg = envelope_svg({envelope_from(lines)}, {});
  EXPECT_TRUE(contains(svg, ">ENVOLVENTE PARA SIGyy = ******SIGxx, TAUxy = -1.500SIGxx</text>"));
  EXPECT_EQ(curves_of(svg).size(), 2u);
}

std::vector<Envelope> three_criteria() {
  std::vector<Envelope> envelopes;
  for (const char* criterion : {" EL CRITERIO DE FALLO DE TENSION MAXIMA HA SIDO UTILIZADO",
                                " EL CRITERIO DE FALLO DE TSAI-HILL HA SIDO UTILIZADO",
                                " EL CRITERIO DE FALLO DE TSAI-WU HA SIDO UTILIZADO"}) {
    std::vector<std::string> lines = sigxx_envelope_lines();
    lines[5] = criterion;
    envelopes.push_back(envelope_from(lines));
  }
  // The Tsai-Wu file reaches 3000 along the fibres: the common axis, in
  // steps of 500, runs from -1500 (300 under -1200, at least 5000 / 20) to
  // 3500 (3000 would be on the end), 400 / 5000 pixels per unit.
  envelopes[2].rows[180].positive = 3000.0f;
  return envelopes;
}

TEST(PlotSvgFigure, ThreeCriteriaOverlayInDistinctColoursAndLineStyles) {
  std::string svg = envelope_svg(three_criteria(), {});
  std::vector<Curve> curves = curves_of(svg);
  // Every positive branch, then every negative one, in file order.
  ASSERT_EQ(curves.size(), 6u);
  std::set<std::string> colours;
  std::set<std::string> dashes;
  for (std::size_t i = 0; i < 3; ++i) {
    const Curve& positive = curves[i];
    const Curve& negative = curves[i + 3];
    EXPECT_EQ(positive.branch, "positive");
    EXPECT_EQ(negative.branch, "negative");
    EXPECT_EQ(positive.point_count(), 361u);
    EXPECT_EQ(negative.point_count(), 361u);
    // Above and below the zero line the branches need no telling apart.
    EXPECT_EQ(negative.style, positive.style) << "both branches of a file alike";
    colours.insert(positive.style.stroke);
    dashes.insert(positive.style.dash);
  }
  EXPECT_EQ(colours.size(), 3u);
  EXPECT_EQ(dashes.size(), 3u) << "a line style per criterion, for grey-scale print";
  EXPECT_EQ(curves[0].style.dash, "none") << "the first file solid";
  // 3000: 490 - 4500 * 0.08 = 130; 1500: 490 - 3000 * 0.08 = 250.
  expect_point(point_at(curves[2], 0.0f), 460.0f, 130.0f, "Tsai-Wu at 0");
  expect_point(point_at(curves[0], 0.0f), 460.0f, 250.0f, "maximum stress at 0");

  for (const char* criterion : {"TENSION MAXIMA", "TSAI-HILL", "TSAI-WU"}) {
    EXPECT_TRUE(contains(svg, ">" + std::string(criterion) + "</text>")) << criterion;
  }
  EXPECT_TRUE(contains(svg, ">CRITERIOS DE FALLO: TENSION MAXIMA, TSAI-HILL, TSAI-WU</text>"));
  EXPECT_TRUE(
      contains(svg, ">ENVOLVENTE PARA LA TENSION UNIAXIAL SIGxx (SIGyy = TAUxy = 0)</text>"));
  expect_well_formed(svg);
}

TEST(PlotSvgFigure, LegendSamplesAreDrawnInTheirCurvesStyles) {
  for (bool logarithmic : {false, true}) {
    SCOPED_TRACE(logarithmic ? "log axis" : "linear axis");
    std::string svg = envelope_svg(three_criteria(), options_of(logarithmic));
    std::vector<Curve> curves = curves_of(svg);
    std::vector<LegendRow> legend = legend_of(svg);
    ASSERT_EQ(curves.size(), 6u);
    ASSERT_EQ(legend.size(), logarithmic ? 5u : 3u);
    const char* names[] = {"TENSION MAXIMA", "TSAI-HILL", "TSAI-WU"};
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(legend[i].label, names[i]);
      EXPECT_EQ(legend[i].sample, curves[i].style) << names[i];
    }
    if (!logarithmic) continue;
    // The key to the branches: a solid grey line, the negative one as much
    // thinner and lighter as the negative curves are.
    EXPECT_EQ(legend[3].label, "TRACCION");
    EXPECT_EQ(legend[4].label, "COMPRESION");
    EXPECT_EQ(legend[3].sample.dash, "none");
    EXPECT_EQ(legend[4].sample.dash, "none");
    EXPECT_EQ(legend[3].sample.width, curves[0].style.width);
    EXPECT_EQ(legend[4].sample.width, curves[3].style.width);
    std::array<int, 3> dark = channels(legend[3].sample.stroke);
    std::array<int, 3> light = channels(legend[4].sample.stroke);
    EXPECT_EQ(dark[0], dark[1]) << "grey";
    EXPECT_EQ(dark[1], dark[2]) << "grey";
    EXPECT_EQ(light[0], light[1]) << "grey";
    EXPECT_EQ(light[1], light[2]) << "grey";
    EXPECT_GT(light[0], dark[0]);
  }
}

// On a log axis both branches are magnitudes and can coincide: each file's
// negative branch keeps the file's dash pattern, is thinner and lighter in
// every channel, and is drawn after every positive branch, so that it shows
// inside a positive branch it runs along.
TEST(PlotSvgFigure, LogAxisDrawsTheNegativeBranchLightOverThePositiveOnes) {
  // Six files of one criterion: six dash patterns.
  std::vector<Envelope> envelopes;
  for (int i = 0; i < 6; ++i) {
    envelopes.push_back(envelope_from(sigxx_envelope_lines(), std::to_string(i) + ".txt"));
  }
  std::vector<Curve> curves = curves_of(envelope_svg(envelopes, options_of(true)));
  ASSERT_EQ(curves.size(), 12u);
  std::set<std::string> dashes;
  for (std::size_t i = 0; i < 6; ++i) {
    const Curve& positive = curves[i];
    const Curve& negative = curves[i + 6];
    EXPECT_EQ(positive.branch, "positive") << i;
    EXPECT_EQ(negative.branch, "negative") << i;
    dashes.insert(positive.style.dash);
    EXPECT_EQ(negative.style.dash, positive.style.dash) << i;
    EXPECT_LT(negative.style.width, positive.style.width) << i;
    std::array<int, 3> dark = channels(positive.style.stroke);
    std::array<int, 3> light = channels(negative.style.stroke);
    for (std::size_t c = 0; c < 3; ++c) {
      // Lighter wherever the colour is not already white in that channel.
      if (dark[c] < 255) {
        EXPECT_GT(light[c], dark[c]) << i << " channel " << c;
      }
    }
  }
  EXPECT_EQ(dashes.size(), 6u);
}

TEST(PlotSvgFigure, TheUnitGoesOnTheStressAxisLabelAsText) {
  const Envelope envelope = envelope_from(sigxx_envelope_lines());
  struct Case {
    FigureOptions options;
    const char* label;
  };
  const Case cases[] = {
      {options_of(false), ">TENSION DE FALLO SIGxx</text>"},
      {options_of(false, "MPa"), ">TENSION DE FALLO SIGxx (MPa)</text>"},
      {options_of(true), ">TENSION DE FALLO |SIGxx| (ESCALA LOGARITMICA)</text>"},
      {options_of(true, "ksi"), ">TENSION DE FALLO |SIGxx| (ksi, ESCALA LOGARITMICA)</text>"},
      // Markup in the unit stays text; UTF-8 passes as it is.
      {options_of(false, "N/mm\xc2\xb2 <\"&'>"),
       ">TENSION DE FALLO SIGxx (N/mm\xc2\xb2 &lt;&quot;&amp;&apos;&gt;)</text>"},
  };
  for (const Case& c : cases) {
    std::string svg = envelope_svg({envelope}, c.options);
    EXPECT_TRUE(contains(svg, c.label)) << c.label;
    expect_well_formed(svg);
  }
}

// Every point of every curve stands at least 5% of the plot height (20
// pixels) inside the frame, y from 90 + 20 to 490 - 20, on either axis,
// also where the extreme values fall on round ticks or whole decades.
TEST(PlotSvgFigure, CurvesKeepClearOfTheFrame) {
  std::vector<std::string> round = sigxx_envelope_lines();
  round[data_line_at(90.0f) - 1] = data_line(" 90.0", "0.100000E+02", "-.246000E+03");
  round[data_line_at(0.0f) - 1] = data_line("  0.0", "0.200000E+04", "-.100000E+04");
  const std::vector<std::vector<Envelope>> figures = {
      {envelope_from(sigxx_envelope_lines())},
      three_criteria(),
      {envelope_from(round)},
  };
  for (const std::vector<Envelope>& envelopes : figures) {
    for (bool logarithmic : {false, true}) {
      std::vector<Curve> curves = curves_of(envelope_svg(envelopes, options_of(logarithmic)));
      ASSERT_EQ(curves.size(), 2 * envelopes.size());
      for (const Curve& curve : curves) {
        for (const Point& point : curve.points()) {
          EXPECT_GE(point.y, 110.0f - 0.01f) << envelopes.size() << " files, log " << logarithmic;
          EXPECT_LE(point.y, 470.0f + 0.01f) << envelopes.size() << " files, log " << logarithmic;
        }
      }
    }
  }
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

// U+FFFE and U+FFFF are valid UTF-8 but no XML characters: a unit typed with
// them (a crafted link on the page, say) leaves them out, and the figure
// stays one that XML parsers read.
TEST(PlotSvgFigure, CharactersXmlForbidsAreLeftOut) {
  FigureOptions options;
  options.units = "M\xEF\xBF\xBEPa\xEF\xBF\xBF";
  const std::string svg = envelope_svg({envelope_from(sigxx_envelope_lines())}, options);
  EXPECT_TRUE(contains(svg, "(MPa)</text>"));
  EXPECT_FALSE(contains(svg, "\xEF\xBF\xBE"));
  EXPECT_FALSE(contains(svg, "\xEF\xBF\xBF"));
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
}  // namespace plyrupt::test
