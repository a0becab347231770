// The stress-case table of plyrupt-calc --stress-file (a case table, see
// formats/case_table.h), written down once for its reader and its writer.
// The read columns, named exactly in lower case, are the stress state
// sxx, syy, txy (a column that is not there is zero) and the fibre angle in
// degrees, angle, which --angle gives instead when the table has none. The
// output adds criterion, ratio_pos and ratio_neg; mode_pos and mode_neg are
// kept for the failure modes to come.
#pragma once

#include <cstddef>
#include <string_view>

#include "formats/case_table.h"

namespace plyrupt {

inline constexpr std::string_view kStressCaseColumns[] = {"sxx", "syy", "txy", "angle"};
// Indices of kStressCaseColumns.
inline constexpr std::size_t kStressCaseAngle = 3;
inline constexpr std::string_view kStressCaseResultColumns[] = {"criterion", "ratio_pos",
                                                                "ratio_neg"};
inline constexpr std::string_view kStressCaseReserved[] = {"criterion", "ratio_pos", "ratio_neg",
                                                           "mode_pos", "mode_neg"};
inline constexpr CaseTable kStressCaseTable = {kStressCaseColumns, kStressCaseResultColumns,
                                               kStressCaseReserved};

}  // namespace plyrupt
