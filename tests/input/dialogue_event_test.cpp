// The dialogue's events, one row each: what the user does wrong (or says
// no), the block the dialogue writes, and the question it asks next, up to a
// complete dialogue whose console is compared line for line.
#include <gtest/gtest.h>

#include "dialogue_run.h"
#include "dialogue_script.h"
#include "expected_text.h"

namespace plyrupt::test {
namespace {

// The reference ply typed without a slip.
Script typed_reference() { return keyboard_strengths("1500 1200", "40 200", "70"); }

// Analysis 1 at 30 degrees with Tsai-Hill: the rest of a dialogue once the
// strengths are in.
Script analysis_at_30() { return single_angle_choice("30", "  30.0") + criterion_choice(2); }
// The defaults matter here as much as the set fields: each case returning this result must also
// end with the reference strengths and their record in "maxstrs.txt". Values typed before a slip
// or a refusal must not survive, such as 1 2, 3 4 and 5 in the case that answers n, or the 45
// degrees refused before 30.
const DialogueResult kAt30{.analysis_type = 1, .criterion_number = 2, .degrees = 30.0f};

// For cases that spell out the source question and the strength prompts themselves, and so still
// owe the strengths display and its confirmation. Cases about later questions start from
// strengths_done() instead, which already includes both; adding this after it would expect the
// display twice. The angle and criterion typed at the end are the ones kAt30 holds.
Script confirmed_then_at_30() { return confirm_strengths(kReferenceFields) + analysis_at_30(); }

// Up to the analysis menu with the reference ply.
Script strengths_done() { return reference_strengths_typed(); }

// How far the dialogue goes back depends on the slip. An unreadable strength returns to SIG11,
// even from TAU12, so all five values are typed again; a readable one that is not greater than
// zero repeats only its own prompt and keeps the earlier pairs. A bad angle repeats the angle
// prompt, but an unreadable ratio returns to the envelope menu, so the type has to be chosen
// again.
TEST(DialogueEvents, EachEventWritesItsBlockAndAsksTheNextQuestion) {
  // Each script carries the slip or refusal, its block if there is one, and then a correct finish,
  // so a row shows both the message and the place where the dialogue resumes. Retyped answers
  // differ where that tells them apart: after the k2 error k1 is typed as -0.5 instead of 0.5, and
  // the result must hold -0.5. In the k row, type 5 is tried between two type 4 choices, and k2
  // must still come back as zero. "7O" ends in the letter O, which makes it unreadable, not 70.
  const DialogueCase kEvents[] = {
      {"unrecognised answer at the source question", std::nullopt,
       ask(source_question(), "x") + shows(answer_error()) + ask(source_question(), "N") +
           typed_reference() + confirmed_then_at_30(),
       kAt30},
      {"unrecognised answer after the strengths display: no display again", std::nullopt,
       ask(source_question(), "N") + typed_reference() +
           shows(strengths_display(kReferenceFields)) + ask(confirmation(), "?") +
           shows(answer_error()) + ask(confirmation(), "S") + analysis_at_30(),
       kAt30},
      {"unrecognised answer after the angle echo: the echo again", std::nullopt,
       strengths_done() + ask(analysis_menu(), "1") + ask(angle_prompt(), "30") +
           shows(angle_echo("  30.0")) + ask(confirmation(), "Y") + shows(answer_error()) +
           shows(angle_echo("  30.0")) + ask(confirmation(), "S") + criterion_choice(2),
       kAt30},
      {"no strength file: missing-file block, then the SIG11 prompt", std::nullopt,
       ask(source_question(), "S") + shows(missing_file()) + typed_reference() +
           confirmed_then_at_30(),
       kAt30},
      {"SIG11 unreadable: entry error, SIG11 prompt", std::nullopt,
       ask(source_question(), "N") + ask(sig11_prompt(), "abc") + shows(entry_error()) +
           typed_reference() + confirmed_then_at_30(),
       kAt30},
      {"SIG22 unreadable: entry error, back to SIG11", std::nullopt,
       ask(source_question(), "N") + ask(sig11_prompt(), "1500 1200") +
           ask(sig22_prompt(), "100 abc") + shows(entry_error()) + typed_reference() +
           confirmed_then_at_30(),
       kAt30},
      {"TAU12 unreadable: entry error, back to SIG11", std::nullopt,
       ask(source_question(), "N") + ask(sig11_prompt(), "1500 1200") +
           ask(sig22_prompt(), "40 200") + ask(tau12_prompt(), "7O") + shows(entry_error()) +
           typed_reference() + confirmed_then_at_30(),
       kAt30},
      {"SIG11 pair not greater than zero: value error, SIG11 prompt", std::nullopt,
       ask(source_question(), "N") + ask(sig11_prompt(), "0 100") + shows(value_error()) +
           ask(sig11_prompt(), "1500 -1200") + shows(value_error()) + typed_reference() +
           confirmed_then_at_30(),
       kAt30},
      {"SIG22 pair not greater than zero: value error, SIG22 prompt", std::nullopt,
       ask(source_question(), "N") + ask(sig11_prompt(), "1500 1200") +
           ask(sig22_prompt(), "-40 200") + shows(value_error()) + ask(sig22_prompt(), "40 0") +
           shows(value_error()) + ask(sig22_prompt(), "40 200") + ask(tau12_prompt(), "70") +
           confirmed_then_at_30(),
       kAt30},
      {"TAU12 not greater than zero: value error, TAU12 prompt", std::nullopt,
       ask(source_question(), "N") + ask(sig11_prompt(), "1500 1200") +
           ask(sig22_prompt(), "40 200") + ask(tau12_prompt(), "0") + shows(value_error()) +
           ask(tau12_prompt(), "-70") + shows(value_error()) + ask(tau12_prompt(), "70") +
           confirmed_then_at_30(),
       kAt30},
      {"N after the strengths display: SIG11 prompt, no block", std::nullopt,
       ask(source_question(), "N") + keyboard_strengths("1 2", "3 4", "5") +
           confirm_strengths(
               {"0.100000E+01", "0.200000E+01", "0.300000E+01", "0.400000E+01", "0.500000E+01"},
               "n") +
           typed_reference() + confirmed_then_at_30(),
       kAt30},
      {"analysis type 3, 0 or unreadable: analysis error, analysis menu", std::nullopt,
       strengths_done() + ask(analysis_menu(), "3") + shows(analysis_error()) +
           ask(analysis_menu(), "0") + shows(analysis_error()) + ask(analysis_menu(), "abc") +
           shows(analysis_error()) + analysis_at_30(),
       kAt30},
      {"fibre angle unreadable: angle error, angle prompt", std::nullopt,
       strengths_done() + ask(analysis_menu(), "1") + ask(angle_prompt(), "abc") +
           shows(angle_error()) + ask(angle_prompt(), "30") + shows(angle_echo("  30.0")) +
           ask(confirmation(), "S") + criterion_choice(2),
       kAt30},
      {"N after the angle echo: angle prompt, no block", std::nullopt,
       strengths_done() + ask(analysis_menu(), "1") + ask(angle_prompt(), "45") +
           shows(angle_echo("  45.0")) + ask(confirmation(), "n") + ask(angle_prompt(), "30") +
           shows(angle_echo("  30.0")) + ask(confirmation(), "s") + criterion_choice(2),
       kAt30},
      {"envelope type 6, 0 or unreadable: envelope error, envelope menu",
       std::nullopt,
       strengths_done() + ask(analysis_menu(), "2") + ask(envelope_menu(), "6") +
           shows(envelope_error()) + ask(envelope_menu(), "0") + shows(envelope_error()) +
           ask(envelope_menu(), "x") + shows(envelope_error()) + ask(envelope_menu(), "1") +
           criterion_choice(1),
       {.analysis_type = 2, .criterion_number = 1, .envelope_type = 1}},
      {"k or k1 unreadable: ratio error, envelope menu",
       std::nullopt,
       strengths_done() + ask(analysis_menu(), "2") + ask(envelope_menu(), "4") +
           ask(k_prompt(), "abc") + shows(ratio_error()) + ask(envelope_menu(), "5") +
           ask(k1_prompt(), "k1") + shows(ratio_error()) + ask(envelope_menu(), "4") +
           ask(k_prompt(), "0.5") + criterion_choice(3),
       {.analysis_type = 2, .criterion_number = 3, .envelope_type = 4, .k = 0.5f}},
      {"k2 unreadable: shear-ratio error, envelope menu, k1 and k2 again",
       std::nullopt,
       strengths_done() + ask(analysis_menu(), "2") + ask(envelope_menu(), "5") +
           ask(k1_prompt(), "0.5") + ask(k2_prompt(), "abc") + shows(shear_ratio_error()) +
           ask(envelope_menu(), "5") + ask(k1_prompt(), "-0.5") + ask(k2_prompt(), "0.25") +
           criterion_choice(3),
       {.analysis_type = 2, .criterion_number = 3, .envelope_type = 5, .k = -0.5f, .k2 = 0.25f}},
      {"criterion 4, 0 or unreadable: criterion error, criterion menu", std::nullopt,
       strengths_done() + single_angle_choice("30", "  30.0") + ask(criterion_menu(), "4") +
           shows(criterion_error()) + ask(criterion_menu(), "0") + shows(criterion_error()) +
           ask(criterion_menu(), "TSAI") + shows(criterion_error()) + criterion_choice(2),
       kAt30},
  };
  // The whole console is compared, so an extra prompt or a repeated display fails a case as surely
  // as a missing block. The rows share nothing but the helpers above, and one can be added or
  // moved without touching the others.
  for (const DialogueCase& c : kEvents) check_dialogue_case(c);
}

}  // namespace
}  // namespace plyrupt::test
