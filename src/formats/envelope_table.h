// The envelope as a result table: the columns of the envelope CSV
// (envelope_csv.h) and one row per envelope row and criterion, the criteria
// in the order given. plyrupt-calc's --envelope output in each of its forms
// and the page's envelope.csv are this table.
#pragma once

#include <span>

#include "formats/envelope_format.h"
#include "formats/result_table.h"
#include "plyrupt/criteria.h"

namespace plyrupt {

// A ratio the load does not take is an empty cell. The text table's heading
// is left to the caller.
ResultTable envelope_table(std::span<const Criterion> criteria, const EnvelopeLoad& load,
                           const StrengthSet& strengths);

}  // namespace plyrupt
