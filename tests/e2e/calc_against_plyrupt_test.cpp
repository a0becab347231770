// plyrupt-calc against plyrupt, with the same strengths and answers: every
// number of plyrupt-calc's CSV, written as the E12.6 field that plyrupt
// writes (and the angle as its F field), is the text plyrupt wrote to
// Envelop.txt or Answer.txt. Every envelope type and criterion, all 361 rows;
// the single-angle analysis at a few angles; the default strengths read from
// the same maxstrs.txt. Then JSON against CSV: the same keys and the same
// floats, bit for bit.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc_run.h"
#include "dialogue_script.h"
#include "expected_text.h"
#include "json_reader.h"
#include "temp_folder.h"
#include "textio/layout/fields.h"

namespace plyrupt::test {
namespace {

// Indexed by the menu number less one. The order is also that of the criteria in plyrupt-calc's
// CSV, so the record arithmetic below depends on it.
const char* const kCriterionWords[] = {"max-stress", "tsai-hill", "tsai-wu"};

// A CSV number read back to its float, by the standard library.
std::optional<float> csv_float(const std::string& text) {
  float value = 0.0F;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed: "1.5x" stops early and is refused, and so is a value out of
  // float range. "inf" is accepted and becomes an infinity, which the comparisons below rely on.
  if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

// The E12.6 field plyrupt would write for a CSV number.
std::string e12_6(const std::string& csv_text) {
  const std::optional<float> value = csv_float(csv_text);
  // The fallback text is longer than 12 characters, so it can't equal a field cut from plyrupt's
  // file: an unreadable number shows up as a mismatch that quotes it.
  return value ? exponent_field(*value, 12, 6) : "not a number: " + csv_text;
}

// The same for an angle, with one decimal. The width is 5 in the rows of Envelop.txt and 6 in the
// title line of Answer.txt.
std::string f_field(const std::string& csv_text, int width) {
  const std::optional<float> value = csv_float(csv_text);
  return value ? fixed_field(*value, width, 1) : "not a number: " + csv_text;
}

// One set of strengths in two spellings: the option given to plyrupt-calc and the answers typed
// into plyrupt's dialogue. Both must hold the same numbers, or the two programs would be compared
// on different plies.
struct Ply {
  std::string option;  // --strengths
  std::string typed_sig11, typed_sig22, typed_tau12;
};
const Ply kReferencePly{"1500,1200,40,200,70", "1500 1200", "40 200", "70"};
// Transverse strengths above twice the fibre ones: Tsai-Hill never fails
// along some load paths, and plyrupt writes Infinity.
const Ply kStrongAcrossPly{"100,100,300,300,50", "100 100", "300 300", "50"};

// Answering "N" to the source question makes plyrupt ask for the strengths instead of taking those
// of maxstrs.txt. The reference fields are passed whatever the ply, because the callers use just
// the typed text of the script, not the prompts it expects.
Script strengths_typed(const Ply& ply) {
  return ask(source_question(), "N") +
         keyboard_strengths(ply.typed_sig11, ply.typed_sig22, ply.typed_tau12) +
         confirm_strengths(kReferenceFields);  // only the typed "S" matters here
}

// One load path, spelled for both programs. The typed ratios are plyrupt's answers and stay empty
// for types that ask for none. The column texts are what plyrupt-calc must print in its CSV, which
// can differ from what was given: ".3" comes back as "0.3".
struct EnvelopeCase {
  const char* name;
  Ply ply;
  std::vector<std::string> load_options;  // --envelope and its ratios
  int envelope_type;
  std::string typed_k, typed_k2;
  std::string k1_column, k2_column;
};

// GoogleTest finds this by its name and argument type and uses it to show the parameter; without
// it a failing case would be printed as raw bytes.
void PrintTo(const EnvelopeCase& c, std::ostream* out) { *out << c.name; }

// In the last case, with the fibres at 90 degrees, the load puts 0.5 along them and 1 across.
// Tsai-Hill's sum is then (0.25 - 0.5)/100² + 1/300² = -1.4e-5 per unit load squared, which is
// negative, so no load brings it to 1.
const EnvelopeCase kEnvelopeCases[] = {
    {"UniaxialX", kReferencePly, {"--envelope", "uniaxial-x"}, 1, "", "", "", ""},
    {"UniaxialY", kReferencePly, {"--envelope", "uniaxial-y"}, 2, "", "", "", ""},
    {"Shear", kReferencePly, {"--envelope", "shear"}, 3, "", "", "", ""},
    // 0.3 has no exact float: both programs must round it alike.
    {"Biaxial", kReferencePly, {"--envelope", "biaxial", "--k", "0.3"}, 4, "0.3", "", "0.3", ""},
    {"Plane",
     kReferencePly,
     {"--envelope", "plane", "--k1", "-0.5", "--k2", ".3"},
     5,
     "-0.5",
     ".3",
     "-0.5",
     "0.3"},
    {"PlaneNeverFailing",
     kStrongAcrossPly,
     {"--envelope", "plane", "--k1", "0.5", "--k2", "0"},
     5,
     "0.5",
     "0",
     "0.5",
     "0"},
};

// Holds no state; it gives the parameterized test below its suite name and parameter type.
class CalcEnvelopeAgainstPlyrupt : public ::testing::TestWithParam<EnvelopeCase> {};

// plyrupt-calc runs once and reports all three criteria in one CSV, while plyrupt handles one
// criterion a run, so its file is read back after each run, before the next one.
TEST_P(CalcEnvelopeAgainstPlyrupt, EveryRowOfEveryCriterion) {
  const EnvelopeCase& c = GetParam();
  TempFolder folder;
  std::vector<std::string> arguments = {"--strengths", c.ply.option, "--format", "csv"};
  arguments.insert(arguments.end(), c.load_options.begin(), c.load_options.end());
  const LimitedRunResult calc = run_calc_program(folder.path(), arguments);
  ASSERT_EQ(calc.status, 0) << calc.err;
  const std::vector<std::vector<std::string>> records = csv_records(calc.out);
  // A header, then one block of 361 records for each criterion: 1084 records in all.
  ASSERT_EQ(records.size(), 1u + 3u * 361u);

  for (int criterion = 1; criterion <= 3; ++criterion) {
    SCOPED_TRACE(kCriterionWords[criterion - 1]);
    const Script answers = strengths_typed(c.ply) +
                           envelope_choice(c.envelope_type, c.typed_k, c.typed_k2) +
                           criterion_choice(criterion) + types("");
    ASSERT_EQ(run_plyrupt_answers(folder.path(), answers.typed_text()).status, 0);
    const std::optional<std::string> file = read_file(folder.file("Envelop.txt"));
    ASSERT_TRUE(file.has_value());
    const std::vector<std::string> lines = crlf_lines(*file);
    // Ten lines of heading come before the 361 rows, hence the offset of 10 below.
    ASSERT_EQ(lines.size(), 371u);

    int mismatches = 0;
    // Stops after five mismatches, so that one systematic difference does not flood the log with
    // hundreds of rows.
    for (std::size_t row = 0; row < 361 && mismatches < 5; ++row) {
      // Skips the header and the blocks of the earlier criteria: row 0 of criterion 3 is record 1
      // + 2·361 = 723.
      const std::vector<std::string>& r =
          records[1 + static_cast<std::size_t>(criterion - 1) * 361 + row];
      const std::string& line = lines[10 + row];
      ASSERT_EQ(r.size(), 7u);
      // Ratios and words are compared as they stand. Numbers are first rewritten in plyrupt's
      // format and then matched with fixed columns of its line: the angle at 1 to 5, the two
      // failure stresses at 8 to 19 and 25 to 36, counted from zero.
      const bool same = r[0] == kCriterionWords[criterion - 1] && r[1] == c.load_options[1] &&
                        r[2] == c.k1_column && r[3] == c.k2_column &&
                        f_field(r[4], 5) == line.substr(1, 5) &&
                        e12_6(r[5]) == line.substr(8, 12) && e12_6(r[6]) == line.substr(25, 12);
      if (!same) {
        ++mismatches;
        ADD_FAILURE() << "row " << row + 1 << ": CSV " << r[0] << "," << r[1] << "," << r[2] << ","
                      << r[3] << "," << r[4] << "," << r[5] << "," << r[6] << "\n  Envelop.txt \""
                      << line << "\"";
      }
    }
  }
}

// The case name becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(EveryTypeAndCriterion, CalcEnvelopeAgainstPlyrupt,
                         ::testing::ValuesIn(kEnvelopeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The six results of Answer.txt: the two E12.6 fields of the SIGxx, SIGyy
// and TAUxy lines, and the angle of its title line (F6.1).
struct AnswerFields {
  std::string angle;
  std::vector<std::string> results;
};

// Picks the lines out by their opening text and ignores the rest. The results keep the order of
// the file's lines, so comparing them by index also checks that order. A missing line leaves fewer
// than six results, which the caller asserts on.
AnswerFields answer_fields(const std::string& file) {
  AnswerFields fields;
  for (const std::string& line : crlf_lines(file)) {
    if (line.starts_with(" * RESISTENCIAS AL FALLO OBTENIDAS PARA "))
      fields.angle = line.substr(40, 6);
    for (const char* stress : {"SIGxx", "SIGyy", "TAUxy"}) {
      if (line.starts_with(std::string("     ") + stress + "(+) = ")) {
        // The opening text is 16 characters long, so the first field starts right after it and
        // ends at 27. The second one starts at 41, past the label between them.
        fields.results.push_back(line.substr(16, 12));
        fields.results.push_back(line.substr(41, 12));
      }
    }
  }
  return fields;
}

// Compares the records of `calc_csv` (one per criterion, in menu order) with
// the Answer.txt that `answers_for(criterion)` makes plyrupt write.
template <typename Answers>
void expect_single_angle_alike(const TempFolder& folder, const std::string& calc_csv,
                               Answers answers_for) {
  const std::vector<std::vector<std::string>> records = csv_records(calc_csv);
  // A header and one record for each criterion. A failed assertion here leaves just this helper,
  // so a caller looping over angles goes on to the next one.
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0],
            (std::vector<std::string>{"criterion", "angle", "sigxx_pos", "sigxx_neg", "sigyy_pos",
                                      "sigyy_neg", "tauxy_pos", "tauxy_neg"}));
  for (int criterion = 1; criterion <= 3; ++criterion) {
    SCOPED_TRACE(kCriterionWords[criterion - 1]);
    ASSERT_EQ(run_plyrupt_answers(folder.path(), answers_for(criterion)).status, 0);
    const std::optional<std::string> file = read_file(folder.file("Answer.txt"));
    ASSERT_TRUE(file.has_value());
    const AnswerFields fields = answer_fields(*file);
    ASSERT_EQ(fields.results.size(), 6u);
    // The header is record 0, so the criterion number is itself the index.
    const std::vector<std::string>& r = records[static_cast<std::size_t>(criterion)];
    ASSERT_EQ(r.size(), 8u);
    EXPECT_EQ(r[0], kCriterionWords[criterion - 1]);
    EXPECT_EQ(f_field(r[1], 6), fields.angle);
    for (std::size_t i = 0; i < 6; ++i) {
      // Results start at the third CSV column, after criterion and angle; the message counts
      // columns from one.
      EXPECT_EQ(e12_6(r[2 + i]), fields.results[i]) << "column " << i + 3 << ": " << r[2 + i];
    }
  }
}

TEST(CalcSingleAngleAgainstPlyrupt, SixResultsOfEachCriterion) {
  // The same text goes to both programs, so an angle with no exact float, such as 0.7, must be
  // rounded alike by both.
  for (const char* angle : {"30", "-47.3", "0.7", "90"}) {
    SCOPED_TRACE(angle);
    TempFolder folder;
    const LimitedRunResult calc = run_calc_program(
        folder.path(), {"--strengths", kReferencePly.option, "--angle", angle, "--format", "csv"});
    ASSERT_EQ(calc.status, 0) << calc.err;
    expect_single_angle_alike(folder, calc.out, [&](int criterion) {
      return (strengths_typed(kReferencePly) + single_angle_choice(angle, "") +
              criterion_choice(criterion) + types(""))
          .typed_text();
    });
  }
}

TEST(CalcDefaultStrengthsAgainstPlyrupt, TheSameFileGivesTheSameStrengths) {
  TempFolder folder;
  // Typed by hand, in a layout of its own.
  const std::string content = "1500,1200 4E1\n  200   7.0D1\n";
  // Mixes commas, blanks, a line end and both E and D exponents. It reads as 1500, 1200, 40, 200
  // and 70, the strengths of the reference ply.
  write_file(folder.file("maxstrs.txt"), content);
  const LimitedRunResult calc =
      run_calc_program(folder.path(), {"--angle", "30", "--format", "csv"});
  ASSERT_EQ(calc.status, 0) << calc.err;
  EXPECT_EQ(calc.err, "");
  // Has to come before the comparison below, whose plyrupt runs save the file again.
  EXPECT_EQ(read_file(folder.file("maxstrs.txt")), content);  // not rewritten

  // plyrupt takes the file's strengths ("S"), confirms them and saves them
  // in its record form, which reads back to the same values.
  expect_single_angle_alike(folder, calc.out, [&](int criterion) {
    return (ask(source_question(), "S") + confirm_strengths(kReferenceFields) +
            single_angle_choice("30", "") + criterion_choice(criterion) + types(""))
        .typed_text();
  });
}

TEST(CalcDefaultStrengthsAgainstPlyrupt, NoFileIsAUsageErrorAndNoFileIsMade) {
  TempFolder folder;
  const LimitedRunResult calc = run_calc_program(folder.path(), {"--angle", "30"});
  EXPECT_EQ(calc.status, 2);
  EXPECT_EQ(calc.out, "");
  EXPECT_EQ(calc.err, "plyrupt-calc: maxstrs.txt: No such file or directory\n");
  EXPECT_FALSE(read_file(folder.file("maxstrs.txt")).has_value());
}

// --- JSON against CSV ---

std::uint32_t bits(float value) { return std::bit_cast<std::uint32_t>(value); }

::testing::AssertionResult json_matches_csv(const std::string& json_text,
                                            const std::string& csv_text) {
  const std::optional<JsonValue> json = read_json(json_text);
  if (!json) return ::testing::AssertionFailure() << "not JSON:\n" << json_text.substr(0, 400);
  const std::vector<std::vector<std::string>> records = csv_records(csv_text);
  // The CSV has one record more than the array has items, its header. An empty CSV fails here too,
  // so taking records[0] below is valid.
  if (json->kind != JsonValue::Kind::kArray || json->items.size() + 1 != records.size()) {
    return ::testing::AssertionFailure() << "not an array of " << records.size() - 1 << " objects";
  }
  const std::vector<std::string>& keys = records[0];
  for (std::size_t i = 0; i < json->items.size(); ++i) {
    const JsonValue& object = json->items[i];
    const std::vector<std::string>& record = records[i + 1];
    if (object.kind != JsonValue::Kind::kObject || object.members.size() != keys.size()) {
      return ::testing::AssertionFailure() << "item " << i << " has not the CSV's keys";
    }
    for (std::size_t k = 0; k < keys.size(); ++k) {
      // Members are matched by position, not looked up by key, so the JSON must also keep the
      // order of the CSV's columns.
      const auto& [key, value] = object.members[k];
      const std::string& field = record[k];
      auto differs = [&]() {
        return ::testing::AssertionFailure()
               << "item " << i << " key " << key << ": CSV \"" << field << "\", JSON "
               << (value.kind == JsonValue::Kind::kNull ? "null" : value.text);
      };
      if (key != keys[k]) return differs();
      const std::optional<float> number = csv_float(field);
      // JSON has no infinity or NaN, so such a value must be null, as must an empty CSV field. A
      // finite number must be a JSON number, and other text, such as "tsai-wu", the identical
      // string.
      if (field.empty() || (number && !std::isfinite(*number))) {
        if (value.kind != JsonValue::Kind::kNull) return differs();
      } else if (number) {
        // Both texts are read to float and compared by their bits, so they may be spelled
        // differently, but 0 and -0, which compare equal as floats, count as a difference.
        const std::optional<float> json_number = csv_float(value.text);
        if (value.kind != JsonValue::Kind::kNumber || !json_number ||
            bits(*json_number) != bits(*number)) {
          return differs();
        }
      } else if (value.kind != JsonValue::Kind::kString || value.text != field) {
        return differs();
      }
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(CalcJson, TheSameKeysAndNumbersAsTheCsv) {
  const std::vector<std::vector<std::string>> kRuns = {
      {"--strengths", kReferencePly.option, "--angle", "-47.3"},
      {"--strengths", kReferencePly.option, "--envelope", "plane", "--k1", "-0.5", "--k2", ".3"},
      {"--strengths", kStrongAcrossPly.option, "--envelope", "biaxial", "--k", "0.5"},
      {"--strengths", kReferencePly.option, "--stress", "100,-20,5", "--angle", "30"},
      {"--strengths", kReferencePly.option, "--stress", "0,0,0", "--angle", "30"},
  };
  TempFolder folder;
  for (const std::vector<std::string>& run : kRuns) {
    // Each run starts with the strengths option and its value, so elements 2 and 3 name the mode,
    // for example "--angle -47.3".
    SCOPED_TRACE(run[2] + " " + run[3]);
    std::vector<std::string> csv_arguments = run;
    csv_arguments.insert(csv_arguments.end(), {"--format", "csv"});
    std::vector<std::string> json_arguments = run;
    json_arguments.insert(json_arguments.end(), {"--format", "json"});
    const LimitedRunResult csv = run_calc_program(folder.path(), csv_arguments);
    const LimitedRunResult json = run_calc_program(folder.path(), json_arguments);
    ASSERT_EQ(csv.status, 0) << csv.err;
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_TRUE(json_matches_csv(json.out, csv.out));
  }
}

}  // namespace
}  // namespace plyrupt::test
