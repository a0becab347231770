// The first-ply failure of load cases, a block at a time. A block's loads are
// first copied out into one array per value; then, face by face, one loop
// over the block's cases works out each case's stresses at the face from the
// face's map and the criterion's 1/R there, and keeps the largest 1/R so far
// and its face. The compiler turns that loop into vector code (the face's
// map and strengths are the same for every case, the arrays are the
// block's), and it has no branch: a choice is a blend. Each case's least R is
// then 1/(its largest 1/R), one division, and only the winning face's mode is
// worked out.
//
// Ties: the least R goes to the first face that has it, but two faces whose
// 1/R differ in the last bits may round to the same R. A later face whose
// 1/R exceeds the largest so far by so little that its R might be the same
// marks the case, and a marked case looks for the first face with its R
// again, face by face (rare: the faces' ratios have to agree to about twelve
// digits).
//
// Blocks whose cases all lack a temperature and moisture change take the
// criterion's form without a fixed stress (no division of its own for
// Tsai-Wu), which gives the same bits as the general form with a fixed
// stress of zero, so a case's result does not depend on its neighbours.
// Tsai-Hill, whose strengths change along the path, goes case by case.
//
// The block loops are built for baseline code and, where the build has them,
// for AVX2 (four cases an instruction instead of two; no fused multiply-add,
// and contraction is off, so every lane rounds as the scalar code does).
#include "laminate/first_ply_cases.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>

namespace plyrupt {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// Cases per block: the block's arrays stay in the first-level cache.
constexpr std::size_t kBlock = 128;

// Where 1/u and 1/v round to the same R for u > v, u/v < 1 + 2^-51; the
// margin is wider, so that the product below, rounded, still covers that
// for the smallest 1/R there are (a false mark only costs a second look).
constexpr double kTieMargin = 1.0 + 0x1p-40;

struct CaseBlock {
  double nx[kBlock];
  double ny[kBlock];
  double nxy[kBlock];
  double mx[kBlock];
  double my[kBlock];
  double mxy[kBlock];
  double delta_t[kBlock];
  double delta_c[kBlock];
  double not_finite[kBlock];  // 0 where every value of the load is finite
  double largest[kBlock];     // the largest 1/R so far, 0 for none
  double ratio[kBlock];       // R, 1/largest
  double face[kBlock];        // its face, as a number
  double near_tie[kBlock];    // 1 where a later face may have the same R
};

// Copies the loads in and clears what the faces fill; true when a case has
// a temperature or moisture change. No branch, so that it vectorises too
// (the flags are as wide as the doubles compared).
[[gnu::always_inline]] inline bool copy_cases(const LaminateLoad* __restrict loads,
                                              std::size_t count, CaseBlock& __restrict block) {
  std::uint64_t fixed = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const LaminateLoad& load = loads[i];
    block.nx[i] = load.nx;
    block.ny[i] = load.ny;
    block.nxy[i] = load.nxy;
    block.mx[i] = load.mx;
    block.my[i] = load.my;
    block.mxy[i] = load.mxy;
    block.delta_t[i] = load.delta_t;
    block.delta_c[i] = load.delta_c;
    // v - v is 0 for a finite v and NaN for the rest.
    block.not_finite[i] = (((load.nx - load.nx) + (load.ny - load.ny)) +
                           ((load.nxy - load.nxy) + (load.mx - load.mx))) +
                          (((load.my - load.my) + (load.mxy - load.mxy)) +
                           ((load.delta_t - load.delta_t) + (load.delta_c - load.delta_c)));
    block.largest[i] = 0.0;
    block.face[i] = 0.0;
    block.near_tie[i] = 0.0;
    fixed |= static_cast<std::uint64_t>(load.delta_t != 0.0) |
             static_cast<std::uint64_t>(load.delta_c != 0.0);
  }
  return fixed != 0;
}

// The criteria that give 1/R, with and without a fixed stress.
struct TsaiWu {
  static double inverse(const FaceStrengths& s, const FaceStress& fixed, const FaceStress& m) {
    return tsai_wu_inverse(s, fixed, m);
  }
  static double inverse(const FaceStrengths& s, const FaceStress& m) {
    return tsai_wu_inverse(s, m);
  }
};

struct MaxStress {
  static double inverse(const FaceStrengths& s, const FaceStress& fixed, const FaceStress& m) {
    return max_stress_inverse(s, fixed, m);
  }
  static double inverse(const FaceStrengths& s, const FaceStress& m) {
    return max_stress_inverse(s, m);
  }
};

