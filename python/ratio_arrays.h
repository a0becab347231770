// plyrupt.strength_ratio over numpy arrays: the arguments checked and brought
// to contiguous float32 (copied only where they are not that already), then
// the criteria library's strength_ratios() over every state with the GIL
// released, split across the processor's cores when the array is large.
#pragma once

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <string>

namespace plyrupt::python {

// Once, when the module is imported, before any strength_ratio_arrays().
void look_up_numpy();

pybind11::array_t<float> strength_ratio_arrays(const std::string& criterion,
                                               const pybind11::object& degrees,
                                               const pybind11::object& stress,
                                               const pybind11::object& strengths);

}  // namespace plyrupt::python
