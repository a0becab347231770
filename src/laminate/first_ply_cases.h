// The first-ply failure of load cases over the per-face maps of an analysis
// (face_map.h): what first_ply_failure() does for one load and
// first_ply_failures() for many, by the same code, so that a case gives the
// same bits on its own, in a batch, in any block and on any thread.
#pragma once

#include <span>
#include <vector>

#include "criteria/vector_width.h"
#include "laminate/face_failure.h"
#include "laminate/face_map.h"
#include "plyrupt/laminate.h"

namespace plyrupt {

// The faces first-ply failure looks at, the bottom and top of every ply in
// the laminate's order (face 2·k is ply k's bottom, 2·k + 1 its top), with
// the criterion and what it needs of each face's strengths.
struct FirstPlyFaces {
  Criterion criterion;
  std::vector<FaceMap> maps;
  std::vector<FaceStrengths> strengths;
};

[[nodiscard]] FirstPlyFaces first_ply_faces(Criterion criterion, const LaminateAnalysis& analysis);

// out[i] for loads[i], for i below the shorter of the two, by the block
// loop for `width` (every width gives the same bits).
void first_ply_cases(VectorWidth width, const FirstPlyFaces& faces,
                     std::span<const LaminateLoad> loads, std::span<LoadCaseFailure> out);

// The same by the widest loop this processor runs.
void first_ply_cases(const FirstPlyFaces& faces, std::span<const LaminateLoad> loads,
                     std::span<LoadCaseFailure> out);

}  // namespace plyrupt
