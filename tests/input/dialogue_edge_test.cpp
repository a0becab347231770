// The dialogue's edge cases: answers judged by their first character only,
// values split over lines, slashes that keep what was there, menus that
// truncate, angles of any size, and strengths from the file taken as read.
#include <gtest/gtest.h>

#include "dialogue_run.h"
#include "dialogue_script.h"
#include "expected_text.h"

namespace plyrupt::test {
namespace {

// Three answers in prompt order: the SIG11 pair, the SIG22 pair, then TAU12. They give the
// strengths a DialogueResult expects by default, so cases ending on this ply need not list any.
Script typed_reference() { return keyboard_strengths("1500 1200", "40 200", "70"); }
// The criterion menu is the last question in these scripts, so this piece closes a case and
// nothing may follow it.
Script criterion_2() { return criterion_choice(2); }
// Only the angle path is filled in; strengths and strength_record keep their defaults, the
// reference ply. A case that expects this result therefore also claims that the detour before it
// left no trace in the request or in the saved file. The envelope fields stay at their markers,
// which the check does not read for analysis 1.
const DialogueResult kAt30{.analysis_type = 1, .criterion_number = 2, .degrees = 30.0f};

// Analysis 1 with `typed` as the angle, echoed as `echo`.
Script angle_case(const std::string& typed, const std::string& echo) {
  // The echo is given apart from the typed text because its field is six characters wide with one
  // decimal. 400 fits as " 400.0", while 10000.0 and -1000.0 need seven characters and come out as
  // six asterisks; the angle itself is still returned in full.
  return reference_strengths_typed() + single_angle_choice(typed, echo) + criterion_2();
}

// Each script runs from the source question to the criterion menu, because the whole console text
// is compared and no typed line may be left over. A wrong turn anywhere in the dialogue therefore
// shows up as a mismatch.
TEST(DialogueEdges, AnswersValuesAndAngles) {
  // Values follow free-form reading: a slash ends the list and an omitted value keeps what was
  // there. After a refused 1500 1200, ",900" gives 1500 and 900, and "2*150" puts 150 in both
  // SIG22 values. On the first pass the values are zero, so a lone slash fails the
  // greater-than-zero check. That check applies to typed strengths only; 0 and -40 from the file
  // go through. A comma also separates, so "2,5" at a menu reads as 2, and "1.5" is cut to 1.
  const DialogueCase kEdges[] = {
      {"si, NO and Si: only the first character counts; N from file values goes to SIG11",
       kReferenceRecord + "\r\n",
       ask(source_question(), "si") + confirm_strengths(kReferenceFields, "NO") +
           keyboard_strengths("1500 1200", "40 200", "70") +
           confirm_strengths(kReferenceFields, "Si") + single_angle_choice("30", "  30.0") +
           criterion_2(),
       kAt30},
      {"a leading blank and an empty line are not answers", std::nullopt,
       ask(source_question(), " S") + shows(answer_error()) + ask(source_question(), "") +
           shows(answer_error()) + ask(source_question(), "n") + typed_reference() +
           confirm_strengths(kReferenceFields) + single_angle_choice("30", "  30.0") +
           criterion_2(),
       kAt30},
      {"a pair split over two lines is waited for without a new prompt", std::nullopt,
       ask(source_question(), "N") + ask(sig11_prompt(), "1500") + types("1200") +
           ask(sig22_prompt(), "") + types("40,") + types("200") + ask(tau12_prompt(), "70") +
           confirm_strengths(kReferenceFields) + single_angle_choice("30", "  30.0") +
           criterion_2(),
       kAt30},
      {"a lone slash on the first pass leaves zeros: value error", std::nullopt,
       ask(source_question(), "N") + ask(sig11_prompt(), "/") + shows(value_error()) +
           typed_reference() + confirm_strengths(kReferenceFields) +
           single_angle_choice("30", "  30.0") + criterion_2(),
       kAt30},
      {"lone slashes after a refused confirmation keep the values", std::nullopt,
       ask(source_question(), "N") + typed_reference() + confirm_strengths(kReferenceFields, "N") +
           keyboard_strengths("/", "/", "/") + confirm_strengths(kReferenceFields) +
           single_angle_choice("30", "  30.0") + criterion_2(),
       kAt30},
      {"a leading comma keeps SIG11(+) and sets SIG11(-)",
       std::nullopt,
       ask(source_question(), "N") + typed_reference() + confirm_strengths(kReferenceFields, "N") +
           keyboard_strengths(",900", "2*150", "70") +
           confirm_strengths(
               {"0.150000E+04", "0.900000E+03", "0.150000E+03", "0.150000E+03", "0.700000E+02"}) +
           single_angle_choice("30", "  30.0") + criterion_2(),
       {.analysis_type = 1,
        .criterion_number = 2,
        .degrees = 30.0f,
        .strengths = {1500.0f, 900.0f, 150.0f, 150.0f, 70.0f},
        .strength_record =
            "   1500.000       900.0000       150.0000       150.0000       70.00000    "}},
      {"1.5 at the analysis menu is analysis 1", std::nullopt,
       reference_strengths_typed() + ask(analysis_menu(), "1.5") + ask(angle_prompt(), "30") +
           shows(angle_echo("  30.0")) + ask(confirmation(), "S") + criterion_2(),
       kAt30},
      {"-30 is echoed right-aligned and accepted",
       std::nullopt,
       angle_case("-30", " -30.0"),
       {.analysis_type = 1, .criterion_number = 2, .degrees = -30.0f}},
      {"400 is accepted",
       std::nullopt,
       angle_case("400", " 400.0"),
       {.analysis_type = 1, .criterion_number = 2, .degrees = 400.0f}},
      {"10000 overflows the echo and is accepted",
       std::nullopt,
       angle_case("10000", "******"),
       {.analysis_type = 1, .criterion_number = 2, .degrees = 10000.0f}},
      {"-1000 overflows the echo and is accepted",
       std::nullopt,
       angle_case("-1000", "******"),
       {.analysis_type = 1, .criterion_number = 2, .degrees = -1000.0f}},
      {"4.5E1 is 45 degrees",
       std::nullopt,
       angle_case("4.5E1", "  45.0"),
       {.analysis_type = 1, .criterion_number = 2, .degrees = 45.0f}},
      {"a decimal comma at the criterion menu gives its integer part", std::nullopt,
       reference_strengths_typed() + single_angle_choice("30", "  30.0") +
           ask(criterion_menu(), "2,5"),
       kAt30},
      {"envelope type 4 reads k only",
       std::nullopt,
       reference_strengths_typed() + envelope_choice(4, "-1.25") + criterion_choice(1),
       {.analysis_type = 2, .criterion_number = 1, .envelope_type = 4, .k = -1.25f}},
      {"envelope types 1 to 3 read no ratio",
       std::nullopt,
       reference_strengths_typed() + envelope_choice(3) + criterion_choice(2),
       {.analysis_type = 2, .criterion_number = 2, .envelope_type = 3}},
      {"strengths of zero and below from the file are shown and saved as read",
       "0 -40 40 200 70\r\n",
       ask(source_question(), "S") +
           confirm_strengths(
               {"0.000000E+00", "-.400000E+02", "0.400000E+02", "0.200000E+03", "0.700000E+02"}) +
           single_angle_choice("30", "  30.0") + criterion_2(),
       {.analysis_type = 1,
        .criterion_number = 2,
        .degrees = 30.0f,
        .strengths = {0.0f, -40.0f, 40.0f, 200.0f, 70.0f},
        .strength_record =
            "  0.0000000E+00  -40.00000       40.00000       200.0000       70.00000    "}},
      {"a strength file of four values: missing-file block", "1500 1200 40 200\r\n",
       ask(source_question(), "S") + shows(missing_file()) + typed_reference() +
           confirm_strengths(kReferenceFields) + single_angle_choice("30", "  30.0") +
           criterion_2(),
       kAt30},
  };
  // A failed ASSERT or a fatal dialogue error returns from the helper alone, so the remaining
  // cases still run, each in its own temporary folder.
  for (const DialogueCase& c : kEdges) check_dialogue_case(c);
}

}  // namespace
}  // namespace plyrupt::test
