/*
 * Plays a script into the dialogue over string streams and compares what comes back. The script
 * supplies both the typed lines and the console text expected for them. The temporary folder is
 * entered first, because "maxstrs.txt" is named without a path. The console is checked before the
 * returned request, and the saved file last.
 */
#include "dialogue_run.h"

#include <gtest/gtest.h>

#include <bit>
#include <iterator>
#include <sstream>
#include <variant>

#include "input/dialogue.h"
#include "line_match.h"
#include "temp_folder.h"
#include "textio/reading/console.h"
#include "textio/system/fatal.h"

namespace plyrupt::test {
namespace {

void expect_strengths(const StrengthSet& got, const StrengthSet& want) {
  EXPECT_EQ(got.sig11_plus, want.sig11_plus);
  EXPECT_EQ(got.sig11_minus, want.sig11_minus);
  EXPECT_EQ(got.sig22_plus, want.sig22_plus);
  EXPECT_EQ(got.sig22_minus, want.sig22_minus);
  EXPECT_EQ(got.tau12, want.tau12);
}

}  // namespace

void check_dialogue_case(const DialogueCase& c) {
  SCOPED_TRACE(c.name);
  InTempFolder here;
  // Without a value no file is created, which is a different case from an empty file.
  if (c.strength_file) write_file("maxstrs.txt", *c.strength_file);

  std::istringstream typed(c.script.typed_text());
  std::ostringstream shown;
  ConsoleInput in(typed);
  ConsoleOutput out(shown);
  Console console{in, out};

  RunRequest request{};
  try {
    request = ask_run_request(console);
  } catch (const Fatal& fatal) {
    ADD_FAILURE() << "the dialogue ended with: " << fatal.what();
    return;
  }

  EXPECT_TRUE(lines_match(c.script.shown(), shown.str()));
  // Text left in the stream means the dialogue finished before its script did.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(typed), {}), "")
      << "typed lines left unread";

  const DialogueResult& want = c.result;
  EXPECT_EQ(static_cast<std::int32_t>(request.criterion), want.criterion_number);
  if (want.analysis_type == 1) {
    const auto* angle = std::get_if<SingleAngleRequest>(&request.analysis);
    ASSERT_NE(angle, nullptr) << "not analysis 1";
    EXPECT_EQ(angle->degrees, want.degrees);
    // pi is the float nearest to it, bit pattern 40490FDB.
    const float pi = std::bit_cast<float>(0x40490FDBU);
    // Exact equality needs the same float steps, multiplying before dividing; another order could
    // round differently.
    EXPECT_EQ(angle->radians, (want.degrees * pi) / 180.0f);
  } else {
    const auto* envelope = std::get_if<EnvelopeLoad>(&request.analysis);
    ASSERT_NE(envelope, nullptr) << "not analysis 2";
    EXPECT_EQ(static_cast<std::int32_t>(envelope->type), want.envelope_type);
    // A ratio the envelope type does not take is left at zero.
    EXPECT_EQ(envelope->k1, want.k == kUntouchedK ? 0.0f : want.k);
    // Type 4 takes k only, so want.k2 stays at -444 and zero is expected.
    EXPECT_EQ(envelope->k2, want.k2 == kUntouchedK2 ? 0.0f : want.k2);
  }
  const StrengthSet& strengths = request.strengths;
  expect_strengths(strengths, want.strengths);
  EXPECT_EQ(read_file("maxstrs.txt"), want.strength_record + "\r\n");
}

}  // namespace plyrupt::test
