/*
 * Works on numpy shapes as plain lists of extents: it writes them as text, counts their elements
 * and broadcasts two of them.
 */
#include "array_shapes.h"

#include <algorithm>

namespace py = pybind11;

namespace plyrupt::python {

std::string shape_text(const Shape& shape) {
  std::string text = "(";
  for (std::size_t i = 0; i < shape.size(); ++i) {
    text += std::to_string(shape[i]);
    // A lone extent gets a trailing comma, "(4,)", as in a Python tuple.
    if (shape.size() == 1 || i + 1 < shape.size()) text += shape.size() == 1 ? "," : ", ";
  }
  return text + ")";
}

Shape shape_of(const py::array& array) {
  return Shape(array.shape(), array.shape() + array.ndim());
}

py::ssize_t element_count(const Shape& shape) {
  // Starting at 1 makes the empty shape () one element; an extent of 0 makes the count 0.
  py::ssize_t count = 1;
  for (const py::ssize_t extent : shape) count *= extent;
  return count;
}

std::optional<Shape> broadcast_shape(const Shape& a, const Shape& b) {
  Shape shape(std::max(a.size(), b.size()));
  for (std::size_t i = 0; i < shape.size(); ++i) {
    // Read from the last axis; a missing axis counts as 1, so (3,) and (2, 1) give (2, 3).
    const py::ssize_t from_a = i < a.size() ? a[a.size() - 1 - i] : 1;
    const py::ssize_t from_b = i < b.size() ? b[b.size() - 1 - i] : 1;
    if (from_a != from_b && from_a != 1 && from_b != 1) return std::nullopt;
    shape[shape.size() - 1 - i] = from_a == 1 ? from_b : from_a;
  }
  return shape;
}

}  // namespace plyrupt::python