// One case's 1/R at one face, as the block loop works it out.
template <typename Criterion, bool kFixed>
[[gnu::always_inline]] inline double face_inverse(const FaceMap& map, const FaceStrengths& s,
                                                  double nx, double ny, double nxy, double mx,
                                                  double my, double mxy, double delta_t,
                                                  double delta_c) {
  const FaceStress mechanical{mechanical_stress(map.mechanical[0], nx, ny, nxy, mx, my, mxy),
                              mechanical_stress(map.mechanical[1], nx, ny, nxy, mx, my, mxy),
                              mechanical_stress(map.mechanical[2], nx, ny, nxy, mx, my, mxy)};
  if constexpr (kFixed) {
    const FaceStress fixed{fixed_stress(map.thermal[0], map.moisture[0], delta_t, delta_c),
                           fixed_stress(map.thermal[1], map.moisture[1], delta_t, delta_c),
                           fixed_stress(map.thermal[2], map.moisture[2], delta_t, delta_c)};
    return Criterion::inverse(s, fixed, mechanical);
  } else {
    return Criterion::inverse(s, mechanical);
  }
}

// One face over the block's cases. The face's map and strengths are copied
// first, so the compiler sees that the block's stores leave them alone.
template <typename Criterion, bool kFixed>
[[gnu::always_inline]] inline void face_loop(CaseBlock& block, std::size_t count,
                                             const FaceMap& face_map, const FaceStrengths& face_s,
                                             double face) {
  const FaceMap map = face_map;
  const FaceStrengths s = face_s;
  for (std::size_t i = 0; i < count; ++i) {
    const double inverse = face_inverse<Criterion, kFixed>(
        map, s, block.nx[i], block.ny[i], block.nxy[i], block.mx[i], block.my[i], block.mxy[i],
        block.delta_t[i], block.delta_c[i]);
    // Every value read and worked out whatever the choice, and the choices
    // made by masks, so that the loop has no branch.
    const double before = block.largest[i];
    const double close = before * kTieMargin;
    const double face_before = block.face[i];
    const double near_before = block.near_tie[i];
    const bool replace = inverse > before;
    const bool near =
        static_cast<bool>(static_cast<int>(replace) & static_cast<int>(inverse <= close));
    block.largest[i] = kernel::select(replace, inverse, before);
    block.face[i] = kernel::select(replace, face, face_before);
    block.near_tie[i] = kernel::select(near, 1.0, near_before);
  }
}

// The block's cases copied in, every face over them, then each case's R:
// one division. True when a case has a temperature or moisture change.
template <typename Criterion>
[[gnu::always_inline]] inline bool block_faces(const LaminateLoad* loads, std::size_t count,
                                               CaseBlock& block, const FirstPlyFaces& faces) {
  const bool fixed = copy_cases(loads, count, block);
  for (std::size_t f = 0; f < faces.maps.size(); ++f) {
    const double face = static_cast<double>(f);
    if (fixed) {
      face_loop<Criterion, true>(block, count, faces.maps[f], faces.strengths[f], face);
    } else {
      face_loop<Criterion, false>(block, count, faces.maps[f], faces.strengths[f], face);
    }
  }
  for (std::size_t i = 0; i < count; ++i) block.ratio[i] = 1.0 / block.largest[i];
  return fixed;
}

template <typename Criterion>
bool baseline_block(const LaminateLoad* loads, std::size_t count, CaseBlock& block,
                    const FirstPlyFaces& faces) {
  return block_faces<Criterion>(loads, count, block, faces);
}

// The same loops for AVX2, where the build has them (otherwise these are
// baseline code too, and never chosen).
#if PLYRUPT_AVX2_LOOPS
#define PLYRUPT_FOR_AVX2 [[gnu::target("avx2")]]
#else
#define PLYRUPT_FOR_AVX2
#endif

template <typename Criterion>
PLYRUPT_FOR_AVX2 bool avx2_block(const LaminateLoad* loads, std::size_t count, CaseBlock& block,
                                 const FirstPlyFaces& faces) {
  return block_faces<Criterion>(loads, count, block, faces);
}

// The first face whose R is `ratio`, for a case marked as a possible tie.
template <typename Criterion>
std::size_t first_face_at(const FirstPlyFaces& faces, const LaminateLoad& load, bool fixed,
                          double ratio) {
  for (std::size_t f = 0; f < faces.maps.size(); ++f) {
    const double inverse =
        fixed ? face_inverse<Criterion, true>(faces.maps[f], faces.strengths[f], load.nx, load.ny,
                                              load.nxy, load.mx, load.my, load.mxy, load.delta_t,
                                              load.delta_c)
              : face_inverse<Criterion, false>(faces.maps[f], faces.strengths[f], load.nx, load.ny,
                                               load.nxy, load.mx, load.my, load.mxy, load.delta_t,
                                               load.delta_c);
    if (1.0 / inverse == ratio) return f;
  }
  return faces.maps.size();  // not reached: the winning face has it
}

LoadCaseFailure not_finite() { return {kNan, 0, std::nullopt, std::nullopt}; }

