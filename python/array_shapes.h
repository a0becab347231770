// The shapes of numpy arrays as the module reasons about them: a shape as a
// list of extents, its text for messages, its number of elements, and
// numpy's broadcasting of two shapes.
#pragma once

#include <pybind11/numpy.h>

#include <optional>
#include <string>
#include <vector>

namespace plyrupt::python {

using Shape = std::vector<pybind11::ssize_t>;

// "(2, 3)", "(4,)", "()": as numpy writes a shape.
std::string shape_text(const Shape& shape);

Shape shape_of(const pybind11::array& array);

pybind11::ssize_t element_count(const Shape& shape);

// numpy's broadcasting of two shapes: aligned at their last axes, each pair
// of extents equal or one of them 1; nothing where they do not broadcast.
std::optional<Shape> broadcast_shape(const Shape& a, const Shape& b);

}  // namespace plyrupt::python
