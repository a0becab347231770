// The envelope analysis: the failure pair of one load at the 361 angles from
// +90 to -90 degrees.
#include "criteria/pi.h"
#include "plyrupt/criteria.h"

namespace plyrupt {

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
