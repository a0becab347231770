#include "criteria/pi.h"
#include "plyrupt/criteria.h"

namespace plyrupt {

FailurePair failure_pair(Criterion criterion, float theta_radians, const Load& load,
                         const StrengthSet& strengths) {
  switch (criterion) {
    case Criterion::kMaxStress:
      return max_stress(theta_radians, load, strengths);
    case Criterion::kTsaiHill:
      return tsai_hill(theta_radians, load, strengths);
    case Criterion::kTsaiWu:
      break;
  }
  return tsai_wu(theta_radians, load, strengths);
}

std::vector<EnvelopeRow> envelope(Criterion criterion, const Load& load,
                                  const StrengthSet& strengths) {
  std::vector<EnvelopeRow> rows;
  rows.reserve(kEnvelopeRows);
  // The angle comes from repeated subtraction, not from the row number, so
  // the rows keep the exact angles the envelope file has always had.
  float angle = kPi / 2.0f;
  const float step = kPi / 360.0f;
  for (std::size_t i = 0; i < kEnvelopeRows; ++i) {
    const float scaled = angle * 180.0f;
    rows.push_back(
        EnvelopeRow{angle, scaled / kPi, failure_pair(criterion, angle, load, strengths)});
    angle = angle - step;
  }
  return rows;
}

}  // namespace plyrupt
