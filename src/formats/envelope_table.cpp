#include "formats/envelope_table.h"

#include <vector>

#include "formats/envelope_csv.h"

namespace plyrupt {
namespace {

// The nominal angle of a row: +90 down to -90 in half degrees, each one
// exact in single precision.
constexpr float kFirstEnvelopeDegrees = 90.0F;
constexpr float kEnvelopeStepDegrees = 0.5F;

}  // namespace

ResultTable envelope_table(std::span<const Criterion> criteria, EnvelopeType type, float k1,
                           float k2, const StrengthSet& strengths) {
  const EnvelopeTypeFormat& format = envelope_type_format(type);
  ResultTable table;
  for (std::size_t i = 0; i < kEnvelopeCsvColumns.size(); ++i) {
    // The text table's heading shows the load and its ratios.
    const bool load_column = i == kCsvLoad || i == kCsvK1 || i == kCsvK2;
    table.columns.push_back({kEnvelopeCsvColumns[i], !load_column});
  }
  const Cell k1_cell = format.ratio_count >= 1 ? Cell{k1} : Cell{};
  const Cell k2_cell = format.ratio_count >= 2 ? Cell{k2} : Cell{};
  const Load load = format.load(k1, k2);
  for (const Criterion criterion : criteria) {
    const std::vector<EnvelopeRow> rows = envelope(criterion, load, strengths);
    for (std::size_t n = 0; n < rows.size(); ++n) {
      const float nominal = kFirstEnvelopeDegrees - kEnvelopeStepDegrees * static_cast<float>(n);
      table.rows.push_back({Cell{criterion_word(criterion)}, Cell{load_word(type)}, k1_cell,
                            k2_cell, nominal, rows[n].failure.positive, -rows[n].failure.negative});
    }
  }
  return table;
}

}  // namespace plyrupt
