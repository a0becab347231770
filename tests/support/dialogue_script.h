// A stretch of the dialogue as the user lives it: blocks the program shows
// and lines the user types, in order. The in-process tests of INPUT feed the
// typed lines to the dialogue and compare its console with the shown blocks;
// the end-to-end tests do the same through the program's standard streams,
// and the prompt test types each line only once the blocks before it arrived.
#pragma once

#include <string>
#include <vector>

#include "expected_text.h"

namespace plyrupt::test {

struct ScriptStep {
  bool typed;   // a line the user types; otherwise lines the program shows
  Lines lines;  // one line when typed
};

struct Script {
  std::vector<ScriptStep> steps;

  std::vector<std::string> typed() const;
  Lines shown() const;
  // The typed lines, each ended by LF, as standard input receives them.
  std::string typed_text() const;
};

Script operator+(Script first, const Script& second);
Script shows(const Lines& lines);
Script types(const std::string& line);
// A question and the answer typed to it.
Script ask(const Lines& question, const std::string& answer);

// The three keyboard prompts, each answered with its line.
Script keyboard_strengths(const std::string& sig11, const std::string& sig22,
                          const std::string& tau12);
// The strengths display and the confirmation question, answered.
Script confirm_strengths(const StrengthFields& fields, const std::string& answer = "S");
// "N" to the file question, the reference set typed, shown and confirmed.
Script reference_strengths_typed();
// Analysis 1: the menu, the angle typed, its echo confirmed with "S".
Script single_angle_choice(const std::string& typed_angle, const std::string& echo_f61);
// Analysis 2: the menu, then the envelope menu answered with `type`; types 4
// and 5 then ask k (k1) and k2, answered with the typed texts.
Script envelope_choice(int envelope_type, const std::string& typed_k = "",
                       const std::string& typed_k2 = "");
// The criterion menu answered with `criterion_number`.
Script criterion_choice(int criterion_number);

}  // namespace plyrupt::test
