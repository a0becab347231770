// INPUT: the question-and-answer dialogue that gathers everything a run needs
// before any computation: the strength set (from "maxstrs.txt" or typed,
// confirmed and saved), the analysis type, then the fibre angle (analysis 1)
// or the envelope type with its ratios (analysis 2), and last the criterion.
// Every question is asked again after its error block until an acceptable
// answer comes; the only other way out is the end of the console input.
#pragma once

#include <cstdint>

#include "criteria/stress.h"
#include "textio/console.h"

namespace plyrupt {

// The single-precision value nearest to pi (bit pattern 40490FDB).
inline constexpr float kPi = 3.1415927f;

// Analysis types and criterion numbers as the menus number them.
inline constexpr std::int32_t kSingleAngleAnalysis = 1;
inline constexpr std::int32_t kEnvelopeAnalysis = 2;

// Writes only what the chosen path sets; the other arguments keep what the
// caller passed. The strength set is also read: an answer that supplies no
// value (a null value or a slash) leaves an element as it was.
void INPUT(Console& console, float& pi, float& theta_radians, float& theta_degrees,
           float& ratio_k, float& ratio_k2, StrengthSet& strengths, std::int32_t& analysis_type,
           std::int32_t& criterion_number, std::int32_t& envelope_type);

}  // namespace plyrupt
