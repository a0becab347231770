// The laminate half of the extension: plyrupt.Laminate's compiled part, a
// laminate with its analysis made once and kept, and its answers over numpy
// arrays of load cases (the response, the ply stresses and strains, first-
// and last-ply failure, envelopes); the material's check and the material
// table's plies; the layup shorthand. The numbers are all the laminate
// library's (include/plyrupt/laminate.h): the same functions plyrupt-calc
// calls, so the same bits.
#pragma once

#include <pybind11/pybind11.h>

namespace plyrupt::python {

// Adds the laminate functions and the class Laminate to the module.
void add_laminate_functions(pybind11::module_& module);

}  // namespace plyrupt::python
