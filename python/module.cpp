// The Python module plyrupt: the criteria library's strength ratios over
// numpy arrays, the envelope and the single-angle analysis, the material
// table and the version. Each function here only turns its arguments into
// the library's values and the library's answers into numpy arrays; the
// numbers are all the library's.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <string>

#include "arguments.h"
#include "formats/envelope_format.h"
#include "formats/materials.h"
#include "plyrupt/criteria.h"
#include "plyrupt/version.h"
#include "ratio_arrays.h"

namespace py = pybind11;

namespace plyrupt::python {
namespace {

py::dict envelope_arrays(const std::string& criterion_word, const std::string& envelope_type_word,
                         const py::object& strengths_value, const py::object& k,
                         const py::object& k1, const py::object& k2) {
  const Criterion criterion = criterion_argument(criterion_word);
  const Load load = load_argument(envelope_type_word, k, k1, k2);
  const StrengthSet strengths = strengths_argument(strengths_value);
  const std::vector<EnvelopeRow> rows = envelope(criterion, load, strengths);
  py::array_t<float> degrees(static_cast<py::ssize_t>(rows.size()));
  py::array_t<float> positive(static_cast<py::ssize_t>(rows.size()));
  py::array_t<float> negative(static_cast<py::ssize_t>(rows.size()));
  float* degrees_data = degrees.mutable_data();
  float* positive_data = positive.mutable_data();
  float* negative_data = negative.mutable_data();
  for (std::size_t n = 0; n < rows.size(); ++n) {
    degrees_data[n] = nominal_envelope_degrees(n);
    positive_data[n] = rows[n].failure.positive;
    negative_data[n] = -rows[n].failure.negative;
  }
  py::dict result;
  result["degrees"] = degrees;
  result["positive"] = positive;
  result["negative"] = negative;
  return result;
}

py::array_t<float> single_angle_array(const std::string& criterion_word, const py::object& degrees,
                                      const py::object& strengths_value) {
  const Criterion criterion = criterion_argument(criterion_word);
  const float angle = single_number(degrees, "degrees");
  const StrengthSet strengths = strengths_argument(strengths_value);
  const SingleAngleFailure failure =
      single_angle(criterion, radians_from_degrees(angle), strengths);
  py::array_t<float> result({3, 2});
  auto cells = result.mutable_unchecked<2>();
  const FailurePair rows[] = {failure.sig_xx, failure.sig_yy, failure.tau_xy};
  for (py::ssize_t row = 0; row < 3; ++row) {
    cells(row, 0) = rows[row].positive;
    cells(row, 1) = rows[row].negative;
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

constexpr const char* kModuleDoc = R"(Failure strength of a unidirectional composite ply.

The maximum stress, Tsai-Hill and Tsai-Wu failure criteria of the plyrupt
programs, over numpy arrays: the same numbers, bit for bit, as the C++
library and the programs give.

Words and order are those of plyrupt-calc:
  criterion  'max-stress', 'tsai-hill' or 'tsai-wu'
  load       'uniaxial-x', 'uniaxial-y', 'shear', 'biaxial' (ratio k) or
             'plane' (ratios k1 and k2)
  strengths  five positive numbers: SIG11(+), SIG11(-), SIG22(+), SIG22(-),
             TAU12 (compression strengths as positive magnitudes)
  stress     (SIGxx, SIGyy, TAUxy) in the loading axes, fibres at `degrees`
             from x, counter-clockwise positive

All arithmetic is single precision; every array returned is float32.

Functions: strength_ratio, envelope, single_angle, materials.)";

constexpr const char* kStrengthRatioDoc = R"(Strength ratios of plane stress states.

Returns a float32 array of shape stress.shape[:-1] + (2,): [..., 0] the
positive ratio R+ (R+ times the state lies on the failure surface) and
[..., 1] the negative ratio R- (R- times the reversed state does), both
positive; +inf where the state never fails along that path (a state of
zeros, say) and NaN for both where the state holds a NaN. Each pair is bit
for bit what the C++ function plyrupt::strength_ratio returns.

criterion  'max-stress', 'tsai-hill' or 'tsai-wu'.
degrees    the fibre angle in degrees: a number, or an array that
           broadcasts to stress.shape[:-1] (an angle per state). Converted
           to float32, then to radians as the programs convert a typed
           angle. A Python float is a double: its float32 can, rarely,
           differ from the float plyrupt reads from the same decimal text.
stress     array-like with a last axis of 3: SIGxx, SIGyy, TAUxy.
           Converted to float32; a C-contiguous float32 array is used in
           place, without a copy.
strengths  five positive finite numbers: SIG11(+), SIG11(-), SIG22(+),
           SIG22(-), TAU12.

The loop over the states runs in C++ without the GIL, on every core for
large arrays.

Raises ValueError for an unknown criterion, bad strengths, a last axis
other than 3 or angles that do not broadcast; TypeError for arrays that
do not hold numbers.

>>> plyrupt.strength_ratio('tsai-wu', 30, [[100, 20, 5], [0, 0, 0]],
...                        (1500, 1200, 40, 200, 70)).shape
(2, 2))";

constexpr const char* kEnvelopeDoc =
    R"(The failure envelope of a load: 361 fibre angles, +90 to -90 degrees.

Returns a dict of three float32 arrays of 361 entries, each entry bit for
bit the value of plyrupt-calc's envelope CSV for the same arguments:
  'degrees'   the nominal angles 90, 89.5, ..., -90;
  'positive'  the failure magnitude of the load;
  'negative'  that of the reversed load, with its minus sign.

criterion  'max-stress', 'tsai-hill' or 'tsai-wu'.
load       'uniaxial-x' (SIGxx alone), 'uniaxial-y' (SIGyy alone), 'shear'
           (TAUxy alone), 'biaxial' (SIGyy = k SIGxx; give k) or 'plane'
           (SIGyy = k1 SIGxx, TAUxy = k2 SIGxx; give k1 and k2).
strengths  five positive finite numbers: SIG11(+), SIG11(-), SIG22(+),
           SIG22(-), TAU12.

Raises ValueError for an unknown word, bad strengths, or a ratio missing,
extra or not finite.)";

constexpr const char* kSingleAngleDoc = R"(The single-angle analysis at one fibre angle.

Returns a float32 array of shape (3, 2): rows SIGxx, SIGyy and TAUxy alone,
columns the positive and the negative failure magnitude, both positive:
the six numbers of plyrupt's Answer.txt.

criterion  'max-stress', 'tsai-hill' or 'tsai-wu'.
degrees    the fibre angle in degrees, a number; converted to float32 and
           then to radians as the programs convert a typed angle (a Python
           float's float32 can, rarely, differ from the float plyrupt reads
           from the same decimal text).
strengths  five positive finite numbers: SIG11(+), SIG11(-), SIG22(+),
           SIG22(-), TAU12.

Raises ValueError for an unknown criterion or bad strengths, TypeError for
an angle that is not a number.)";

