// The page's outputs in-process: the figure made from the envelope table's
// floats is the figure plyrupt-plot draws from the CSV text, and the texts
// have the programs' layouts.
#include "web/page_outputs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "formats/envelope_csv_read.h"
#include "plot/svg_figure.h"

namespace plyrupt {
namespace {

PageState state_of(EnvelopeType load, float k1, float k2, bool logarithmic,
                   FigureLanguage language) {
  PageState state;
  state.strengths = {1500.0F, 1200.0F, 40.0F, 200.0F, 70.0F};
  state.criteria = {Criterion::kMaxStress, Criterion::kTsaiHill, Criterion::kTsaiWu};
  state.load = {load, k1, k2};
  state.angle_degrees = 30.0F;
  state.stress = {100.0F, 20.0F, 10.0F};
  state.logarithmic = logarithmic;
  state.units = "MPa";
  state.language = language;
  return state;
}

TEST(PageOutputs, TheFigureIsPlyruptPlotsFigureOfTheCsv) {
  const struct {
    EnvelopeType load;
    float k1, k2;
    bool logarithmic;
    FigureLanguage language;
  } kCases[] = {
      {EnvelopeType::kUniaxialX, 0.0F, 0.0F, false, FigureLanguage::kSpanish},
      {EnvelopeType::kUniaxialY, 0.0F, 0.0F, true, FigureLanguage::kEnglish},
      {EnvelopeType::kShear, 0.0F, 0.0F, true, FigureLanguage::kSpanish},
      {EnvelopeType::kBiaxial, -1.5F, 0.0F, false, FigureLanguage::kEnglish},
      // A plane load with a ratio of no short decimal form: the CSV's text
      // reads back to the same float.
      {EnvelopeType::kPlane, 0.1F, 1.0F / 3.0F, true, FigureLanguage::kEnglish},
      // k2 = 0: Tsai-Hill never fails along some paths (inf in the CSV).
      {EnvelopeType::kPlane, 0.5F, 0.0F, false, FigureLanguage::kSpanish},
  };
  for (const auto& c : kCases) {
    PageState state = state_of(c.load, c.k1, c.k2, c.logarithmic, c.language);
    if (c.load == EnvelopeType::kPlane && c.k2 == 0.0F) state.strengths = {100, 80, 250, 300, 60};
    const ResultTable table = page_envelope_table(state);
    const std::string csv = page_envelope_csv(table);
    const Result<std::vector<Envelope>> read = parse_envelope_csv(csv, kPageCsvName);
    ASSERT_EQ(read.error(), "");
    ASSERT_EQ((*read).size(), 3u);
    FigureOptions options;
    options.logarithmic = c.logarithmic;
    options.units = "MPa";
    options.language = c.language;
    EXPECT_EQ(page_envelope_svg(table, state), envelope_svg((*read), options))
        << static_cast<int>(c.load) << " " << c.k1 << " " << c.k2;
  }
}

TEST(PageOutputs, TheShownFigureIsTheDownloadWithItsGeometry) {
  for (const bool logarithmic : {false, true}) {
    const PageState state =
        state_of(EnvelopeType::kBiaxial, 0.5F, 0.0F, logarithmic, FigureLanguage::kEnglish);
    const ResultTable table = page_envelope_table(state);
    const std::string download = page_envelope_svg(table, state);
    std::string shown = page_figure_svg(table, state);
    // The plot area of svg_figure.h: x from 100 to 820 for -90 to +90
    // degrees, y from 90 to 490.
    const std::string geometry =
        " data-plot-left=\"100\" data-plot-right=\"820\" data-plot-top=\"90\""
        " data-plot-bottom=\"490\" data-angle-left=\"-90\" data-angle-right=\"90\"";
    const std::size_t at = shown.find(geometry);
    ASSERT_NE(at, std::string::npos) << shown.substr(0, 400);
    EXPECT_LT(at, shown.find('>', shown.find("<svg ")));
    EXPECT_EQ(shown.erase(at, geometry.size()), download);

    // Every point of the first curve stands where that mapping puts its
    // row's angle: +90 degrees down to -90 by half degrees.
    const std::size_t d = download.find(" d=\"M") + 4;
    const std::string path = download.substr(d, download.find('"', d) - d);
    std::size_t row = 0;
    for (std::size_t p = 0; p < path.size(); p = path.find_first_of("ML", p + 1)) {
      const double x = std::stod(path.substr(p + 1));
      const double angle = 90.0 - 0.5 * static_cast<double>(row++);
      EXPECT_NEAR(x, 100.0 + (angle + 90.0) * 720.0 / 180.0, 0.005) << row;
    }
    EXPECT_EQ(row, 361u);
  }
}

TEST(PageOutputs, TheReadoutIsTheCsvAtTheNearestRow) {
  PageState state = state_of(EnvelopeType::kUniaxialX, 0, 0, false, FigureLanguage::kSpanish);
  state.criteria = {Criterion::kTsaiWu, Criterion::kMaxStress};
  const ResultTable table = page_envelope_table(state);
  const std::string csv = page_envelope_csv(table);
  // The CSV's line of a criterion at an angle, without its load and ratios.
  const auto csv_at = [&](const std::string& word, const std::string& angle) {
    const std::string start = word + ",uniaxial-x,,," + angle + ",";
    const std::size_t at = csv.find("\n" + start) + 1;
    const std::string line = csv.substr(at, csv.find('\n', at) - at);
    return word + "," + line.substr(start.size() - angle.size() - 1) + "\n";
  };
  const struct {
    float asked;
    const char* row;
  } kCases[] = {
      {30.0F, "30"}, {29.8F, "30"},     {30.2F, "30"},  {30.25F, "30.5"},  // the nearer to +90
      {-0.1F, "0"},  {-12.5F, "-12.5"}, {200.0F, "90"}, {-1000.0F, "-90"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.asked);
    EXPECT_EQ(page_readout(table, c.asked), csv_at("tsai-wu", c.row) + csv_at("max-stress", c.row));
  }
  // SIGxx alone at 90 degrees is SIG22 alone: 40 pulling, 200 pushing.
  EXPECT_EQ(csv_at("max-stress", "90"), "max-stress,90,40,-200\n");
  EXPECT_EQ(page_readout(table, std::numeric_limits<float>::quiet_NaN()), "");
}

TEST(PageOutputs, TheFilesHaveTheProgramsLayouts) {
  const PageState state =
      state_of(EnvelopeType::kPlane, 0.5F, 0.25F, false, FigureLanguage::kEnglish);
  // Envelop.txt: 10 header lines and 361 data lines, each ending in CR LF;
  // the header line shows both ratios in F6.3.
  const std::string envelope = page_envelope_file(state, Criterion::kTsaiWu);
  std::size_t lines = 0;
  for (std::size_t at = envelope.find("\r\n"); at != std::string::npos;
       at = envelope.find("\r\n", at + 2)) {
    ++lines;
  }
  EXPECT_EQ(lines, 371u);
  EXPECT_NE(envelope.find(" ENVOLVENTE PARA SIGyy =  0.500SIGxx, TAUxy =  0.250SIGxx\r\n"),
            std::string::npos);
  EXPECT_NE(envelope.find(" EL CRITERIO DE FALLO DE TSAI-WU HA SIDO UTILIZADO\r\n"),
            std::string::npos);
  // The first data line is the row at +90 degrees: one blank, then F5.1.
  EXPECT_NE(envelope.find("\r\n  90.0  "), std::string::npos);

  // Answer.txt: 22 lines; the results block as the console shows it is its
  // last 10 lines.
  const std::string answer = page_answer_file(state, Criterion::kMaxStress);
  const std::string block = page_single_angle_results(state, Criterion::kMaxStress);
  EXPECT_EQ(std::count(answer.begin(), answer.end(), '\n'), 22);
  EXPECT_EQ(std::count(block.begin(), block.end(), '\n'), 10);
  ASSERT_GE(answer.size(), block.size());
  EXPECT_EQ(answer.substr(answer.size() - block.size()), block);
  EXPECT_NE(answer.find(" * RESISTENCIAS AL FALLO OBTENIDAS PARA   30.0-GRADOS\r\n"),
            std::string::npos);
  // Maximum stress at 30 degrees under SIGxx alone: SIG11 = 0.75 SIGxx, SIG22
  // = 0.25 SIGxx, TAU12 = -0.433 SIGxx; the least of 1500/0.75 = 2000,
  // 40/0.25 = 160 and 70/0.433 = 161.7 is 160: 0.160000E+03.
  EXPECT_NE(block.find("     SIGxx(+) = 0.160000E+03"), std::string::npos) << block;
}

TEST(PageOutputs, StrengthRatiosOneLinePerCriterion) {
  PageState state = state_of(EnvelopeType::kUniaxialX, 0, 0, false, FigureLanguage::kSpanish);
  state.angle_degrees = 0.0F;
  // At 0 degrees the state (100, 20, 0) is the fibre-axis state. Maximum
  // stress: min(1500/100, 40/20) = 2; reversed: min(1200/100, 200/20) = 10.
  // Zero stress never fails: inf.
  state.criteria = {Criterion::kMaxStress};
  state.stress = {100.0F, 20.0F, 0.0F};
  EXPECT_EQ(page_strength_ratios(state), "max-stress,2,10\n");
  state.stress = {0.0F, 0.0F, 0.0F};
  EXPECT_EQ(page_strength_ratios(state), "max-stress,inf,inf\n");
}

TEST(PageOutputs, MaterialsOnePerLine) {
  const std::string materials = page_materials();
  EXPECT_EQ(materials.substr(0, materials.find('\n')),
            "t300-5208\tcarbon/epoxy\t1500\t1500\t40\t246\t68\tS. W. Tsai and H. T. Hahn, "
            "Introduction to Composite Materials, Technomic, 1980");
  EXPECT_EQ(std::count(materials.begin(), materials.end(), '\n'), 7);
}

}  // namespace
}  // namespace plyrupt
