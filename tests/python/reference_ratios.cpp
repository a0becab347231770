// The C++ library's strength_ratio(), one state at a time, for the Python
// tests to compare the module with: what a C++ program gets, without going
// through the module.
//
//   plyrupt_reference_ratios < records > ratios
//
// Standard input: an int32 criterion (1 maximum stress, 2 Tsai-Hill,
// 3 Tsai-Wu), five float32 strengths, then records of four float32 each:
// the angle in degrees, SIGxx, SIGyy, TAUxy. Standard output: two float32
// per record, the positive and the negative ratio of
// strength_ratio(criterion, radians_from_degrees(angle), state, strengths).
// Every number in the machine's own byte order.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "plyrupt/criteria.h"

namespace {

template <typename T>
bool read_one(T& value) {
  return std::fread(&value, sizeof value, 1, stdin) == 1;
}

}  // namespace

int main() {
  std::int32_t criterion_code = 0;
  float s[5];
  if (!read_one(criterion_code) || criterion_code < 1 || criterion_code > 3 ||
      std::fread(s, sizeof s[0], 5, stdin) != 5) {
    std::fputs("plyrupt_reference_ratios: no criterion and strengths on standard input\n", stderr);
    return 2;
  }
  const auto criterion = static_cast<plyrupt::Criterion>(criterion_code);
  const plyrupt::StrengthSet strengths{s[0], s[1], s[2], s[3], s[4]};
  float record[4];
  while (std::fread(record, sizeof record[0], 4, stdin) == 4) {
    const plyrupt::FailurePair ratio =
        plyrupt::strength_ratio(criterion, plyrupt::radians_from_degrees(record[0]),
                                plyrupt::StressState{record[1], record[2], record[3]}, strengths);
    const float out[2] = {ratio.positive, ratio.negative};
    if (std::fwrite(out, sizeof out[0], 2, stdout) != 2) return 1;
  }
  return std::fflush(stdout) == 0 && !std::ferror(stdin) ? 0 : 1;
}
