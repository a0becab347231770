#include "ratio_arrays.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "arguments.h"
#include "array_shapes.h"
#include "plyrupt/criteria.h"
#include "request/criterion_words.h"
#include "thread_split.h"

namespace py = pybind11;

namespace plyrupt::python {
namespace {

// A float32 array's memory read as the library's records: three floats per
// state, two per ratio pair, nothing between them.
static_assert(sizeof(StressState) == 3 * sizeof(float) && alignof(StressState) == alignof(float));
static_assert(sizeof(FailurePair) == 2 * sizeof(float) && alignof(FailurePair) == alignof(float));

using FloatArray = py::array_t<float, py::array::c_style | py::array::forcecast>;

// The code of a failure mode in the modes array: its place in
// plyrupt.FAILURE_MODES, -1 where the ratio has none (+inf or NaN).
constexpr std::int8_t kNoMode = -1;

// numpy's functions, looked up once when the module is imported (a call for
// a single state costs little more than the look-ups would). Never
// destroyed, so nothing is left to release after the interpreter has gone.
const py::object* numpy_asarray = nullptr;
const py::object* numpy_broadcast_to = nullptr;

// `value` as a C-contiguous, aligned float32 array in the machine's byte
// order: the array itself where it is one already, a converted copy
// otherwise.
FloatArray float32_array(const py::handle& value) {
  FloatArray array = FloatArray::ensure(value);
  if (!array) throw py::error_already_set();
  // A float32 array at an odd address (a view of a bytes object, say) is
  // copied to memory the floats can be read from.
  if ((array.flags() & py::detail::npy_api::NPY_ARRAY_ALIGNED_) == 0) {
    array = FloatArray::ensure(array.attr("copy")());
  }
  return array;
}

// `numbers` as contiguous float32 holding `count` values laid out as
// `shape`: the array's own memory where it has that many already (its shape
// then differs from `shape` by leading axes of 1 at most, which changes
// nothing in memory), numpy's broadcast of it copied otherwise.
FloatArray float32_broadcast(const py::array& numbers, const Shape& shape) {
  if (element_count(shape_of(numbers)) == element_count(shape)) return float32_array(numbers);
  py::tuple extents(shape.size());
  for (std::size_t i = 0; i < shape.size(); ++i) extents[i] = py::int_(shape[i]);
  return float32_array((*numpy_broadcast_to)(numbers, extents));
}

std::int8_t mode_code(const std::optional<FailureMode>& mode) {
  return mode ? static_cast<std::int8_t>(*mode) : kNoMode;
}

}  // namespace

void look_up_numpy() {
  const py::module_ numpy = py::module_::import("numpy");
  numpy_asarray = new py::object(numpy.attr("asarray"));
  numpy_broadcast_to = new py::object(numpy.attr("broadcast_to"));
}

py::array numeric_array(const py::object& value, const char* name) {
  const py::array array = py::isinstance<py::array>(value)
                              ? py::reinterpret_borrow<py::array>(value)
                              : py::array((*numpy_asarray)(value));
  const char kind = array.dtype().kind();
  if (kind != 'b' && kind != 'i' && kind != 'u' && kind != 'f') {
    throw py::type_error(std::string(name) + " must hold real numbers, not " +
                         py::str(array.dtype()).cast<std::string>() + " values");
  }
  return array;
}

py::object strength_ratio_arrays(const std::string& criterion_word, const py::object& degrees,
                                 const py::object& stress, const py::object& strengths_value,
                                 bool modes, const py::object& threads_value) {
  const std::vector<Criterion> criteria = criteria_argument(criterion_word);
  const StrengthSet strengths = strengths_argument(strengths_value);

  const py::array stress_numbers = numeric_array(stress, "stress");
  const Shape stress_shape = shape_of(stress_numbers);
  if (stress_shape.empty() || stress_shape.back() != 3) {
    throw py::value_error("stress must have a last axis of 3 (SIGxx, SIGyy, TAUxy); its shape is " +
                          shape_text(stress_shape));
  }
  const Shape state_shape(stress_shape.begin(), stress_shape.end() - 1);
  const py::array degree_numbers = numeric_array(degrees, "degrees");
  const std::size_t threads = threads_argument(threads_value);

  // The angles and the states broadcast together as numpy broadcasts two
  // arrays: an angle per ply with the states of many elements, or many
  // angles with one state.
  const std::optional<Shape> shape = broadcast_shape(shape_of(degree_numbers), state_shape);
  if (!shape) {
    throw py::value_error("degrees of shape " + shape_text(shape_of(degree_numbers)) +
                          " do not broadcast with the states' shape " + shape_text(state_shape));
  }
  Shape stress_broadcast = *shape;
  stress_broadcast.push_back(3);
  const FloatArray states = float32_broadcast(stress_numbers, stress_broadcast);
  // One angle for every state unless there are more; an array of one angle
  // is one angle too, with its sine and cosine taken once.
  const bool angle_per_state = degree_numbers.size() != 1;
  const FloatArray angles =
      angle_per_state ? float32_broadcast(degree_numbers, *shape) : float32_array(degree_numbers);

  // "all" puts the criteria on a leading axis of their own.
  Shape ratio_shape = *shape;
  if (criterion_word == kAllCriteriaWord) {
    ratio_shape.insert(ratio_shape.begin(), static_cast<py::ssize_t>(criteria.size()));
  }
  ratio_shape.push_back(2);
  py::array_t<float> ratios(ratio_shape);
  py::array_t<std::int8_t> mode_codes(modes ? ratio_shape : Shape{0});

  const std::size_t count = static_cast<std::size_t>(element_count(*shape));
  const auto* state_data = reinterpret_cast<const StressState*>(states.data());
  const float* angle_data = angles.data();
  const float theta = angle_per_state ? 0.0f : radians_from_degrees(*angle_data);
  {
    const py::gil_scoped_release no_gil;
    for (std::size_t c = 0; c < criteria.size(); ++c) {
      const Criterion criterion = criteria[c];
      auto* ratio_data = reinterpret_cast<FailurePair*>(ratios.mutable_data()) + c * count;
      std::int8_t* mode_data = modes ? mode_codes.mutable_data() + 2 * c * count : nullptr;
      split_across_threads(count, threads, [&](std::size_t begin, std::size_t end) {
        const std::span<const StressState> slice_states(state_data + begin, end - begin);
        const std::span<FailurePair> slice_ratios(ratio_data + begin, end - begin);
        if (angle_per_state) {
          strength_ratios_at_degrees(criterion, std::span(angle_data + begin, end - begin),
                                     slice_states, strengths, slice_ratios);
        } else {
          strength_ratios(criterion, theta, slice_states, strengths, slice_ratios);
        }
        if (mode_data == nullptr) return;
        for (std::size_t i = begin; i < end; ++i) {
          const float state_theta = angle_per_state ? radians_from_degrees(angle_data[i]) : theta;
          const FailureModes of_state =
              failure_modes(criterion, state_theta, state_data[i], strengths);
          mode_data[2 * i] = mode_code(of_state.positive);
          mode_data[2 * i + 1] = mode_code(of_state.negative);
        }
      });
    }
  }
  if (!modes) return ratios;
  return py::make_tuple(ratios, mode_codes);
}

}  // namespace plyrupt::python
