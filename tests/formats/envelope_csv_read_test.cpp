// Reading plyrupt-calc's envelope CSV as envelopes for the figure: one
// envelope per criterion, load and ratios, with the texts the envelope file
// of that load and criterion shows; anything else refused with the file name
// and line number.
#include "formats/envelope_csv_read.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "envelope_lines.h"
#include "formats/envelope_file_read.h"
#include "formats/envelope_read.h"
#include "temp_folder.h"

namespace plyrupt::test {
namespace {

const std::string kHeader = "criterion,load,k1,k2,angle,positive,negative\n";

// The four records share one load and one pair of ratios and differ in the criterion, so the
// criterion by itself must split them into two envelopes of two rows. The tsai-wu rows also carry
// inf, -inf, nan and an exponent form, which must come through as values and not as errors.
TEST(PlotEnvelopeCsv, OneEnvelopePerCriterionTitledAsTheEnvelopeFile) {
  const std::string csv = kHeader +
                          "max-stress,plane,0.5,-0.25,90,40,-200\n"
                          "max-stress,plane,0.5,-0.25,89.5,39.8,-199.1\n"
                          "tsai-wu,plane,0.5,-0.25,90,inf,-inf\n"
                          "tsai-wu,plane,0.5,-0.25,89.5,nan,-1.5E+02\n";
  const Result<std::vector<Envelope>> read = parse_envelope_csv(csv, "all.csv");
  // A successful read has an empty error text. Asserting it first ends the test before a failed
  // result is dereferenced.
  ASSERT_EQ(read.error(), "");
  ASSERT_EQ((*read).size(), 2u);
  // Envelopes come in the order in which their first records stand, so index 0 is max-stress and
  // index 1 is tsai-wu. The CSV word max-stress turns into the envelope file's own text, TENSION
  // MAXIMA.
  const char* const kNames[] = {"TENSION MAXIMA", "TSAI-WU"};
  for (std::size_t i = 0; i < 2; ++i) {
    const Envelope& e = (*read)[i];
    EXPECT_EQ(e.source, "all.csv");
    EXPECT_EQ(e.type, EnvelopeType::kPlane);
    // The header line " ENVOLVENTE PARA SIGyy = " F6.3 "SIGxx, TAUxy = " F6.3
    // "SIGxx" with its ratio fields trimmed.
    EXPECT_EQ(e.title, "ENVOLVENTE PARA SIGyy = 0.500SIGxx, TAUxy = -0.250SIGxx");
    EXPECT_EQ(e.criterion, kNames[i]);
    EXPECT_EQ(e.stress, "SIGxx");
    EXPECT_EQ(e.positive_name, "TRACCION");
    EXPECT_EQ(e.negative_name, "COMPRESION");
    ASSERT_EQ(e.rows.size(), 2u);
    EXPECT_EQ(e.rows[0].angle, 90.0f);
    EXPECT_EQ(e.rows[1].angle, 89.5f);
  }
  // The comparison is exact: 39.8 has no exact binary form, so the parsed value must be the float
  // nearest to it, the same one the literal gives.
  EXPECT_EQ((*read)[0].rows[1].positive, 39.8f);
  EXPECT_EQ((*read)[0].rows[1].negative, -199.1f);
  EXPECT_TRUE(std::isinf((*read)[1].rows[0].positive));
  EXPECT_LT((*read)[1].rows[0].negative, 0.0f);
  // NaN compares unequal even to itself, so the test has to ask isnan instead of comparing with a
  // literal.
  EXPECT_TRUE(std::isnan((*read)[1].rows[1].positive));
  EXPECT_EQ((*read)[1].rows[1].negative, -150.0f);
}

// Each case puts a single record through the parser, with the criterion, angle and stresses held
// fixed, so that the texts can depend on the load and its ratio alone. The plane load, which takes
// both ratios, is covered by the test above.
TEST(PlotEnvelopeCsv, EveryLoadGivesItsEnvelopeFilesTexts) {
  const struct {
    // Holds the load, k1 and k2 with the commas between them. "biaxial,0.3," leaves k2 empty, and
    // with the rest of the record added it gives the seven fields tsai-hill, biaxial, 0.3, empty,
    // 0, 1 and -1.
    std::string load_columns;
    EnvelopeType type;
    std::string title;
    std::string stress, positive_name, negative_name;
  } kCases[] = {
      {"uniaxial-x,,", EnvelopeType::kUniaxialX,
       "ENVOLVENTE PARA LA TENSION UNIAXIAL SIGxx (SIGyy = TAUxy = 0)", "SIGxx", "TRACCION",
       "COMPRESION"},
      {"uniaxial-y,,", EnvelopeType::kUniaxialY,
       "ENVOLVENTE PARA LA TENSION UNIAXIAL SIGyy (SIGxx = TAUxy = 0)", "SIGyy", "TRACCION",
       "COMPRESION"},
      {"shear,,", EnvelopeType::kShear,
       "ENVOLVENTE PARA LA TENSION DE CORTANTE TAUxy (SIGxx = SIGyy = 0)", "TAUxy", "POSITIVO",
       "NEGATIVO"},
      // 0.3 shows as F6.3, " 0.300"; -12.5 is too wide for the field (the
      // envelope file shows asterisks there) and stands whole, as does 100.
      {"biaxial,0.3,", EnvelopeType::kBiaxial,
       "ENVOLVENTE PARA LA TENSION SIGyy = 0.300SIGxx (TAUxy = 0)", "SIGxx", "TRACCION",
       "COMPRESION"},
      {"biaxial,-12.5,", EnvelopeType::kBiaxial,
       "ENVOLVENTE PARA LA TENSION SIGyy = -12.5SIGxx (TAUxy = 0)", "SIGxx", "TRACCION",
       "COMPRESION"},
      {"biaxial,100,", EnvelopeType::kBiaxial,
       "ENVOLVENTE PARA LA TENSION SIGyy = 100SIGxx (TAUxy = 0)", "SIGxx", "TRACCION",
       "COMPRESION"},
  };
  for (const auto& c : kCases) {
    // The same assertions run for each case, so the trace adds the load columns to a failure
    // message to tell which one failed.
    SCOPED_TRACE(c.load_columns);
    const Result<std::vector<Envelope>> read =
        parse_envelope_csv(kHeader + "tsai-hill," + c.load_columns + ",0,1,-1\n", "e.csv");
    ASSERT_EQ(read.error(), "");
    ASSERT_EQ((*read).size(), 1u);
    const Envelope& e = (*read)[0];
    EXPECT_EQ(e.type, c.type);
    EXPECT_EQ(e.title, c.title);
    EXPECT_EQ(e.criterion, "TSAI-HILL");
    EXPECT_EQ(e.stress, c.stress);
    EXPECT_EQ(e.positive_name, c.positive_name);
    EXPECT_EQ(e.negative_name, c.negative_name);
  }
}

// The first and fourth records agree in criterion, load and k1, so they belong to one envelope
// although two others stand between them. The parser therefore has to look among the envelopes it
// already has, not just at the previous record.
TEST(PlotEnvelopeCsv, RecordsGroupByTheirEnvelopeWhereverTheyStand) {
  // Two loads and two criteria mixed, CR LF line ends, quoted fields and
  // empty lines at the end, as a spreadsheet may save them.
  const std::string csv =
      "\"criterion\",\"load\",k1,k2,angle,positive,negative\r\n"
      "max-stress,biaxial,0.5,,90,1,-1\r\n"
      "max-stress,biaxial,1,,90,2,-2\r\n"
      "\"tsai-wu\",biaxial,0.5,,90,3,-3\r\n"
      "max-stress,biaxial,0.5,,-90,4,-4\r\n"
      "\r\n\r\n";
  const Result<std::vector<Envelope>> read = parse_envelope_csv(csv, "mixed.csv");
  ASSERT_EQ(read.error(), "");
  // Four records give three envelopes: max-stress at 0.5, max-stress at 1, and tsai-wu at 0.5.
  ASSERT_EQ((*read).size(), 3u);
  EXPECT_EQ((*read)[0].title, "ENVOLVENTE PARA LA TENSION SIGyy = 0.500SIGxx (TAUxy = 0)");
  // The CSV says 1 and the title 1.000, so the title is formatted from the parsed ratio and not
  // copied from the field.
  EXPECT_EQ((*read)[1].title, "ENVOLVENTE PARA LA TENSION SIGyy = 1.000SIGxx (TAUxy = 0)");
  EXPECT_EQ((*read)[2].criterion, "TSAI-WU");
  ASSERT_EQ((*read)[0].rows.size(), 2u);
  // Rows within an envelope keep the order of the file, so the later record, at -90, comes second.
  EXPECT_EQ((*read)[0].rows[1].angle, -90.0f);
  EXPECT_EQ((*read)[0].rows[1].positive, 4.0f);
}

TEST(PlotEnvelopeCsv, RefusesAnythingElseWithTheLine) {
  const struct {
    std::string text;
    std::string error;
  } kCases[] = {
      {"criterion,load\n", "bad.csv:1: not the header line of an envelope CSV"},
      {kHeader, "bad.csv:2: no envelope rows after the header line"},
      {kHeader + "max-stress,shear,,,0,1\n", "bad.csv:2: 6 fields, not 7"},
      {kHeader + "max-stress,shear,,,0,1,-1,\n", "bad.csv:2: 8 fields, not 7"},
      {kHeader + "max-stress,shear,,,0,1,-1\nall,shear,,,0,1,-1\n",
       "bad.csv:3: unknown criterion \"all\""},
      {kHeader + "max-stress,diagonal,,,0,1,-1\n", "bad.csv:2: unknown load \"diagonal\""},
      {kHeader + "max-stress,shear,1,,0,1,-1\n", "bad.csv:2: k1 must be empty for the shear load"},
      {kHeader + "max-stress,biaxial,1,2,0,1,-1\n",
       "bad.csv:2: k2 must be empty for the biaxial load"},
      {kHeader + "max-stress,biaxial,,,0,1,-1\n",
       "bad.csv:2: malformed k1 \"\" for the biaxial load"},
      {kHeader + "max-stress,plane,1,inf,0,1,-1\n",
       "bad.csv:2: malformed k2 \"inf\" for the plane load"},
      {kHeader + "max-stress,shear,,,90.5,1,-1\n",
       "bad.csv:2: malformed angle \"90.5\"; it lies from -90 to 90"},
      {kHeader + "max-stress,shear,,,nan,1,-1\n",
       "bad.csv:2: malformed angle \"nan\"; it lies from -90 to 90"},
      {kHeader + "max-stress,shear,,,0,1 ,-1\n", "bad.csv:2: malformed positive \"1 \""},
      {kHeader + "max-stress,shear,,,0,1,\n", "bad.csv:2: malformed negative \"\""},
      {kHeader + "max-stress,shear,,,0,\"1,-1\n", "bad.csv:2: a quote out of place"},
      {kHeader + "\nmax-stress,shear,,,0,1,-1\n", "bad.csv:2: 1 fields, not 7"},
  };
  for (const auto& c : kCases) {
    const Result<std::vector<Envelope>> read = parse_envelope_csv(c.text, "bad.csv");
    EXPECT_FALSE(read.has_value()) << c.error;
    EXPECT_EQ(read.error(), c.error);
  }
}

TEST(PlotEnvelopeCsv, AFileIsReadAsCsvByItsFirstLine) {
  const TempFolder scratch;
  const std::string folder = scratch.path();
  write_file(folder + "/shear.csv", kHeader + "tsai-hill,shear,,,0,70,-70\n");
  Result<std::vector<Envelope>> read = read_envelopes(folder + "/shear.csv");
  ASSERT_EQ(read.error(), "");
  ASSERT_EQ((*read).size(), 1u);
  EXPECT_EQ((*read)[0].source, folder + "/shear.csv");
  EXPECT_EQ((*read)[0].rows[0].positive, 70.0f);

  // Whatever does not start with the header line is taken for an envelope
  // file, and refused as one.
  write_file(folder + "/other.csv", "angle,positive\n0,70\n");
  read = read_envelopes(folder + "/other.csv");
  EXPECT_EQ(read.error(), folder + "/other.csv:1: not the title of an envelope file");

  // A CSV of exactly 1 MiB is read whole (empty lines at the end are
  // allowed); one byte more is refused.
  constexpr std::size_t kMebibyte = 1024 * 1024;
  std::string full = kHeader + "tsai-hill,shear,,,0,70,-70\n";
  // Padding with line feeds brings the text to exactly 1,048,576 bytes without adding a record, so
  // the single row expected below also shows that the padding yields no rows.
  full.resize(kMebibyte, '\n');
  write_file(folder + "/full.csv", full);
  read = read_envelopes(folder + "/full.csv");
  ASSERT_TRUE(read) << read.error();
  ASSERT_EQ(read->size(), 1u);
  EXPECT_EQ((*read)[0].rows.size(), 1u);
  // The extra byte is one more permitted empty line, so the size is the one thing left to refuse.
  // The message carries no line number because it concerns the whole file.
  write_file(folder + "/full.csv", full + "\n");
  read = read_envelopes(folder + "/full.csv");
  EXPECT_FALSE(read.has_value());
  EXPECT_EQ(read.error(), folder + "/full.csv: larger than 1 MiB; an envelope CSV is far smaller");

  // A CSV beyond what is read is refused rather than cut short.
  std::string large = kHeader;
  // A row is 27 bytes long, so the loop stops at most 27 bytes past the limit. Here real records
  // cross it, where a shortened read could lose rows without any sign of it.
  const std::string row = "tsai-hill,shear,,,0,70,-70\n";
  while (large.size() <= (1u << 20)) large += row;
  write_file(folder + "/large.csv", large);
  read = read_envelopes(folder + "/large.csv");
  EXPECT_FALSE(read.has_value());
  EXPECT_EQ(read.error(), folder + "/large.csv: larger than 1 MiB; an envelope CSV is far smaller");
}

}  // namespace
}  // namespace plyrupt::test
