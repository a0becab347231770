#include "arguments.h"

#include <cmath>
#include <limits>
#include <string_view>

#include "request/criterion_words.h"
#include "request/envelope_load.h"
#include "request/strength_words.h"
#include "thread_split.h"

namespace py = pybind11;

namespace plyrupt::python {
namespace {

// Python's repr of the value, for messages.
std::string shown(const py::handle& value) { return py::repr(value).cast<std::string>(); }

// The double a Python or numpy number holds; nothing for anything else
// (strings, sequences, None), so that "30" is not quietly taken for 30.
std::optional<double> number_value(const py::handle& value) {
  if (py::isinstance<py::str>(value) || py::isinstance<py::bytes>(value)) return std::nullopt;
  if (!PyNumber_Check(value.ptr()) || PyComplex_Check(value.ptr())) return std::nullopt;
  // A 0-d array is a number; any other array is not one.
  if (py::isinstance<py::array>(value) && py::reinterpret_borrow<py::array>(value).ndim() != 0) {
    return std::nullopt;
  }
  const double number = PyFloat_AsDouble(value.ptr());
  if (number == -1.0 && PyErr_Occurred()) {
    PyErr_Clear();
    return std::nullopt;
  }
  return number;
}

// A keyword spells each word of the request as it stands: k1.
constexpr std::string_view kKeywordPrefix = "";

}  // namespace

std::vector<Criterion> criteria_argument(const std::string& word) {
  if (word == kAllCriteriaWord) return all_criteria();
  if (const Result<Criterion> criterion = criterion_from_text(word)) return {*criterion};
  // The request's reader of criteria names "all" among the words it knows;
  // a list, which it would take, is one argument too many here.
  const Result<std::vector<Criterion>> criteria = criteria_from_text(word);
  if (!criteria) throw py::value_error(criteria.error());
  throw py::value_error("criterion '" + word + "': one criterion's word or " +
                        std::string(kAllCriteriaWord) + ", not a list");
}

std::size_t threads_argument(const py::handle& threads) {
  if (threads.is_none()) return processors_available();
  if (PyBool_Check(threads.ptr()) || !PyIndex_Check(threads.ptr())) {
    throw py::type_error("threads must be a whole number or None, not " + shown(threads));
  }
  const py::int_ count = py::reinterpret_steal<py::int_>(PyNumber_Index(threads.ptr()));
  if (!count) throw py::error_already_set();
  if (count < py::int_(1)) {
    throw py::value_error("threads must be at least 1; got " + shown(threads));
  }
  // More threads than a size_t counts are as many as the loop can use.
  const unsigned long long wanted = PyLong_AsUnsignedLongLong(count.ptr());
  if (PyErr_Occurred()) {
    PyErr_Clear();
    return std::numeric_limits<std::size_t>::max();
  }
  return static_cast<std::size_t>(wanted);
}

StrengthSet strengths_argument(const py::handle& strengths) {
  const std::string expected =
      "strengths must be five positive finite numbers: SIG11(+), SIG11(-), SIG22(+), SIG22(-), "
      "TAU12";
  if (py::isinstance<py::str>(strengths) || py::isinstance<py::bytes>(strengths) ||
      !PySequence_Check(strengths.ptr())) {
    throw py::value_error(expected + "; got " + shown(strengths));
  }
  const auto sequence = py::reinterpret_borrow<py::sequence>(strengths);
  if (sequence.size() != 5) {
    throw py::value_error(expected + "; got " + std::to_string(sequence.size()) + " values");
  }
  float values[5];
  for (std::size_t i = 0; i < 5; ++i) {
    const py::object item = sequence[i];
    const std::optional<double> number = number_value(item);
    if (!number) {
      throw py::value_error(std::string(strength_name(i)) + " must be a number, not " +
                            shown(item));
    }
    values[i] = static_cast<float>(*number);
  }
  const Result<StrengthSet> checked =
      checked_strengths(StrengthSet{values[0], values[1], values[2], values[3], values[4]});
  if (!checked) throw py::value_error(checked.error() + " (in single precision)");
  return *checked;
}

Load load_argument(const std::string& word, const py::handle& k, const py::handle& k1,
                   const py::handle& k2) {
  const Result<EnvelopeType> type = envelope_type_from_text(word);
  if (!type) throw py::value_error("load: " + type.error());
  // The ratios as numbers; a ratio that is no number is refused here, one
  // that does not fit the load by the request's own check.
  auto ratio = [](const py::handle& value, const char* name) -> std::optional<float> {
    if (value.is_none()) return std::nullopt;
    const std::optional<double> number = number_value(value);
    if (!number) {
      throw py::value_error(std::string(name) + ": must be a finite number, not " + shown(value));
    }
    return static_cast<float>(*number);
  };
  const Result<EnvelopeLoad> load = envelope_load_from(
      *type, LoadRatios<float>{ratio(k, "k"), ratio(k1, "k1"), ratio(k2, "k2")}, kKeywordPrefix);
  if (!load) throw py::value_error(load.error());
  return load_of(*load);
}

}  // namespace plyrupt::python
