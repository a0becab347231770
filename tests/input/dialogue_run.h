// Runs the dialogue in process on a scripted console, in a fresh temporary
// folder, and checks a whole dialogue case: the console word for word, the
// request it returns, and "maxstrs.txt" afterwards. Ratios the chosen path
// does not read are marked, and must come back as zero.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "dialogue_script.h"
#include "plyrupt/criteria.h"

namespace plyrupt::test {

// Markers for the values a path leaves alone.
inline constexpr float kUntouchedDegrees = -222.0f;
inline constexpr float kUntouchedK = -333.0f;
inline constexpr float kUntouchedK2 = -444.0f;
inline constexpr std::int32_t kUntouchedType = -55;
inline constexpr std::int32_t kUntouchedEnvelope = -77;

// What the dialogue must return; the markers where the path sets nothing.
struct DialogueResult {
  std::int32_t analysis_type = kUntouchedType;
  std::int32_t criterion_number = kUntouchedType;
  float degrees = kUntouchedDegrees;  // the radians follow from it
  std::int32_t envelope_type = kUntouchedEnvelope;
  float k = kUntouchedK;
  float k2 = kUntouchedK2;
  StrengthSet strengths{1500.0f, 1200.0f, 40.0f, 200.0f, 70.0f};
  std::string strength_record = kReferenceRecord;  // "maxstrs.txt" after, without CR LF
};

struct DialogueCase {
  const char* name;
  std::optional<std::string> strength_file;  // "maxstrs.txt" before the run, if any
  Script script;
  DialogueResult result;
};

// Runs the case and checks everything it says.
void check_dialogue_case(const DialogueCase& c);

}  // namespace plyrupt::test
