#include "ratio_arrays.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <thread>
#include <vector>

#include "arguments.h"
#include "plyrupt/criteria.h"

namespace py = pybind11;

namespace plyrupt::python {
namespace {

// A float32 array's memory read as the library's records: three floats per
// state, two per ratio pair, nothing between them.
static_assert(sizeof(StressState) == 3 * sizeof(float) && alignof(StressState) == alignof(float));
static_assert(sizeof(FailurePair) == 2 * sizeof(float) && alignof(FailurePair) == alignof(float));

using FloatArray = py::array_t<float, py::array::c_style | py::array::forcecast>;

// Below this many states a second thread costs more than it saves.
constexpr std::size_t kStatesPerThread = 65536;

// numpy's functions, looked up once when the module is imported (a call for
// a single state costs little more than the look-ups would). Never
// destroyed, so nothing is left to release after the interpreter has gone.
const py::object* numpy_asarray = nullptr;
const py::object* numpy_broadcast_to = nullptr;

// The array of `value` as numpy makes it, refused with TypeError unless it
// holds numbers (booleans, integers or floats).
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

std::string shape_text(const std::vector<py::ssize_t>& shape) {
  std::string text = "(";
  for (std::size_t i = 0; i < shape.size(); ++i) {
    text += std::to_string(shape[i]);
    if (shape.size() == 1 || i + 1 < shape.size()) text += shape.size() == 1 ? "," : ", ";
  }
  return text + ")";
}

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

std::vector<py::ssize_t> shape_of(const py::array& array) {
  return std::vector<py::ssize_t>(array.shape(), array.shape() + array.ndim());
}

// Runs work(begin, end) over [0, count) in as many slices as there are
// cores, a slice per thread; small counts, or a system that refuses a
// thread, run in this thread alone.
template <typename Work>
void split_across_cores(std::size_t count, Work work) {
  if (count < 2 * kStatesPerThread) return work(0, count);
  // Asked once: the count of cores comes from a file read.
  static const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
  const std::size_t slices = std::clamp<std::size_t>(count / kStatesPerThread, 1, cores);
  const std::size_t slice = (count + slices - 1) / std::max<std::size_t>(slices, 1);
  std::vector<std::thread> helpers;
  helpers.reserve(slices - 1);  // so that only a thread's start can fail below
  std::size_t begin = slice;    // this thread takes the first slice
  try {
    for (; begin < count; begin += slice) {
      const std::size_t end = std::min(count, begin + slice);
      helpers.emplace_back([=] { work(begin, end); });
    }
  } catch (const std::system_error&) {
    // No more threads to be had: this thread does what is left over.
  }
  work(0, std::min(count, slice));
  if (begin < count) work(begin, count);
  for (std::thread& helper : helpers) helper.join();
}

}  // namespace

void look_up_numpy() {
  const py::module_ numpy = py::module_::import("numpy");
  numpy_asarray = new py::object(numpy.attr("asarray"));
  numpy_broadcast_to = new py::object(numpy.attr("broadcast_to"));
}

py::array_t<float> strength_ratio_arrays(const std::string& criterion_word,
                                         const py::object& degrees, const py::object& stress,
                                         const py::object& strengths_value) {
  const Criterion criterion = criterion_argument(criterion_word);
  const StrengthSet strengths = strengths_argument(strengths_value);

  const py::array stress_numbers = numeric_array(stress, "stress");
  const std::vector<py::ssize_t> stress_shape = shape_of(stress_numbers);
  if (stress_shape.empty() || stress_shape.back() != 3) {
    throw py::value_error("stress must have a last axis of 3 (SIGxx, SIGyy, TAUxy); its shape is " +
                          shape_text(stress_shape));
  }
  const FloatArray states = float32_array(stress_numbers);
  const std::vector<py::ssize_t> state_shape(stress_shape.begin(), stress_shape.end() - 1);

  // One angle for every state unless the angles differ in shape; an array
  // of one angle is one angle too.
  const py::array degree_numbers = numeric_array(degrees, "degrees");
  FloatArray angles;
  float one_angle = 0.0f;
  const bool angle_per_state = degree_numbers.size() != 1;
  if (angle_per_state) {
    py::object broadcast;
    try {
      py::tuple shape(state_shape.size());
      for (std::size_t i = 0; i < state_shape.size(); ++i) shape[i] = py::int_(state_shape[i]);
      broadcast = (*numpy_broadcast_to)(degree_numbers, shape);
    } catch (const py::error_already_set& error) {
      if (!error.matches(PyExc_ValueError)) throw;
      throw py::value_error("degrees of shape " + shape_text(shape_of(degree_numbers)) +
                            " do not broadcast to the states' shape " + shape_text(state_shape));
    }
    angles = float32_array(broadcast);
  } else {
    if (degree_numbers.ndim() > static_cast<py::ssize_t>(state_shape.size())) {
      throw py::value_error("degrees of shape " + shape_text(shape_of(degree_numbers)) +
                            " do not broadcast to the states' shape " + shape_text(state_shape));
    }
    const FloatArray angle = float32_array(degree_numbers);
    one_angle = *angle.data();
  }

  std::vector<py::ssize_t> ratio_shape = state_shape;
  ratio_shape.push_back(2);
  py::array_t<float> ratios(ratio_shape);
  const std::size_t count = static_cast<std::size_t>(states.size() / 3);
  const auto* state_data = reinterpret_cast<const StressState*>(states.data());
  auto* ratio_data = reinterpret_cast<FailurePair*>(ratios.mutable_data());
  const float* angle_data = angle_per_state ? angles.data() : nullptr;
  {
    const py::gil_scoped_release no_gil;
    const float theta = radians_from_degrees(one_angle);
    split_across_cores(count, [&](std::size_t begin, std::size_t end) {
      const std::span<const StressState> slice_states(state_data + begin, end - begin);
      const std::span<FailurePair> slice_ratios(ratio_data + begin, end - begin);
      if (angle_per_state) {
        strength_ratios_at_degrees(criterion, std::span(angle_data + begin, end - begin),
                                   slice_states, strengths, slice_ratios);
      } else {
        strength_ratios(criterion, theta, slice_states, strengths, slice_ratios);
      }
    });
  }
  return ratios;
}

}  // namespace plyrupt::python
