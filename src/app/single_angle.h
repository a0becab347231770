// Analysis 1: the failure strengths of the ply at one fibre angle under
// uniaxial SIGxx, uniaxial SIGyy and pure shear TAUxy, each positive and
// negative, on the console and in the report file "Answer.txt".
#pragma once

#include <array>
#include <cstdint>

#include "criteria/stress.h"
#include "textio/line_sink.h"

namespace plyrupt {

inline constexpr const char* kReportFileName = "Answer.txt";

// SIGxx(+), SIGxx(-), SIGyy(+), SIGyy(-), TAUxy(+), TAUxy(-), as the
// criterion returns them.
using SingleAngleResults = std::array<float, 6>;

SingleAngleResults single_angle_results(std::int32_t criterion_number, float theta_radians,
                                        const StrengthSet& strengths);

// Evaluates the three loadings, writes "Answer.txt" (22 lines) and the
// results block and saved message on the console (16 lines).
void run_single_angle_analysis(LineSink& console, float theta_radians, float theta_degrees,
                               const StrengthSet& strengths, std::int32_t criterion_number);

}  // namespace plyrupt
