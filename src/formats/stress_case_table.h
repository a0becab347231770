// The stress-case table of plyrupt-calc --stress-file (a case table, see
// formats/case_table.h), written down once for its reader and its writer.
// The read columns, named exactly in lower case, are the stress state
// sxx, syy, txy (a column that is not there is zero) and the fibre angle in
// degrees, angle, which --angle gives instead when the table has none. The
// output adds criterion, ratio_pos, ratio_neg and the failure mode of each
// ratio, mode_pos and mode_neg (empty where the ratio is inf).
#pragma once

#include <cstddef>
#include <string_view>

#include "formats/case_table.h"

namespace plyrupt {

inline constexpr std::string_view kStressCaseColumns[] = {"sxx", "syy", "txy", "angle"};
// Indices of kStressCaseColumns.
inline constexpr std::size_t kStressCaseAngle = 3;
inline constexpr std::string_view kStressCaseResultColumns[] = {
    "criterion", "ratio_pos", "ratio_neg", "mode_pos", "mode_neg"};
inline constexpr std::string_view kStressCaseReserved[] = {"criterion", "ratio_pos", "ratio_neg",
                                                           "mode_pos", "mode_neg"};
inline constexpr CaseTable kStressCaseTable = {kStressCaseColumns, kStressCaseResultColumns,
                                               kStressCaseReserved};

}  // namespace plyrupt
