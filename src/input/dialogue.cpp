#include "input/dialogue.h"

#include <cstdint>
#include <optional>

#include "formats/criterion_names.h"
#include "formats/envelope_types.h"
#include "formats/strength_lines.h"
#include "input/dialogue_blocks.h"
#include "input/strength_file.h"
#include "textio/layout/record_writer.h"
#include "textio/reading/free_form_read.h"
#include "textio/reading/one_letter_read.h"

namespace plyrupt {
namespace {

bool read_failed(int outcome) { return outcome != kReadOk; }

// The menus list their choices from the rows of the envelope types and
// criteria, one menu line per row.
void write_envelope_menu(LineSink& out) {
  write_record(out, blocks::kEnvelopeMenuHeading);
  for (const EnvelopeTypeFormat& format : all_envelope_types()) write_record(out, format.menu_line);
  write_record(out, blocks::kMenuEnd);
}

void write_criterion_menu(LineSink& out) {
  write_record(out, blocks::kCriterionMenuHeading);
  for (const CriterionNames& names : all_criterion_names()) write_record(out, names.menu_line);
  write_record(out, blocks::kMenuEnd);
}

bool is_yes(char answer) { return answer == 'S' || answer == 's'; }
bool is_no(char answer) { return answer == 'N' || answer == 'n'; }

// Asks a yes/no question until the answer begins with S, s, N or n.
bool ask_yes_no(Console& console, Layout question) {
  for (;;) {
    write_record(console.out, question);
    const char answer = read_one_letter(console.in);
    if (is_yes(answer)) return true;
    if (is_no(answer)) return false;
    write_record(console.out, blocks::kAnswerError);
  }
}

// Keyboard entry of the five strengths. A read that fails starts the whole
// entry again with SIG11; a value that is not greater than zero asks for the
// same pair again.
void type_strengths(Console& console, StrengthSet& s) {
  enum class Step { kSig11, kSig22, kTau12, kDone };
  Step step = Step::kSig11;
  while (step != Step::kDone) {
    switch (step) {
      case Step::kSig11:
        write_record(console.out, blocks::kSig11Prompt);
        if (read_failed(free_form_read(console.in, {&s.sig11_plus, &s.sig11_minus}))) {
          write_record(console.out, blocks::kEntryError);
        } else if (!(s.sig11_plus > 0.0f) || !(s.sig11_minus > 0.0f)) {
          write_record(console.out, blocks::kValueError);
        } else {
          step = Step::kSig22;
        }
        break;
      case Step::kSig22:
        write_record(console.out, blocks::kSig22Prompt);
        if (read_failed(free_form_read(console.in, {&s.sig22_plus, &s.sig22_minus}))) {
          write_record(console.out, blocks::kEntryError);
          step = Step::kSig11;
        } else if (!(s.sig22_plus > 0.0f) || !(s.sig22_minus > 0.0f)) {
          write_record(console.out, blocks::kValueError);
        } else {
          step = Step::kTau12;
        }
        break;
      case Step::kTau12:
        write_record(console.out, blocks::kTau12Prompt);
        if (read_failed(free_form_read(console.in, {&s.tau12}))) {
          write_record(console.out, blocks::kEntryError);
          step = Step::kSig11;
        } else if (!(s.tau12 > 0.0f)) {
          write_record(console.out, blocks::kValueError);
        } else {
          step = Step::kDone;
        }
        break;
      case Step::kDone:
        break;
    }
  }
}

// The strength set: from the file or typed, shown, confirmed, saved. A
// refused confirmation leads to keyboard entry, also for values that came
// from the file; the file question is not asked again.
void obtain_strengths(Console& console, StrengthSet& strengths) {
  bool have_values = false;
  if (ask_yes_no(console, blocks::kSourceQuestion)) {
    have_values = read_strengths_from_file(strengths);
    if (!have_values) write_record(console.out, blocks::kMissingFile);
  }
  if (!have_values) type_strengths(console, strengths);
  for (;;) {
    write_record(console.out, blocks::kStrengthsDisplay);
    write_strength_lines(console.out, strengths);
    if (ask_yes_no(console, blocks::kConfirmation)) break;
    type_strengths(console, strengths);
  }
  save_strengths_to_file(strengths);
}

// The analysis menu's numbers.
constexpr std::int32_t kSingleAngleAnalysis = 1;
constexpr std::int32_t kEnvelopeAnalysis = 2;

std::int32_t ask_analysis_type(Console& console) {
  std::int32_t analysis_type = 0;  // a lone slash leaves the last value read
  for (;;) {
    write_record(console.out, blocks::kAnalysisMenu);
    const int outcome = free_form_read(console.in, {&analysis_type});
    if (!read_failed(outcome) &&
        (analysis_type == kSingleAngleAnalysis || analysis_type == kEnvelopeAnalysis)) {
      return analysis_type;
    }
    write_record(console.out, blocks::kAnalysisError);
  }
}

// Any angle is accepted once the user confirms its echo; the radians are
// formed from the degrees each time the echo is shown.
SingleAngleRequest ask_fibre_angle(Console& console) {
  SingleAngleRequest angle{0.0f, 0.0f};
  for (;;) {
    write_record(console.out, blocks::kAnglePrompt);
    if (read_failed(free_form_read(console.in, {&angle.degrees}))) {
      write_record(console.out, blocks::kAngleError);
      continue;
    }
    for (;;) {
      write_record(console.out, blocks::kAngleEcho, {angle.degrees});
      angle.radians = radians_from_degrees(angle.degrees);
      write_record(console.out, blocks::kConfirmation);
      const char answer = read_one_letter(console.in);
      if (is_yes(answer)) return angle;
      if (is_no(answer)) break;
      write_record(console.out, blocks::kAnswerError);
    }
  }
}

// The envelope type and, for the biaxial and plane types, its ratios. An
// unreadable ratio brings back the envelope menu.
EnvelopeLoad ask_envelope(Console& console) {
  std::int32_t type = 0;
  float ratio_k = 0.0f;
  float ratio_k2 = 0.0f;
  for (;;) {
    write_envelope_menu(console.out);
    const std::optional<EnvelopeType> numbered = read_failed(free_form_read(console.in, {&type}))
                                                     ? std::nullopt
                                                     : envelope_type_numbered(type);
    if (!numbered) {
      write_record(console.out, blocks::kEnvelopeError);
      continue;
    }
    const EnvelopeType envelope_type = *numbered;
    if (envelope_type == EnvelopeType::kBiaxial) {
      write_record(console.out, blocks::kRatioPrompt);
      if (!read_failed(free_form_read(console.in, {&ratio_k}))) {
        return {envelope_type, ratio_k, 0.0f};
      }
      write_record(console.out, blocks::kRatioError);
      continue;
    }
    if (envelope_type != EnvelopeType::kPlane) return {envelope_type, 0.0f, 0.0f};
    write_record(console.out, blocks::kRatio1Prompt);
    if (read_failed(free_form_read(console.in, {&ratio_k}))) {
      write_record(console.out, blocks::kRatioError);
      continue;
    }
    write_record(console.out, blocks::kRatio2Prompt);
    if (!read_failed(free_form_read(console.in, {&ratio_k2}))) {
      return {envelope_type, ratio_k, ratio_k2};
    }
    write_record(console.out, blocks::kShearRatioError);
  }
}

Criterion ask_criterion(Console& console) {
  std::int32_t number = 0;
  for (;;) {
    write_criterion_menu(console.out);
    if (!read_failed(free_form_read(console.in, {&number}))) {
      if (const std::optional<Criterion> criterion = criterion_numbered(number)) return *criterion;
    }
    write_record(console.out, blocks::kCriterionError);
  }
}

}  // namespace

RunRequest ask_run_request(Console& console) {
  StrengthSet strengths{0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
  obtain_strengths(console, strengths);
  std::variant<SingleAngleRequest, EnvelopeLoad> analysis;
  if (ask_analysis_type(console) == kSingleAngleAnalysis) {
    analysis = ask_fibre_angle(console);
  } else {
    analysis = ask_envelope(console);
  }
  const Criterion criterion = ask_criterion(console);
  return RunRequest{strengths, criterion, analysis};
}

}  // namespace plyrupt
