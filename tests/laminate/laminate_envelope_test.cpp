// Failure envelopes in the plane of two load components: four directions of
// a single ply worked by hand, the mirror symmetry of a balanced laminate's
// nx-nxy envelope, and the planes refused.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

#include "laminate_test_materials.h"
#include "plyrupt/laminate.h"

namespace plyrupt {
namespace {

using test::analysis_of;
using test::kSimple;

// One ply at 0 degrees, 2 thick, in the plane of the average stresses sx and
// sy, four directions: 0, 90, 180 and 270 degrees load sigma1 or sigma2
// alone, so every criterion fails there at a strength (Tsai-Wu's uniaxial
// roots are the strengths): (1000, 0), (0, 20), (-800, 0), (0, -100).
TEST(LaminateEnvelope, FourDirectionsOfOnePly) {
  const LaminateAnalysis analysis = analysis_of("[0]", 2.0, kSimple);
  struct Point {
    double degrees, x, y, ratio;
    FailureMode mode;
  };
  const Point kPoints[] = {{0, 1000, 0, 1000, FailureMode::kFibreTension},
                           {90, 0, 20, 20, FailureMode::kMatrixTension},
                           {180, -800, 0, 800, FailureMode::kFibreCompression},
                           {270, 0, -100, 100, FailureMode::kMatrixCompression}};
  for (const Criterion c : {Criterion::kMaxStress, Criterion::kTsaiHill, Criterion::kTsaiWu}) {
    const Result<std::vector<EnvelopePoint>> envelope =
        first_ply_envelope(c, analysis, {LoadComponent::kSx, LoadComponent::kSy, 4});
    ASSERT_TRUE(envelope.has_value()) << envelope.error();
    ASSERT_EQ(envelope->size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
      const EnvelopePoint& p = (*envelope)[k];
      const Point& want = kPoints[k];
      EXPECT_EQ(p.direction_degrees, want.degrees);
      EXPECT_NEAR(p.ratio, want.ratio, 1e-12 * want.ratio) << k;
      EXPECT_NEAR(p.x, want.x, 1e-12 * want.ratio) << k;
      EXPECT_NEAR(p.y, want.y, 1e-12 * want.ratio) << k;
      // The zero coordinate is exactly 0.
      EXPECT_EQ(k % 2 == 0 ? p.y : p.x, 0.0) << k;
      EXPECT_EQ(p.ply, 1u);
      EXPECT_EQ(p.face, PlyFace::kBottom);
      EXPECT_EQ(p.mode, want.mode) << k;
    }
  }
}

// [30/-30]s is balanced: under (nx, -nxy) the -30 plies see what the +30
// plies see under (nx, nxy), with tau12 reversed, so the envelope at
// 360 - d has the ratio and mode of the envelope at d.
TEST(LaminateEnvelope, BalancedLaminateIsMirrored) {
  const LaminateAnalysis analysis = analysis_of("[30/-30]s", 0.125, kSimple);
  for (const Criterion c : {Criterion::kMaxStress, Criterion::kTsaiHill, Criterion::kTsaiWu}) {
    const Result<std::vector<EnvelopePoint>> envelope =
        first_ply_envelope(c, analysis, {LoadComponent::kNx, LoadComponent::kNxy});
    ASSERT_TRUE(envelope.has_value()) << envelope.error();
    ASSERT_EQ(envelope->size(), kDefaultEnvelopeDirections);
    for (std::size_t d = 1; d < 360; ++d) {
      EXPECT_EQ((*envelope)[d].direction_degrees, static_cast<double>(d));
      EXPECT_EQ((*envelope)[360 - d].ratio, (*envelope)[d].ratio) << d;
      EXPECT_EQ((*envelope)[360 - d].mode, (*envelope)[d].mode) << d;
    }
  }
}

// The cross-ply [0/90/0] of first_ply_failure_test, cooled by 21 degrees
// (alpha2 = 1e-3): the residual sigma2 of the 90 ply is 0.2. Along sx
// (Nx = 3·sx) its sigma2 grows by 3/21 = 1/7 per unit, so by maximum stress
// R = (20 - 0.2)·7 = 138.6 at direction 0; the temperature change stays
// for every direction.
TEST(LaminateEnvelope, FirstPlyEnvelopeKeepsTheTemperatureChange) {
  PlyMaterial material = kSimple;
  material.alpha2 = 1e-3;
  const LaminateAnalysis analysis = analysis_of("[0/90/0]", 1.0, material);
  const Result<std::vector<EnvelopePoint>> envelope =
      first_ply_envelope(Criterion::kMaxStress, analysis,
                         {LoadComponent::kSx, LoadComponent::kMxy, 4}, {.delta_t = -21.0});
  ASSERT_TRUE(envelope.has_value()) << envelope.error();
  EXPECT_NEAR((*envelope)[0].ratio, 138.6, 1e-12 * 138.6);
  EXPECT_NEAR((*envelope)[0].x, 138.6, 1e-12 * 138.6);
  EXPECT_EQ((*envelope)[0].ply, 2u);
  EXPECT_EQ((*envelope)[0].mode, FailureMode::kMatrixTension);
}

TEST(LaminateEnvelope, LastPlyEnvelope) {
  const LaminateAnalysis analysis = analysis_of("[0/90/0]", 1.0, kSimple);
  // Along nx (direction 0) the cross-ply of last_ply_failure_test: ultimate
  // 2000 + 100d, its last event ply 1's fibres in tension.
  const Result<std::vector<EnvelopePoint>> envelope = last_ply_envelope(
      Criterion::kMaxStress, analysis, {LoadComponent::kNx, LoadComponent::kNy, 4});
  ASSERT_TRUE(envelope.has_value()) << envelope.error();
  EXPECT_NEAR((*envelope)[0].ratio, 2000.0 + 100.0 * kDefaultDiscount, 1e-9);
  EXPECT_EQ((*envelope)[0].ply, 1u);
  EXPECT_EQ((*envelope)[0].mode, FailureMode::kFibreTension);
  EXPECT_EQ((*envelope)[0].y, 0.0);

  const Result<std::vector<EnvelopePoint>> heated = last_ply_envelope(
      Criterion::kMaxStress, analysis, {LoadComponent::kNx, LoadComponent::kNy}, {.delta_t = 5.0});
  EXPECT_FALSE(heated.has_value());
}

// A front end computes the last-ply envelope in pieces to show progress:
// pieces of any size, the last one short, put together are the whole
// envelope to the bit; a piece past the last direction is empty, and the
// pieces are refused as the whole is.
TEST(LaminateEnvelope, LastPlyEnvelopeInPiecesIsTheWhole) {
  const LaminateAnalysis analysis = analysis_of("[0/90/45/-45]s", 0.125, kSimple);
  const EnvelopePlane plane{LoadComponent::kNx, LoadComponent::kNxy, 36};
  const Result<std::vector<EnvelopePoint>> whole =
      last_ply_envelope(Criterion::kTsaiWu, analysis, plane);
  ASSERT_TRUE(whole.has_value()) << whole.error();
  for (const std::size_t piece : {std::size_t{1}, std::size_t{5}, std::size_t{36}}) {
    std::vector<EnvelopePoint> joined;
    for (std::size_t first = 0; first < 40; first += piece) {
      const Result<std::vector<EnvelopePoint>> part =
          last_ply_envelope_directions(Criterion::kTsaiWu, analysis, plane, first, piece);
      ASSERT_TRUE(part.has_value()) << part.error();
      joined.insert(joined.end(), part->begin(), part->end());
    }
    ASSERT_EQ(joined.size(), whole->size()) << "pieces of " << piece;
    for (std::size_t k = 0; k < joined.size(); ++k) {
      EXPECT_EQ(std::bit_cast<std::uint64_t>(joined[k].ratio),
                std::bit_cast<std::uint64_t>((*whole)[k].ratio));
      EXPECT_EQ(std::bit_cast<std::uint64_t>(joined[k].x),
                std::bit_cast<std::uint64_t>((*whole)[k].x));
      EXPECT_EQ(joined[k].direction_degrees, (*whole)[k].direction_degrees);
      EXPECT_EQ(joined[k].ply, (*whole)[k].ply);
      EXPECT_EQ(joined[k].mode, (*whole)[k].mode);
    }
  }
  EXPECT_TRUE(last_ply_envelope_directions(Criterion::kTsaiWu, analysis, plane, 36, 10)->empty());
  EXPECT_FALSE(
      last_ply_envelope_directions(Criterion::kTsaiWu, analysis, plane, 0, 4, {.delta_t = 5.0})
          .has_value());
}

TEST(LaminateEnvelope, PlanesRefused) {
  const LaminateAnalysis analysis = analysis_of("[0]", 1.0, kSimple);
  const Result<std::vector<EnvelopePoint>> same =
      first_ply_envelope(Criterion::kTsaiWu, analysis, {LoadComponent::kNx, LoadComponent::kSx});
  ASSERT_FALSE(same.has_value());
  EXPECT_EQ(same.error(), "an envelope needs two different load components, not nx and sx");
  EXPECT_FALSE(
      first_ply_envelope(Criterion::kTsaiWu, analysis, {LoadComponent::kMy, LoadComponent::kMy})
          .has_value());
  EXPECT_FALSE(
      first_ply_envelope(Criterion::kTsaiWu, analysis, {LoadComponent::kNx, LoadComponent::kNy, 0})
          .has_value());
  EXPECT_EQ(load_component_word(LoadComponent::kSxy), "sxy");
  EXPECT_EQ(load_component_word(LoadComponent::kMx), "mx");
}

}  // namespace
}  // namespace plyrupt
