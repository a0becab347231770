// Analysis 2: the failure envelope. For the stress state of the envelope type
// the positive and negative failure magnitudes are tabulated against the
// fibre angle from +90 down to -90 degrees in half-degree steps (361 rows)
// and written to "Envelop.txt", a data file for plotting.
#pragma once

#include <array>
#include <cstdint>

#include "criteria/stress.h"
#include "textio/line_sink.h"

namespace plyrupt {

inline constexpr const char* kEnvelopeFileName = "Envelop.txt";
inline constexpr int kEnvelopeRows = 361;

struct EnvelopeRow {
  float degrees;
  FailurePair failure;  // as the criterion returns it: both positive
};

using EnvelopeTable = std::array<EnvelopeRow, kEnvelopeRows>;

// The stress state of envelope types 1 to 5: (1,0,0), (0,1,0), (0,0,1),
// (1,k,0), (1,k1,k2); the envelope type is also the stress-case number.
StressState envelope_stress_state(std::int32_t envelope_type, float ratio_k, float ratio_k2);

// The angle starts at pi/2 and steps down by pi/360 by repeated subtraction
// in single precision; `theta_radians` holds the angle of each row in turn.
void build_envelope(EnvelopeTable& table, float pi, float& theta_radians, float ratio_k,
                    float ratio_k2, const StrengthSet& strengths, std::int32_t criterion_number,
                    std::int32_t envelope_type);

// Writes the 371 lines of the envelope file for `table` into `file`, closes
// it, and only then shows the saved message on the console: a file whose
// close fails was never saved. A run passes "Envelop.txt"; a test may pass a
// file of its own.
void save_envelope(LineFile& file, LineSink& console, const EnvelopeTable& table, float ratio_k,
                   float ratio_k2, std::int32_t criterion_number, std::int32_t envelope_type);

// Builds the whole table, then saves it in "Envelop.txt" (save_envelope).
void run_envelope_analysis(LineSink& console, float pi, float& theta_radians, float ratio_k,
                           float ratio_k2, const StrengthSet& strengths,
                           std::int32_t criterion_number, std::int32_t envelope_type);

}  // namespace plyrupt
