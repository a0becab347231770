// plyrupt.strength_ratio over numpy arrays: the arguments checked and brought
// to contiguous float32 (copied only where they are not that already, or
// where the angles broadcast the states to more of them), then the criteria
// library's strength_ratios() over every state with the GIL released, split
// across threads when the array is large; and, when asked, failure_modes()
// for every ratio.
#pragma once

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <string>

namespace plyrupt::python {

// Once, when the module is imported, before any strength_ratio_arrays().
void look_up_numpy();

// The array of `value` as numpy makes it, refused with TypeError unless it
// holds numbers (booleans, integers or floats).
pybind11::array numeric_array(const pybind11::object& value, const char* name);

// The ratios, or the pair (ratios, modes) when `modes` is true; `threads` is
// None or the most threads to use.
pybind11::object strength_ratio_arrays(const std::string& criterion,
                                       const pybind11::object& degrees,
                                       const pybind11::object& stress,
                                       const pybind11::object& strengths, bool modes,
                                       const pybind11::object& threads);

}  // namespace plyrupt::python
