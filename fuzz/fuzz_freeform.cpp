// Fuzz target: arbitrary bytes as the source of one free-form read, into each
// target list the program uses (1 integer, 1 real, 2 reals, 5 reals), from
// the console and from a file. The outcome must be one of 0, -1, 59, 64; on
// success every real target holds a finite number (a value read, or the one
// it held); the sanitizers watch every byte the reader touches.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "textio/reading/free_form_read.h"
#include "textio/reading/line_source.h"
#include "textio/system/fatal.h"

namespace {

using plyrupt::free_form_read;
using plyrupt::LineSource;

void check_outcome(int outcome) {
  if (outcome != 0 && outcome != -1 && outcome != 59 && outcome != 64) std::abort();
}

void check_reals(int outcome, const float* values, std::size_t count) {
  if (outcome != 0) return;
  for (std::size_t i = 0; i < count; ++i) {
    if (!std::isfinite(values[i])) std::abort();
  }
}

// Every target list of the program, read one after another from one source,
// as the dialogue does.
void read_every_list(LineSource& source) {
  std::int32_t choice = 7;
  check_outcome(free_form_read(source, {&choice}));

  float one[1] = {1.5f};
  int outcome = free_form_read(source, {&one[0]});
  check_outcome(outcome);
  check_reals(outcome, one, 1);

  float two[2] = {2.5f, 3.5f};
  outcome = free_form_read(source, {&two[0], &two[1]});
  check_outcome(outcome);
  check_reals(outcome, two, 2);

  float five[5] = {1.0f, 2.0f, 3.0f, 4.0f, 5.0f};
  outcome = free_form_read(source, {&five[0], &five[1], &five[2], &five[3], &five[4]});
  check_outcome(outcome);
  check_reals(outcome, five, 5);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);

  plyrupt::TextLines file_source(text);
  read_every_list(file_source);

  std::istringstream stream(text);
  plyrupt::ConsoleInput console(stream);
  try {
    read_every_list(console);
  } catch (const plyrupt::Fatal&) {
    // Console input that ended for good: the run would end here.
  }
  return 0;
}
