/*
 * Turns a column index, which must be below kLoadCaseValueCount, into a writable reference to the
 * matching LaminateLoad member.
 */
#include "formats/load_case_table.h"

namespace plyrupt {

double& load_case_value(LaminateLoad& load, std::size_t column) {
  double* const members[kLoadCaseValueCount] = {&load.nx, &load.ny,  &load.nxy,     &load.mx,
                                                &load.my, &load.mxy, &load.delta_t, &load.delta_c};
  return *members[column];
}

}  // namespace plyrupt
