/*
 * Builds the expected dialogue with an interactive program as a list of steps, each holding lines
 * shown or lines typed. shows and types make one-step scripts, and + joins them in dialogue order
 * into the longer exchanges. typed, typed_text and shown then take one side back out of the
 * finished script.
 */
#include "dialogue_script.h"

namespace plyrupt::test {

std::vector<std::string> Script::typed() const {
  std::vector<std::string> lines;
  for (const ScriptStep& step : steps) {
    if (step.typed) lines.insert(lines.end(), step.lines.begin(), step.lines.end());
  }
  return lines;
}

Lines Script::shown() const {
  Lines lines;
  for (const ScriptStep& step : steps) {
    if (!step.typed) lines = lines + step.lines;
  }
  return lines;
}

// Every line gets a newline, the last included, so each answer is complete as input.
std::string Script::typed_text() const {
  std::string text;
  for (const std::string& line : typed()) text += line + "\n";
  return text;
}

Script operator+(Script first, const Script& second) {
  first.steps.insert(first.steps.end(), second.steps.begin(), second.steps.end());
  return first;
}

Script shows(const Lines& lines) { return Script{{ScriptStep{false, lines}}}; }

Script types(const std::string& line) { return Script{{ScriptStep{true, {line}}}}; }

Script ask(const Lines& question, const std::string& answer) {
  return shows(question) + types(answer);
}

Script keyboard_strengths(const std::string& sig11, const std::string& sig22,
                          const std::string& tau12) {
  return ask(sig11_prompt(), sig11) + ask(sig22_prompt(), sig22) + ask(tau12_prompt(), tau12);
}

Script confirm_strengths(const StrengthFields& fields, const std::string& answer) {
  return shows(strengths_display(fields)) + ask(confirmation(), answer);
}

// The numbers typed here must agree with kReferenceFields, from which the expected display is
// built.
Script reference_strengths_typed() {
  return ask(source_question(), "N") + keyboard_strengths("1500 1200", "40 200", "70") +
         confirm_strengths(kReferenceFields);
}

Script single_angle_choice(const std::string& typed_angle, const std::string& echo_f61) {
  return ask(analysis_menu(), "1") + ask(angle_prompt(), typed_angle) +
         shows(angle_echo(echo_f61)) + ask(confirmation(), "S");
}

// typed_k answers the k question for type 4 and the k1 question for type 5, where typed_k2 answers
// k2. Other types ask for no ratio, and both texts go unused.
Script envelope_choice(int envelope_type, const std::string& typed_k, const std::string& typed_k2) {
  Script script = ask(analysis_menu(), "2") + ask(envelope_menu(), std::to_string(envelope_type));
  if (envelope_type == 4) script = script + ask(k_prompt(), typed_k);
  if (envelope_type == 5) script = script + ask(k1_prompt(), typed_k) + ask(k2_prompt(), typed_k2);
  return script;
}

Script criterion_choice(int criterion_number) {
  return ask(criterion_menu(), std::to_string(criterion_number));
}

}  // namespace plyrupt::test
