#include "app/run.h"

#include <cstdint>
#include <ostream>
#include <string>

#include "app/banner.h"
#include "app/envelope.h"
#include "app/single_angle.h"
#include "input/dialogue.h"
#include "textio/console.h"
#include "textio/fatal.h"
#include "textio/record_writer.h"

namespace plyrupt {
namespace {

// The run values, all zero at the start; the dialogue fills what the chosen
// analysis needs.
struct RunValues {
  float pi = 0.0f;
  float theta_radians = 0.0f;
  float theta_degrees = 0.0f;
  float ratio_k = 0.0f;
  float ratio_k2 = 0.0f;
  StrengthSet strengths{};
  std::int32_t analysis_type = 0;
  std::int32_t criterion_number = 0;
  std::int32_t envelope_type = 0;
};

void run_steps(Console& console) {
  write_record(console.out, kBanner);

  RunValues v;
  INPUT(console, v.pi, v.theta_radians, v.theta_degrees, v.ratio_k, v.ratio_k2, v.strengths,
        v.analysis_type, v.criterion_number, v.envelope_type);

  if (v.analysis_type == kEnvelopeAnalysis) {
    run_envelope_analysis(console.out, v.pi, v.theta_radians, v.ratio_k, v.ratio_k2,
                          v.strengths, v.criterion_number, v.envelope_type);
  } else {
    run_single_angle_analysis(console.out, v.theta_radians, v.theta_degrees, v.strengths,
                              v.criterion_number);
  }

  write_record(console.out, kClosingPause);
  std::string ignored;
  console.in.plain_line(ignored);
}

}  // namespace

int run_plyrupt(std::istream& input, std::ostream& output, std::ostream& error) {
  try {
    ConsoleInput console_in(input);
    ConsoleOutput console_out(output);
    Console console{console_in, console_out};
    run_steps(console);
    return 0;
  } catch (const Fatal& failure) {
    error << "plyrupt: " << failure.what() << '\n';
    error.flush();
    return 1;
  }
}

}  // namespace plyrupt
