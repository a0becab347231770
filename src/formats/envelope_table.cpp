/*
 * Computes the envelope of each criterion asked for and lays the results out as one table,
 * criterion after criterion. The load, its ratios and their cells are the same for the whole
 * table, so they are made once before the loop.
 */
#include "formats/envelope_table.h"

#include <vector>

#include "formats/envelope_csv.h"

namespace plyrupt {

ResultTable envelope_table(std::span<const Criterion> criteria, const EnvelopeLoad& envelope_load,
                           const StrengthSet& strengths) {
  const EnvelopeType type = envelope_load.type;
  const EnvelopeTypeFormat& format = envelope_type_format(type);
  ResultTable table;
  for (std::size_t i = 0; i < kEnvelopeCsvColumns.size(); ++i) {
    // The text table's heading shows the load and its ratios.
    const bool load_column = i == kCsvLoad || i == kCsvK1 || i == kCsvK2;
    // The second value is false for the load, k1 and k2 columns, which leaves them out of the text
    // table.
    table.columns.push_back({kEnvelopeCsvColumns[i], !load_column});
  }
  // A biaxial load fills k1 and leaves k2 empty; a plane load fills both, even when a ratio is 0.
  const Cell k1_cell = format.ratio_count >= 1 ? Cell{envelope_load.k1} : Cell{};
  const Cell k2_cell = format.ratio_count >= 2 ? Cell{envelope_load.k2} : Cell{};
  const Load load = load_of(envelope_load);
  for (const Criterion criterion : criteria) {
    const std::vector<EnvelopeRow> rows = envelope(criterion, load, strengths);
    for (std::size_t n = 0; n < rows.size(); ++n) {
      // The cells must stand in the order of kEnvelopeCsvColumns. The angle is worked out from the
      // row's index, so it relies on envelope() giving its rows from +90 downwards.
      table.rows.push_back({Cell{criterion_word(criterion)}, Cell{envelope_type_word(type)},
                            k1_cell, k2_cell, nominal_envelope_degrees(n), rows[n].failure.positive,
                            -rows[n].failure.negative});
    }
  }
  return table;
}

}  // namespace plyrupt
