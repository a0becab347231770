// Evaluates the three criteria through the installed library. With the
// fibres along x (0 degrees) each unit load meets one strength alone, so the
// failure pair is the pair of strengths of that direction; at 30 degrees the
// results are hand-worked values to five digits. The installed version
// header must agree with the version of the CMake package.
#include <plyrupt/criteria.h>
#include <plyrupt/laminate.h>
#include <plyrupt/version.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr plyrupt::StrengthSet kPly{1500.0f, 1200.0f, 40.0f, 200.0f, 70.0f};

int failures = 0;

void expect(const char* what, plyrupt::FailurePair got, double positive, double negative,
            double tolerance) {
  const bool ok = std::fabs(static_cast<double>(got.positive) - positive) <= tolerance * positive &&
                  std::fabs(static_cast<double>(got.negative) - negative) <= tolerance * negative;
  std::printf("%-28s F+ = %g, F- = %g%s\n", what, static_cast<double>(got.positive),
              static_cast<double>(got.negative), ok ? "" : "  <- wrong");
  if (!ok) ++failures;
}

}  // namespace

int main() {
  using plyrupt::Criterion;
  using plyrupt::Load;
  // Maximum stress divides each strength by a unit stress: exact.
  expect("max stress, SIGxx at 0", plyrupt::max_stress(0.0f, Load::uniaxial_x(), kPly), 1500.0,
         1200.0, 0.0);
  expect("tsai-hill, SIGyy at 0", plyrupt::tsai_hill(0.0f, Load::uniaxial_y(), kPly), 40.0, 200.0,
         1e-5);
  expect("tsai-wu, TAUxy at 0", plyrupt::tsai_wu(0.0f, Load::shear(), kPly), 70.0, 70.0, 1e-5);

  const float theta = plyrupt::radians_from_degrees(30.0f);
  expect("tsai-hill, SIGxx at 30",
         plyrupt::failure_pair(Criterion::kTsaiHill, theta, Load::uniaxial_x(), kPly), 113.60,
         157.94, 5e-5);
  expect("tsai-wu, SIGxx at 30",
         plyrupt::failure_pair(Criterion::kTsaiWu, theta, Load::uniaxial_x(), kPly), 104.57, 213.32,
         5e-5);
  // Twice the unit load fails at half the factor.
  expect("tsai-wu ratio of (2, 0, 0) at 30",
         plyrupt::strength_ratio(Criterion::kTsaiWu, theta, {2.0f, 0.0f, 0.0f}, kPly), 52.285,
         106.66, 5e-5);

  const std::vector<plyrupt::EnvelopeRow> rows =
      plyrupt::envelope(Criterion::kMaxStress, Load::biaxial(0.5f), kPly);
  const bool rows_ok = rows.size() == 361 && rows.front().degrees == 90.0f &&
                       std::fabs(rows.back().degrees + 90.0f) < 1e-3f;
  std::printf("envelope: %zu rows%s\n", rows.size(), rows_ok ? "" : "  <- wrong");
  if (!rows_ok) ++failures;

  // A [0/90]s cross-ply of unit plies whose material has no Poisson
  // coupling: A11 = 2·100 + 2·10 = 220, B = 0 by symmetry, and
  // D11 = (100·7 + 10·1 + 10·1 + 100·7)/3 = 1420/3 from the plies' z.
  const plyrupt::PlyMaterial simple{
      .e1 = 100.0, .e2 = 10.0, .g12 = 5.0, .nu12 = 0.0, .strengths = {1500, 1200, 40, 200, 70}};
  const plyrupt::Result<plyrupt::Laminate> laminate =
      plyrupt::laminate_from_layup("[0/90]s", 1.0, simple);
  bool laminate_ok = laminate.has_value();
  if (laminate_ok) {
    const plyrupt::LaminateStiffness stiffness = plyrupt::laminate_stiffness(*laminate);
    laminate_ok = stiffness.a[0][0] == 220.0 && stiffness.b[0][0] == 0.0 &&
                  std::fabs(stiffness.d[0][0] - 1420.0 / 3.0) < 1e-12;
  }
  std::printf("laminate [0/90]s: %s%s\n", laminate_ok ? "A11 220, B11 0, D11 1420/3" : "",
              laminate_ok ? "" : "  <- wrong");
  if (!laminate_ok) ++failures;

  const std::string parts = std::to_string(plyrupt::kVersionMajor) + "." +
                            std::to_string(plyrupt::kVersionMinor) + "." +
                            std::to_string(plyrupt::kVersionPatch);
  const bool version_ok = parts == PACKAGE_VERSION && parts == plyrupt::kVersionString;
  std::printf("version.h: %s (%s), package %s%s\n", plyrupt::kVersionString, parts.c_str(),
              PACKAGE_VERSION, version_ok ? "" : "  <- wrong");
  if (!version_ok) ++failures;
  return failures == 0 ? 0 : 1;
}
