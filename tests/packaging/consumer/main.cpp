// Evaluates the three criteria through the installed library for a ply with
// its fibres along x (0 degrees): each unit load then meets one strength
// alone, so the failure pair is the pair of strengths of that direction.
#include <cmath>
#include <cstdio>

#include <criteria/criteria.h>

namespace {

constexpr plyrupt::StrengthSet kPly{1500.0f, 1200.0f, 40.0f, 200.0f, 70.0f};

struct Case {
  const char* load;
  plyrupt::StressState stress;
  plyrupt::StressCase stress_case;
  float positive;  // expected F+
  float negative;  // expected F-
};

// SIGxx meets SIG11(+) and SIG11(-), SIGyy meets SIG22(+) and SIG22(-),
// TAUxy meets TAU12 both ways.
constexpr Case kCases[] = {
    {"SIGxx", {1.0f, 0.0f, 0.0f}, 1, 1500.0f, 1200.0f},
    {"SIGyy", {0.0f, 1.0f, 0.0f}, 2, 40.0f, 200.0f},
    {"TAUxy", {0.0f, 0.0f, 1.0f}, 3, 70.0f, 70.0f},
};

int failures = 0;

void expect(const char* criterion, const Case& c, const plyrupt::FailurePair& got,
            float tolerance) {
  const bool ok = std::fabs(got.positive - c.positive) <= tolerance * c.positive &&
                  std::fabs(got.negative - c.negative) <= tolerance * c.negative;
  std::printf("%-8s %s: F+ = %g, F- = %g%s\n", criterion, c.load, static_cast<double>(got.positive),
              static_cast<double>(got.negative), ok ? "" : "  <- wrong");
  if (!ok) ++failures;
}

}  // namespace

int main() {
  for (const Case& c : kCases) {
    plyrupt::FailurePair failure{};
    // Maximum stress divides each strength by a unit stress: exact.
    plyrupt::MAXSTR(0.0f, c.stress, kPly, failure);
    expect("MAXSTR", c, failure, 0.0f);
    plyrupt::TSAIHLL(0.0f, c.stress, kPly, failure, c.stress_case);
    expect("TSAIHLL", c, failure, 1e-5f);
    plyrupt::TSAIWU(0.0f, c.stress, kPly, failure, c.stress_case);
    expect("TSAIWU", c, failure, 1e-5f);
  }
  return failures == 0 ? 0 : 1;
}
