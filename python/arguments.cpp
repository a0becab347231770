#include "arguments.h"

#include <cmath>
#include <string_view>

#include "formats/envelope_csv.h"
#include "formats/envelope_format.h"

namespace py = pybind11;

namespace plyrupt::python {
namespace {

template <typename Entry>
std::string quoted_words(std::span<const Entry> entries) {
  std::string words;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i > 0) words += i + 1 == entries.size() ? " or " : ", ";
    words += "'" + std::string(entries[i].word) + "'";
  }
  return words;
}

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

constexpr const char* kStrengthNames[] = {"SIG11(+)", "SIG11(-)", "SIG22(+)", "SIG22(-)", "TAU12"};

}  // namespace

Criterion criterion_argument(const std::string& word) {
  if (const std::optional<Criterion> criterion = criterion_from_word(word)) return *criterion;
  throw py::value_error("unknown criterion '" + word + "': expected " +
                        quoted_words(all_criterion_names()));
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
      throw py::value_error(std::string(kStrengthNames[i]) + " must be a number, not " +
                            shown(item));
    }
    values[i] = static_cast<float>(*number);
    if (!(values[i] > 0.0f) || !std::isfinite(values[i])) {
      throw py::value_error(std::string(kStrengthNames[i]) +
                            " must be a positive finite number (in single precision), not " +
                            shown(item));
    }
  }
  return StrengthSet{values[0], values[1], values[2], values[3], values[4]};
}

Load load_argument(const std::string& word, const py::handle& k, const py::handle& k1,
                   const py::handle& k2) {
  const std::optional<EnvelopeType> type = load_from_word(word);
  if (!type) {
    throw py::value_error("unknown load '" + word + "': expected " +
                          quoted_words(all_envelope_types()));
  }
  const EnvelopeTypeFormat& format = envelope_type_format(*type);
  struct Ratio {
    const py::handle& value;
    const char* name;
    int takes;  // the ratio count of the loads that take it
  };
  const Ratio ratios[] = {{k, "k", 1}, {k1, "k1", 2}, {k2, "k2", 2}};
  const char* const needs[] = {"takes no ratio", "needs k only", "needs k1 and k2 only"};
  float values[2] = {0.0f, 0.0f};
  int next = 0;
  for (const Ratio& ratio : ratios) {
    const bool given = !ratio.value.is_none();
    const bool wanted = ratio.takes == format.ratio_count;
    if (given != wanted) {
      throw py::value_error("load '" + word + "' " + needs[format.ratio_count] + ": " + ratio.name +
                            (given ? " is not one of its ratios" : " is missing"));
    }
    if (!given) continue;
    const std::optional<double> number = number_value(ratio.value);
    const float value = number ? static_cast<float>(*number) : 0.0f;
    if (!number || !std::isfinite(value)) {
      throw py::value_error(std::string(ratio.name) + " must be a finite number, not " +
                            shown(ratio.value));
    }
    values[next++] = value;
  }
  return format.load(values[0], values[1]);
}

float single_number(const py::handle& value, const char* name) {
  const std::optional<double> number = number_value(value);
  if (!number) throw py::type_error(std::string(name) + " must be a number, not " + shown(value));
  return static_cast<float>(*number);
}

}  // namespace plyrupt::python
