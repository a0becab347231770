// Reading envelope files: every form of header, criterion and column titles
// that the envelope analysis writes, the data rows as they stand, and the
// refusal of anything else with the file name and line number.
#include "formats/envelope_file_read.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "envelope_lines.h"
#include "formats/envelope_read.h"
#include "temp_folder.h"

namespace plyrupt::test {
namespace {

// The sampled rows include both ends, the middle and its neighbour, so a shift by one row would
// show. The name passed to the parser becomes the source and is not opened as a file.
TEST(PlotEnvelopeFile, ReadsTheFixtureRowsAsTheyStand) {
  Result<Envelope> read = parse_envelope(crlf_text(sigxx_envelope_lines()), "Envelop.txt");
  ASSERT_TRUE(read.has_value()) << read.error();
  const Envelope& envelope = *read;
  EXPECT_EQ(envelope.source, "Envelop.txt");
  EXPECT_EQ(envelope.type, EnvelopeType::kUniaxialX);
  EXPECT_EQ(envelope.title, "ENVOLVENTE PARA LA TENSION UNIAXIAL SIGxx (SIGyy = TAUxy = 0)");
  EXPECT_EQ(envelope.criterion, "TENSION MAXIMA");
  EXPECT_EQ(envelope.stress, "SIGxx");
  EXPECT_EQ(envelope.positive_name, "TRACCION");
  EXPECT_EQ(envelope.negative_name, "COMPRESION");
  // Angles run from 90 down to -90 in steps of 0.5, which makes 180 / 0.5 + 1 = 361 rows. The
  // assertion also guards the indexing below, which goes up to row 360.
  ASSERT_EQ(envelope.rows.size(), 361u);

  struct Expected {
    std::size_t row;
    float angle, positive, negative;
  };
  // A row's index is twice its distance from 90 degrees: 30 degrees stands at (90 - 30) * 2 = 120,
  // and -45 at (90 + 45) * 2 = 270.
  const Expected rows[] = {
      {0, 90.0f, 40.0f, -246.0f},        {1, 89.5f, 100.0f, -100.0f},
      {120, 30.0f, 157.039f, -157.039f}, {180, 0.0f, 1500.0f, -1200.0f},
      {181, -0.5f, 100.0f, -100.0f},     {270, -45.0f, 80.0f, -136.0f},
      {360, -90.0f, 40.0f, -246.0f},
  };
  for (const Expected& e : rows) {
    EXPECT_EQ(envelope.rows[e.row].angle, e.angle) << "row " << e.row;
    EXPECT_EQ(envelope.rows[e.row].positive, e.positive) << "row " << e.row;
    EXPECT_EQ(envelope.rows[e.row].negative, e.negative) << "row " << e.row;
  }
}

// Crosses eight headers with three criterion lines, 24 files in all, to show that the criterion is
// read independently of the load. The ratio fields include asterisks and NaN, which are accepted
// as text for the title.
TEST(PlotEnvelopeFile, ReadsEveryHeaderCriterionAndColumnTitles) {
  // Shared by the cases whose stress is SIGxx: the uniaxial x load and the loads given by ratios
  // to SIGxx.
  const std::string sigxx_titles[] = {"  FIBRA     TRACCION        COMPRESION",
                                      "  ANGULO     SIGxx            SIGxx"};
  struct Case {
    std::string header;
    std::string first_title, second_title;
    // Compared with the enumerator cast to int, so this pins the numeric values as well: 1 for
    // uniaxial x up to 5 for plane. Reordering the enumeration would fail here.
    int type;
    // The title is the header without its leading blank and with the blanks of the ratio field
    // trimmed: "SIGyy =  NaN  SIGxx" becomes "SIGyy = NaNSIGxx".
    std::string title, stress, positive_name;
  };
  const Case cases[] = {
      {" ENVOLVENTE PARA LA TENSION UNIAXIAL SIGxx (SIGyy = TAUxy = 0)", sigxx_titles[0],
       sigxx_titles[1], 1, "ENVOLVENTE PARA LA TENSION UNIAXIAL SIGxx (SIGyy = TAUxy = 0)", "SIGxx",
       "TRACCION"},
      {" ENVOLVENTE PARA LA TENSION UNIAXIAL SIGyy (SIGxx = TAUxy = 0)",
       "  FIBRA     TRACCION        COMPRESION", "  ANGULO     SIGyy            SIGyy", 2,
       "ENVOLVENTE PARA LA TENSION UNIAXIAL SIGyy (SIGxx = TAUxy = 0)", "SIGyy", "TRACCION"},
      {" ENVOLVENTE PARA LA TENSION DE CORTANTE TAUxy (SIGxx = SIGyy = 0)",
       "  FIBRA     POSITIVO         NEGATIVO", "  ANGULO     TAUxy            TAUxy", 3,
       "ENVOLVENTE PARA LA TENSION DE CORTANTE TAUxy (SIGxx = SIGyy = 0)", "TAUxy", "POSITIVO"},
      {" ENVOLVENTE PARA LA TENSION SIGyy =  0.500SIGxx (TAUxy = 0)", sigxx_titles[0],
       sigxx_titles[1], 4, "ENVOLVENTE PARA LA TENSION SIGyy = 0.500SIGxx (TAUxy = 0)", "SIGxx",
       "TRACCION"},
      // A ratio too wide for its field shows as asterisks, and so does the title.
      {" ENVOLVENTE PARA LA TENSION SIGyy = ******SIGxx (TAUxy = 0)", sigxx_titles[0],
       sigxx_titles[1], 4, "ENVOLVENTE PARA LA TENSION SIGyy = ******SIGxx (TAUxy = 0)", "SIGxx",
       "TRACCION"},
      {" ENVOLVENTE PARA SIGyy = -1.250SIGxx, TAUxy =  0.200SIGxx", sigxx_titles[0],
       sigxx_titles[1], 5, "ENVOLVENTE PARA SIGyy = -1.250SIGxx, TAUxy = 0.200SIGxx", "SIGxx",
       "TRACCION"},
      {" ENVOLVENTE PARA SIGyy = 99.999SIGxx, TAUxy = ******SIGxx", sigxx_titles[0],
       sigxx_titles[1], 5, "ENVOLVENTE PARA SIGyy = 99.999SIGxx, TAUxy = ******SIGxx", "SIGxx",
       "TRACCION"},
      {" ENVOLVENTE PARA SIGyy =  NaN  SIGxx, TAUxy =  0.000SIGxx", sigxx_titles[0],
       sigxx_titles[1], 5, "ENVOLVENTE PARA SIGyy = NaNSIGxx, TAUxy = 0.000SIGxx", "SIGxx",
       "TRACCION"},
  };
  const std::string criteria[][2] = {
      {" EL CRITERIO DE FALLO DE TENSION MAXIMA HA SIDO UTILIZADO", "TENSION MAXIMA"},
      {" EL CRITERIO DE FALLO DE TSAI-HILL HA SIDO UTILIZADO", "TSAI-HILL"},
      {" EL CRITERIO DE FALLO DE TSAI-WU HA SIDO UTILIZADO", "TSAI-WU"},
  };
  for (const Case& c : cases) {
    for (const auto& criterion : criteria) {
      std::vector<std::string> lines = sigxx_envelope_lines();
      lines[3] = c.header;
      lines[5] = criterion[0];
      lines[8] = c.first_title;
      lines[9] = c.second_title;
      Result<Envelope> read = parse_envelope(crlf_text(lines), "e.txt");
      ASSERT_TRUE(read.has_value()) << c.header << "\n" << read.error();
      EXPECT_EQ(static_cast<int>(read->type), c.type) << c.header;
      EXPECT_EQ(read->title, c.title);
      EXPECT_EQ(read->stress, c.stress) << c.header;
      EXPECT_EQ(read->positive_name, c.positive_name) << c.header;
      EXPECT_EQ(read->criterion, criterion[1]);
    }
  }
}

// Non-finite words and zeros take the place of ordinary stresses in two neighbouring rows and must
// arrive as float values.
TEST(PlotEnvelopeFile, KeepsNonFiniteValuesAndZeros) {
  std::vector<std::string> lines = sigxx_envelope_lines();
  // data_line_at counts lines from one, hence the subtraction. The words are padded to the 12
  // characters of a stress field, since a data line of another length than 37 is refused.
  lines[data_line_at(60.0f) - 1] = data_line(" 60.0", " Infinity   ", " -Infinity  ");
  lines[data_line_at(59.5f) - 1] = data_line(" 59.5", " NaN        ", "0.000000E+00");
  Result<Envelope> read = parse_envelope(crlf_text(lines), "e.txt");
  ASSERT_TRUE(read.has_value()) << read.error();
  // 60 degrees is row (90 - 60) * 2 = 60, and 59.5 is the row after it.
  const EnvelopeFileRow& infinite = read->rows[60];
  EXPECT_EQ(infinite.angle, 60.0f);
  EXPECT_EQ(infinite.positive, std::numeric_limits<float>::infinity());
  EXPECT_EQ(infinite.negative, -std::numeric_limits<float>::infinity());
  EXPECT_TRUE(std::isnan(read->rows[61].positive));
  EXPECT_EQ(read->rows[61].negative, 0.0f);
}

TEST(PlotEnvelopeFile, AcceptsLineFeedsAloneAndAMissingLastLineEnd) {
  std::vector<std::string> lines = sigxx_envelope_lines();
  std::string line_feeds;
  for (const std::string& line : lines) line_feeds += line + "\n";
  std::string crlf = crlf_text(lines);
  // The three texts are line feeds throughout, CR LF without the final pair, and line feeds
  // without the final one. Two characters are cut in the second case and one in the third, so the
  // last data line itself stays whole.
  for (const std::string& text :
       {line_feeds, crlf.substr(0, crlf.size() - 2), line_feeds.substr(0, line_feeds.size() - 1)}) {
    Result<Envelope> read = parse_envelope(text, "e.txt");
    ASSERT_TRUE(read.has_value()) << read.error();
    // The last row is the one at risk when its line end is gone, so reaching -90 shows that it was
    // read.
    EXPECT_EQ(read->rows.back().angle, -90.0f);
  }
}

// Each case spoils a valid file in one place, so the expected message can come from that change
// alone. Files with too few lines are reported at the line after their last, such as 201 for a
// file of 200.
TEST(PlotEnvelopeFile, RefusesWhatIsNotAnEnvelopeFileNamingFileAndLine) {
  using Lines = std::vector<std::string>;
  struct Case {
    const char* what;
    std::function<void(Lines&)> change;
    std::string error;
  };
  const Case cases[] = {
      {"empty file", [](Lines& l) { l.clear(); },
       "bad.txt:1: file ends after 0 lines; an envelope file has 371"},
      {"truncated after 200 lines", [](Lines& l) { l.resize(200); },
       "bad.txt:201: file ends after 200 lines; an envelope file has 371"},
      {"truncated within the header", [](Lines& l) { l.resize(4); },
       "bad.txt:5: file ends after 4 lines; an envelope file has 371"},
      {"last data line cut short", [](Lines& l) { l.back().resize(20); },
       "bad.txt:371: data line is 20 characters long, not 37"},
      {"one line too many", [](Lines& l) { l.push_back(""); },
       "bad.txt:372: more than 371 lines; an envelope file ends after its 361 data lines"},
      {"one data line missing", [](Lines& l) { l.erase(l.begin() + 200); },
       "bad.txt:371: file ends after 370 lines; an envelope file has 371"},
      {"malformed positive stress",
       [](Lines& l) { l[99] = data_line(" 44.5", "0.15000xE+04", "-.100000E+03"); },
       "bad.txt:100: malformed failure stress in columns 9-20: \"0.15000xE+04\""},
      {"negative stress with five digits",
       [](Lines& l) { l[99] = data_line(" 44.5", "0.100000E+03", "-.10000E+03 "); },
       "bad.txt:100: malformed failure stress in columns 26-37: \"-.10000E+03 \""},
      {"malformed angle",
       [](Lines& l) { l[10] = data_line(" 9O.0", "0.100000E+03", "-.100000E+03"); },
       "bad.txt:11: malformed fibre angle in columns 2-6: \" 9O.0\""},
      {"angle too wide for its field",
       [](Lines& l) { l[10] = data_line("*****", "0.100000E+03", "-.100000E+03"); },
       "bad.txt:11: malformed fibre angle in columns 2-6: \"*****\""},
      {"tab between the columns",
       [](Lines& l) { l[10] = "  90.0 \t0.100000E+03     -.100000E+03"; },
       "bad.txt:11: data line does not have blanks in columns 1, 7-8 and 21-25"},
      {"other program's title", [](Lines& l) { l[0] = "            ***  PROGRAM OTHER  ***"; },
       "bad.txt:1: not the title of an envelope file"},
      {"unknown header", [](Lines& l) { l[3] = " ENVOLVENTE PARA LA TENSION UNIAXIAL SIGzz"; },
       "bad.txt:4: unknown envelope header"},
      {"header with a trailing blank",
       [](Lines& l) { l[3] = " ENVOLVENTE PARA LA TENSION UNIAXIAL SIGxx (SIGyy = TAUxy = 0) "; },
       "bad.txt:4: unknown envelope header"},
      {"ratio that is no number",
       [](Lines& l) { l[3] = " ENVOLVENTE PARA LA TENSION SIGyy =  0.5  SIGxx (TAUxy = 0)"; },
       "bad.txt:4: unknown envelope header"},
      {"header cut inside its ratio",
       [](Lines& l) { l[3] = " ENVOLVENTE PARA LA TENSION SIGyy =  0.5"; },
       "bad.txt:4: unknown envelope header"},
      {"unknown criterion",
       [](Lines& l) { l[5] = " EL CRITERIO DE FALLO DE HOFFMAN HA SIDO UTILIZADO"; },
       "bad.txt:6: unknown failure criterion line"},
      {"text where the blank line goes", [](Lines& l) { l[4] = "x"; },
       "bad.txt:5: expected an empty line before the criterion"},
      {"shear titles under a SIGxx header",
       [](Lines& l) { l[9] = "  ANGULO     TAUxy            TAUxy"; },
       "bad.txt:10: column titles do not match the envelope header"},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case keeps one change from reaching the next.
    Lines lines = sigxx_envelope_lines();
    c.change(lines);
    Result<Envelope> read = parse_envelope(crlf_text(lines), "bad.txt");
    EXPECT_FALSE(read.has_value()) << c.what;
    EXPECT_EQ(read.error(), c.error) << c.what;
  }
}

// The path is made but no file is written there. The message has the system's wording after the
// path and no line number, since no line was read.
TEST(PlotEnvelopeFile, AMissingFileIsAnErrorNamingIt) {
  const TempFolder scratch;
  std::string path = scratch.file("Envelop.txt");
  Result<std::vector<Envelope>> read = read_envelopes(path);
  EXPECT_FALSE(read.has_value());
  EXPECT_EQ(read.error(), path + ": No such file or directory");
}

// read_envelopes returns a list for either format, and an envelope file fills it with a single
// envelope whose source is the path as given. Row 180 is the one at 0 degrees.
TEST(PlotEnvelopeFile, ReadsAFileFromDisk) {
  const TempFolder scratch;
  std::string path = scratch.file("Envelop.txt");
  write_file(path, crlf_text(sigxx_envelope_lines()));
  Result<std::vector<Envelope>> read = read_envelopes(path);
  ASSERT_EQ((*read).size(), 1u) << read.error();
  EXPECT_EQ((*read)[0].source, path);
  EXPECT_EQ((*read)[0].rows[180].positive, 1500.0f);
}

}  // namespace
}  // namespace plyrupt::test
