// The plane-load envelope computed by the copy of the criteria that takes its
// sine and cosine from the C library. Compiled, like that copy, with the
// library's namespace renamed; the function below lies outside it.
#include "c_library_envelope.h"

#include "plyrupt/criteria.h"

float c_library_plane_envelope(int criterion, float k1, float k2) {
  using namespace plyrupt;
  const StrengthSet ply{1500.0f, 1200.0f, 40.0f, 200.0f, 70.0f};
  const std::vector<EnvelopeRow> rows =
      envelope(static_cast<Criterion>(criterion), Load::plane(k1, k2), ply);
  return rows[rows.size() / 3].failure.positive;
}