// The result of face `face` failing at `ratio` (finite).
LoadCaseFailure failing_face(const FirstPlyFaces& faces, std::size_t face, const LaminateLoad& load,
                             double ratio, std::optional<FailureMode> mode) {
  if (!mode) {
    mode = face_failure_mode(faces.criterion, faces.strengths[face],
                             fixed_stress(faces.maps[face], load),
                             mechanical_stress(faces.maps[face], load), ratio);
  }
  return {ratio, face / 2 + 1, face % 2 == 0 ? PlyFace::kBottom : PlyFace::kTop, mode};
}

template <typename Criterion>
void finish_block(const FirstPlyFaces& faces, const CaseBlock& block, bool fixed,
                  const LaminateLoad* loads, std::size_t count, LoadCaseFailure* out) {
  for (std::size_t i = 0; i < count; ++i) {
    if (block.not_finite[i] != 0.0) {
      out[i] = not_finite();
      continue;
    }
    const double ratio = block.ratio[i];
    if (!(ratio < kInfinity)) {
      out[i] = {kInfinity, 0, std::nullopt, std::nullopt};
      continue;
    }
    std::size_t face = static_cast<std::size_t>(block.face[i]);
    if (block.near_tie[i] != 0.0) {
      face = std::min(face, first_face_at<Criterion>(faces, loads[i], fixed, ratio));
    }
    out[i] = failing_face(faces, face, loads[i], ratio, std::nullopt);
  }
}

template <typename Criterion>
void cases_by_blocks(VectorWidth width, const FirstPlyFaces& faces, const LaminateLoad* loads,
                     std::size_t count, LoadCaseFailure* out) {
  const bool avx2 = width == VectorWidth::kAvx2 && vector_width_runs_here(width);
  const auto block_loop = avx2 ? avx2_block<Criterion> : baseline_block<Criterion>;
  CaseBlock block;
  for (std::size_t start = 0; start < count; start += kBlock) {
    const std::size_t size = std::min(kBlock, count - start);
    const bool fixed = block_loop(loads + start, size, block, faces);
    finish_block<Criterion>(faces, block, fixed, loads + start, size, out + start);
  }
}

// Tsai-Hill, case by case: the first face with the least ratio.
void tsai_hill_cases(const FirstPlyFaces& faces, const LaminateLoad* loads, std::size_t count,
                     LoadCaseFailure* out) {
  for (std::size_t i = 0; i < count; ++i) {
    const LaminateLoad& load = loads[i];
    if (!load_is_finite(load)) {
      out[i] = not_finite();
      continue;
    }
    FaceRatio least{kInfinity, std::nullopt};
    std::size_t least_face = 0;
    for (std::size_t f = 0; f < faces.maps.size(); ++f) {
      const FaceRatio r =
          tsai_hill_face_ratio(faces.strengths[f], fixed_stress(faces.maps[f], load),
                               mechanical_stress(faces.maps[f], load));
      if (r.ratio < least.ratio) {
        least = r;
        least_face = f;
      }
    }
    out[i] = least.ratio < kInfinity
                 ? failing_face(faces, least_face, load, least.ratio, least.mode)
                 : LoadCaseFailure{kInfinity, 0, std::nullopt, std::nullopt};
  }
}

}  // namespace

FirstPlyFaces first_ply_faces(Criterion criterion, const LaminateAnalysis& analysis) {
  FirstPlyFaces faces{criterion, {}, {}};
  const std::size_t plies = analysis.laminate.ply_count();
  faces.maps.reserve(2 * plies);
  faces.strengths.reserve(2 * plies);
  for (std::size_t k = 0; k < plies; ++k) {
    const FaceStrengths strengths = face_strengths(analysis.laminate.plies()[k].material);
    for (const PlyFace face : {PlyFace::kBottom, PlyFace::kTop}) {
      faces.maps.push_back(kept_face_map(analysis, k, face));
      faces.strengths.push_back(strengths);
    }
  }
  return faces;
}

void first_ply_cases(VectorWidth width, const FirstPlyFaces& faces,
                     std::span<const LaminateLoad> loads, std::span<LoadCaseFailure> out) {
  const std::size_t count = std::min(loads.size(), out.size());
  switch (faces.criterion) {
    case Criterion::kMaxStress:
      return cases_by_blocks<MaxStress>(width, faces, loads.data(), count, out.data());
    case Criterion::kTsaiHill:
      return tsai_hill_cases(faces, loads.data(), count, out.data());
    case Criterion::kTsaiWu:
      break;
  }
  cases_by_blocks<TsaiWu>(width, faces, loads.data(), count, out.data());
}

void first_ply_cases(const FirstPlyFaces& faces, std::span<const LaminateLoad> loads,
                     std::span<LoadCaseFailure> out) {
  first_ply_cases(widest_vector_width(), faces, loads, out);
}

}  // namespace plyrupt
