// The extension module plyrupt._core behind the package plyrupt: the
// criteria library's strength ratios over numpy arrays, the envelope and the
// single-angle analysis, the material table, the failure modes' words and
// the version. Each function here only turns its arguments into the
// library's values and the library's answers into numpy arrays; the numbers
// are all the library's. The package (plyrupt/__init__.py) gives each
// function its signature, its types and its help.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <string>
#include <vector>

#include "arguments.h"
#include "formats/envelope_format.h"
#include "formats/materials.h"
#include "laminate_arrays.h"
#include "plyrupt/criteria.h"
#include "plyrupt/version.h"
#include "ratio_arrays.h"
#include "request/criterion_words.h"

namespace py = pybind11;

namespace plyrupt::python {
namespace {

// The shape of a result with `criteria` before `rest`: "all" puts the three
// criteria on a leading axis of their own; one criterion adds none.
std::vector<py::ssize_t> with_criteria_axis(const std::string& criterion_word,
                                            std::vector<py::ssize_t> rest) {
  if (criterion_word == kAllCriteriaWord) {
    rest.insert(rest.begin(), static_cast<py::ssize_t>(all_criteria().size()));
  }
  return rest;
}

py::dict envelope_arrays(const std::string& criterion_word, const std::string& envelope_type_word,
                         const py::object& strengths_value, const py::object& k,
                         const py::object& k1, const py::object& k2) {
  const std::vector<Criterion> criteria = criteria_argument(criterion_word);
  const Load load = load_argument(envelope_type_word, k, k1, k2);
  const StrengthSet strengths = strengths_argument(strengths_value);
  const auto rows = static_cast<py::ssize_t>(kEnvelopeRows);
  py::array_t<float> degrees(rows);
  py::array_t<float> positive(with_criteria_axis(criterion_word, {rows}));
  py::array_t<float> negative(with_criteria_axis(criterion_word, {rows}));
  float* degrees_data = degrees.mutable_data();
  float* positive_data = positive.mutable_data();
  float* negative_data = negative.mutable_data();
  for (const Criterion criterion : criteria) {
    const std::vector<EnvelopeRow> envelope_rows = envelope(criterion, load, strengths);
    for (std::size_t n = 0; n < envelope_rows.size(); ++n) {
      degrees_data[n] = nominal_envelope_degrees(n);
      *positive_data++ = envelope_rows[n].failure.positive;
      *negative_data++ = -envelope_rows[n].failure.negative;
    }
  }
  py::dict result;
  result["degrees"] = degrees;
  result["positive"] = positive;
  result["negative"] = negative;
  return result;
}

py::array_t<float> single_angle_array(const std::string& criterion_word, const py::object& degrees,
                                      const py::object& strengths_value) {
  const std::vector<Criterion> criteria = criteria_argument(criterion_word);
  const py::array degree_numbers = numeric_array(degrees, "degrees");
  const StrengthSet strengths = strengths_argument(strengths_value);
  using FloatArray = py::array_t<float, py::array::c_style | py::array::forcecast>;
  const FloatArray angles = FloatArray::ensure(degree_numbers);
  if (!angles) throw py::error_already_set();
  std::vector<py::ssize_t> shape(angles.shape(), angles.shape() + angles.ndim());
  shape.push_back(3);
  shape.push_back(2);
  py::array_t<float> result(with_criteria_axis(criterion_word, shape));
  float* cells = result.mutable_data();
  for (const Criterion criterion : criteria) {
    for (py::ssize_t n = 0; n < angles.size(); ++n) {
      const SingleAngleFailure failure =
          single_angle(criterion, radians_from_degrees(angles.data()[n]), strengths);
      for (const FailurePair& row : {failure.sig_xx, failure.sig_yy, failure.tau_xy}) {
        *cells++ = row.positive;
        *cells++ = row.negative;
      }
    }
  }
  return result;
}

py::dict material_table() {
  py::dict table;
  for (const Material& material : all_materials()) {
    const StrengthSet& s = material.strengths;
    table[py::str(std::string(material.name))] = py::make_tuple(
        py::make_tuple(s.sig11_plus, s.sig11_minus, s.sig22_plus, s.sig22_minus, s.tau12),
        std::string(material.source));
  }
  return table;
}

// The words of the failure modes, each at its code's place.
py::tuple failure_mode_words() {
  py::tuple words(kFailureModeCount);
  for (std::size_t code = 0; code < kFailureModeCount; ++code) {
    words[code] = py::str(std::string(failure_mode_word(static_cast<FailureMode>(code))));
  }
  return words;
}

}  // namespace
}  // namespace plyrupt::python

PYBIND11_MODULE(_core, module) {
  using namespace plyrupt::python;
  module.doc() = "The compiled part of the package plyrupt; use plyrupt itself.";
  module.attr("__version__") = plyrupt::kVersionString;
  module.attr("FAILURE_MODES") = failure_mode_words();
  look_up_numpy();
  module.def("strength_ratio", &strength_ratio_arrays, "plyrupt.strength_ratio's work.",
             py::arg("criterion"), py::arg("degrees"), py::arg("stress"), py::arg("strengths"),
             py::arg("modes"), py::arg("threads"));
  module.def("envelope", &envelope_arrays, "plyrupt.envelope's work.", py::arg("criterion"),
             py::arg("load"), py::arg("strengths"), py::arg("k"), py::arg("k1"), py::arg("k2"));
  module.def("single_angle", &single_angle_array, "plyrupt.single_angle's work.",
             py::arg("criterion"), py::arg("degrees"), py::arg("strengths"));
  module.def("materials", &material_table, "plyrupt.materials's work.");
  add_laminate_functions(module);
}
