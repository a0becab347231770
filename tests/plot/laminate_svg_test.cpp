// plyrupt-plot's laminate figures: the failure envelope on one scale for
// both load components (a load twice as large lies twice as far from the
// origin, across or up), closed curves, first-ply solid and last-ply dashed
// in the criterion's colour; and the stresses through the thickness drawn
// ply by ply with the interfaces and the plies' angles. Then the program:
// a laminate CSV alone, its options, and plyrupt-calc's real output drawn.
#include "plot/laminate_svg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "shell_run.h"
#include "temp_folder.h"
#include "xmllint.h"

namespace plyrupt::test {
namespace {

struct Point {
  float x, y;
};

struct Path {
  std::string attributes;
  std::vector<std::vector<Point>> pieces;
  bool closed = false;
};

std::vector<Path> paths_of(const std::string& svg) {
  std::vector<Path> paths;
  const std::regex path_pattern("<path([^>]*) d=\"([^\"]*)\"/>");
  const std::regex point_pattern("([ML])(-?[0-9.]+),(-?[0-9.]+)");
  for (std::sregex_iterator p(svg.begin(), svg.end(), path_pattern), end; p != end; ++p) {
    Path path{(*p)[1], {}, false};
    const std::string d = (*p)[2];
    for (std::sregex_iterator q(d.begin(), d.end(), point_pattern); q != end; ++q) {
      if ((*q)[1] == "M") path.pieces.emplace_back();
      path.pieces.back().push_back({std::stof((*q)[2]), std::stof((*q)[3])});
    }
    path.closed = d.ends_with(" Z");
    paths.push_back(path);
  }
  return paths;
}

bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

LaminateEnvelopeTable envelope_fixture() {
  LaminateEnvelopeTable table{"e.csv", "nx", "ny", {}};
  table.curves.push_back({Criterion::kTsaiWu, false, {{1000, 0}, {0, 500}, {-800, 0}, {0, -250}}});
  table.curves.push_back({Criterion::kTsaiWu, true, {{2000, 0}, {0, 1000}, {-1600, 0}, {0, -500}}});
  return table;
}

TEST(LaminateEnvelopeSvg, OneScaleClosedCurvesAndTheirStyles) {
  FigureOptions options;
  options.units = "N/mm";
  const std::string svg = laminate_envelope_svg(envelope_fixture(), options);
  const std::vector<Path> paths = paths_of(svg);
  ASSERT_EQ(paths.size(), 2u);
  for (const Path& path : paths) {
    ASSERT_EQ(path.pieces.size(), 1u);
    ASSERT_EQ(path.pieces[0].size(), 4u);
    EXPECT_TRUE(path.closed);
  }
  // The origin lies where the points on the axes cross: (2000, 0) gives its
  // y, (0, 1000) its x. 2000 to the right must be twice 1000 upwards.
  const std::vector<Point>& last = paths[1].pieces[0];
  const float origin_x = last[1].x;
  const float origin_y = last[0].y;
  EXPECT_NEAR(last[0].x - origin_x, 2 * (origin_y - last[1].y), 0.02f);
  EXPECT_NEAR(origin_x - last[2].x, 1.6f * (origin_y - last[1].y), 0.02f);
  // The first-ply curve is half the last-ply one in every direction.
  const std::vector<Point>& first = paths[0].pieces[0];
  EXPECT_NEAR(first[0].x - origin_x, (last[0].x - origin_x) / 2, 0.02f);
  EXPECT_NEAR(origin_y - first[1].y, (origin_y - last[1].y) / 2, 0.02f);
  // One colour for the criterion; solid first ply, dashed last ply.
  const std::regex stroke(" stroke=\"(#[0-9a-f]{6})\"");
  std::smatch a, b;
  ASSERT_TRUE(std::regex_search(paths[0].attributes, a, stroke));
  ASSERT_TRUE(std::regex_search(paths[1].attributes, b, stroke));
  EXPECT_EQ(a[1], b[1]);
  EXPECT_TRUE(has(paths[0].attributes, "stroke-dasharray=\"none\""));
  EXPECT_TRUE(has(paths[1].attributes, "stroke-dasharray=\"8 5\""));
  for (const char* text : {">TSAI-WU, PRIMERA LAMINA<", ">TSAI-WU, ULTIMA LAMINA<", ">nx (N/mm)<",
                           ">ny (N/mm)<", ">ENVOLVENTE DE FALLO DEL LAMINADO<",
                           "PLANO nx-ny: PRIMERA LAMINA (CONTINUA), ULTIMA LAMINA (DISCONTINUA)"}) {
    EXPECT_TRUE(has(svg, text)) << text;
  }
  options.language = FigureLanguage::kEnglish;
  const std::string english = laminate_envelope_svg(envelope_fixture(), options);
  EXPECT_TRUE(has(english, ">TSAI-WU, LAST PLY<"));
  EXPECT_TRUE(has(english, "PLANE nx-ny: FIRST PLY (SOLID), LAST PLY (DASHED)"));
}

// A direction that never fails leaves a gap: the curve is not closed.
TEST(LaminateEnvelopeSvg, ADirectionThatNeverFailsLeavesAGap) {
  LaminateEnvelopeTable table = envelope_fixture();
  table.curves.resize(1);
  table.curves[0].points[1] = {0, INFINITY};
  const std::vector<Path> paths = paths_of(laminate_envelope_svg(table, {}));
  ASSERT_EQ(paths.size(), 1u);
  EXPECT_EQ(paths[0].pieces.size(), 2u);
  EXPECT_FALSE(paths[0].closed);
}

// Two plies 1 thick, z from -1 to 1 over the plot's 400 pixels from y = 490
// up to 90: z = -1, -0.5, 0, 0.5, 1 at y = 490, 390, 290, 190, 90.
ThroughThicknessTable thickness_fixture() {
  return {"t.csv",
          {{1, 0, -1, {10, 1, 0}, {10, 1, 0}},
           {1, 0, -0.5, {20, 2, 0}, {20, 2, 0}},
           {1, 0, 0, {30, 3, 0}, {30, 3, 0}},
           {2, 90, 0, {4, 40, 0}, {40, 4, 0}},
           {2, 90, 0.5, {5, 50, 0}, {50, 5, 0}},
           {2, 90, 1, {6, 60, 0}, {60, 6, 0}}}};
}

TEST(ThroughThicknessSvg, EachPlyItsOwnPieceAtItsZ) {
  const std::string svg = through_thickness_svg(thickness_fixture(), {});
  const std::vector<Path> paths = paths_of(svg);
  ASSERT_EQ(paths.size(), 3u);
  for (const Path& path : paths) {
    ASSERT_EQ(path.pieces.size(), 2u);
    const float ys[2][3] = {{490, 390, 290}, {290, 190, 90}};
    for (std::size_t k = 0; k < 2; ++k) {
      ASSERT_EQ(path.pieces[k].size(), 3u);
      for (std::size_t f = 0; f < 3; ++f) EXPECT_NEAR(path.pieces[k][f].y, ys[k][f], 0.01f);
    }
  }
  // SIG11 jumps from 30 to 40 at the interface: further right above it.
  EXPECT_GT(paths[0].pieces[1][0].x, paths[0].pieces[0][2].x);
  const std::string interfaces = svg.substr(svg.find("<g class=\"interfaces\""));
  std::size_t lines = 0;
  const std::string group = interfaces.substr(0, interfaces.find("</g>"));
  for (std::size_t at = group.find("<line"); at != std::string::npos;
       at = group.find("<line", at + 1)) {
    ++lines;
  }
  EXPECT_EQ(lines, 3u);
  for (const char* text : {">LAMINA 1: 0 GRADOS<", ">LAMINA 2: 90 GRADOS<", ">SIG11<", ">TAU12<",
                           ">TENSIONES A TRAVES DEL ESPESOR<"}) {
    EXPECT_TRUE(has(svg, text)) << text;
  }
  // In the laminate's axes ply 2's first stress is sx = 4, left of s1 = 40.
  FigureOptions laminate;
  laminate.laminate_axes = true;
  laminate.language = FigureLanguage::kEnglish;
  const std::string english = through_thickness_svg(thickness_fixture(), laminate);
  EXPECT_LT(paths_of(english)[0].pieces[1][0].x, paths[0].pieces[1][0].x);
  EXPECT_TRUE(has(english, ">SIGxx<"));
  EXPECT_TRUE(has(english, ">PLY 2: 90 DEGREES<"));
}

ShellRun run_in(const std::string& folder, const std::string& command) {
  return run_shell(folder, command);
}

// plyrupt-calc's own CSVs drawn by the program; a laminate CSV alone.
TEST(PlotLaminateCommand, DrawsPlyruptCalcsLaminateCsvs) {
  const TempFolder scratch;
  const std::string folder = scratch.path();
  const std::string calc = "'" PLYRUPT_CALC_BINARY
                           "' --layup '[0/45/-45/90]s' --material "
                           "as4-3501-6 --ply-thickness 0.125 ";
  const std::string plot = "'" PLYRUPT_PLOT_BINARY "' ";
  ASSERT_EQ(
      run_in(folder, calc + "--laminate-envelope nx,nxy --last-ply --format csv > e.csv").status,
      0);
  ASSERT_EQ(run_in(folder, calc + "--load 100,0,0,1,0,0 --through-thickness > t.csv").status, 0);
  for (const char* arguments :
       {"e.csv -o e.svg", "t.csv -o t.svg --axes laminate --lang en", "t.csv -o u.svg"}) {
    const ShellRun run = run_in(folder, plot + arguments);
    EXPECT_EQ(run.status, 0) << arguments << ": " << run.err;
    EXPECT_EQ(run.err, "");
  }
  // Every direction of this laminate fails: six closed curves.
  const std::string svg = read_file(folder + "/e.svg").value_or("");
  const std::vector<Path> paths = paths_of(svg);
  EXPECT_EQ(paths.size(), 6u);
  for (const Path& path : paths) EXPECT_TRUE(path.closed);
  if (xmllint_present()) {
    for (const char* name : {"/e.svg", "/t.svg", "/u.svg"}) {
      EXPECT_TRUE(xmllint_accepts(folder + name)) << name;
    }
  }
  const struct {
    std::string arguments;
    std::string message;
  } kRefused[] = {
      {"e.csv t.csv", "plyrupt-plot: e.csv: a laminate CSV is drawn on its own"},
      {"--log e.csv", "plyrupt-plot: --log: for the envelopes of a ply, not for e.csv"},
      {"--axes ply t.csv", "plyrupt-plot: --axes: unknown axes 'ply' (material, laminate)"},
      {"--axes laminate e.csv", "plyrupt-plot: --axes: for a through-thickness CSV"},
  };
  for (const auto& c : kRefused) {
    const ShellRun run = run_in(folder, plot + c.arguments + " -o x.svg");
    EXPECT_EQ(run.status, 2) << c.arguments;
    EXPECT_TRUE(run.err.starts_with(c.message)) << run.err;
    EXPECT_FALSE(file_exists(folder + "/x.svg"));
  }
}

}  // namespace
}  // namespace plyrupt::test