constexpr const char* kMaterialsDoc = R"(Published lamina strengths, by name.

Returns a dict: name -> (strengths, source), where strengths is the tuple
of five strengths in MPa in the order the other functions take them and
source the publication they come from. The same table as plyrupt-calc's.

>>> strengths, source = plyrupt.materials()['t300-5208'])";

}  // namespace
}  // namespace plyrupt::python

PYBIND11_MODULE(plyrupt, module) {
  using namespace plyrupt::python;
  module.doc() = kModuleDoc;
  module.attr("__version__") = plyrupt::kVersionString;
  look_up_numpy();
  module.def("strength_ratio", &strength_ratio_arrays, kStrengthRatioDoc, py::arg("criterion"),
             py::arg("degrees"), py::arg("stress"), py::arg("strengths"));
  module.def("envelope", &envelope_arrays, kEnvelopeDoc, py::arg("criterion"), py::arg("load"),
             py::arg("strengths"), py::kw_only(), py::arg("k") = py::none(),
             py::arg("k1") = py::none(), py::arg("k2") = py::none());
  module.def("single_angle", &single_angle_array, kSingleAngleDoc, py::arg("criterion"),
             py::arg("degrees"), py::arg("strengths"));
  module.def("materials", &material_table, kMaterialsDoc);
}
