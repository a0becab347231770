// The load-case table of plyrupt-calc --loads (a case table, see
// formats/case_table.h), written down once for its reader and its writer.
// The read columns, named exactly in lower case, are the force and moment
// resultants nx, ny, nxy, mx, my, mxy and the temperature and moisture
// change dt, dc; a load column that is not there is zero. The output adds
// criterion, ratio, ply, face and mode.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "formats/case_table.h"
#include "plyrupt/laminate.h"

namespace plyrupt {

inline constexpr std::size_t kLoadCaseValueCount = 8;
// In the order of LaminateLoad's members.
inline constexpr std::array<std::string_view, kLoadCaseValueCount> kLoadCaseColumns = {
    "nx", "ny", "nxy", "mx", "my", "mxy", "dt", "dc"};
inline constexpr std::string_view kLoadCaseResultColumns[] = {"criterion", "ratio", "ply", "face",
                                                              "mode"};
inline constexpr CaseTable kLoadCaseTable = {kLoadCaseColumns, kLoadCaseResultColumns,
                                             kLoadCaseResultColumns};

// The member of `load` that the load column numbered `column` (an index of
// kLoadCaseColumns) gives.
double& load_case_value(LaminateLoad& load, std::size_t column);

}  // namespace plyrupt
