#include "dialogue_run.h"

#include <gtest/gtest.h>

#include <bit>
#include <iterator>
#include <sstream>

#include "input/dialogue.h"
#include "line_match.h"
#include "temp_folder.h"
#include "textio/console.h"
#include "textio/fatal.h"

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
  if (c.strength_file) write_file("maxstrs.txt", *c.strength_file);

  std::istringstream typed(c.script.typed_text());
  std::ostringstream shown;
  ConsoleInput in(typed);
  ConsoleOutput out(shown);
  Console console{in, out};

  float pi = 0.0f;
  float radians = kUntouchedRadians;
  float degrees = kUntouchedDegrees;
  float k = kUntouchedK;
  float k2 = kUntouchedK2;
  StrengthSet strengths{};  // the caller passes zeros
  std::int32_t analysis_type = kUntouchedType;
  std::int32_t criterion_number = kUntouchedType;
  std::int32_t envelope_type = kUntouchedEnvelope;
  try {
    INPUT(console, pi, radians, degrees, k, k2, strengths, analysis_type, criterion_number,
          envelope_type);
  } catch (const Fatal& fatal) {
    ADD_FAILURE() << "the dialogue ended with: " << fatal.what();
  }

  EXPECT_TRUE(lines_match(c.script.shown(), shown.str()));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(typed), {}), "")
      << "typed lines left unread";

  const DialogueResult& want = c.result;
  EXPECT_EQ(std::bit_cast<std::uint32_t>(pi), 0x40490FDBU);
  EXPECT_EQ(analysis_type, want.analysis_type);
  EXPECT_EQ(criterion_number, want.criterion_number);
  EXPECT_EQ(degrees, want.degrees);
  const float want_radians =
      want.degrees == kUntouchedDegrees ? kUntouchedRadians : (want.degrees * pi) / 180.0f;
  EXPECT_FLOAT_EQ(radians, want_radians);
  EXPECT_EQ(envelope_type, want.envelope_type);
  EXPECT_EQ(k, want.k);
  EXPECT_EQ(k2, want.k2);
  expect_strengths(strengths, want.strengths);
  EXPECT_EQ(read_file("maxstrs.txt"), want.strength_record + "\r\n");
}

}  // namespace plyrupt::test
