/*
 * Gives Python the laminate calculations: it turns Python arguments into plies and load cases,
 * runs the library on them and lays the answers out as numpy arrays. A laminate is checked and
 * analysed once, when its object is made, and its methods then read that stored analysis. The
 * methods that take load cases broadcast loads, temperature and moisture to one shape of cases,
 * read the cases by a flat index and write C-ordered results whose leading axes are that shape.
 * Long loops run with the GIL released, so Python objects are made before them and only raw memory
 * is touched inside. What the library refuses becomes a ValueError.
 */
#include "laminate_arrays.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "arguments.h"
#include "array_shapes.h"
#include "formats/materials.h"
#include "plyrupt/laminate.h"
#include "ratio_arrays.h"
#include "request/criterion_words.h"
#include "request/laminate_words.h"
#include "thread_split.h"

namespace py = pybind11;

namespace plyrupt::python {
namespace {

using DoubleArray = py::array_t<double, py::array::c_style | py::array::forcecast>;

// Codes of the integer arrays where there is nothing to name: a face that
// never fails has no face and no mode.
constexpr std::int8_t kNone = -1;
// A material travels between the package and here as these 13 numbers:
// E1, E2, G12, nu12, the five strengths, alpha1, alpha2, beta1, beta2.
constexpr std::size_t kMaterialNumbers = 13;
constexpr py::ssize_t kResultants = 6;
constexpr py::ssize_t kFaces = 3;
constexpr py::ssize_t kComponents = 3;
// Load cases go to the library a block at a time, each block's loads and
// failures small enough to stay in the processor's cache.
constexpr std::size_t kCasesPerBlock = 4096;
// Each thread's blocks are its own: the library is not to share them out.
constexpr LoadCaseOptions kOneThread{1};

// What a Python call must give up when the library refuses.
template <typename T>
T accepted(Result<T> result) {
  // The reason of the refusal becomes the text of the ValueError unchanged, so callers that want
  // the argument named must have it in the reason already.
  if (!result) throw py::value_error(result.error());
  return std::move(*result);
}

// Takes one flat list: n[4] to n[8] are the strengths, n[9] and n[10] the alphas, n[11] and n[12]
// the betas. The count is checked first because the indexing below has no check of its own. The
// values themselves are judged by checked_material, which callers run on the result.
PlyMaterial material_from_numbers(const std::vector<double>& n) {
  if (n.size() != kMaterialNumbers) throw py::value_error("a material is 13 numbers");
  return PlyMaterial{n[0], n[1],  n[2],  n[3], PlyStrengths{n[4], n[5], n[6], n[7], n[8]},
                     n[9], n[10], n[11], n[12]};
}

// The same 13 numbers in the same order as material_from_numbers reads, but nested: four plain
// numbers, a tuple of five strengths and two pairs. It has to be flattened before it can go back
// in as a material.
py::tuple material_numbers(const PlyMaterial& m) {
  const PlyStrengths& s = m.strengths;
  return py::make_tuple(
      m.e1, m.e2, m.g12, m.nu12,
      py::make_tuple(s.sig11_plus, s.sig11_minus, s.sig22_plus, s.sig22_minus, s.tau12),
      py::make_tuple(m.alpha1, m.alpha2), py::make_tuple(m.beta1, m.beta2));
}

// `value` as a C-contiguous, aligned float64 array: the array itself where
// it is one already, a converted copy otherwise.
DoubleArray float64_array(const py::handle& value) {
  DoubleArray array = DoubleArray::ensure(value);
  if (!array) throw py::error_already_set();
  // The flags of DoubleArray ask for C order and the type but not for alignment, so a float64 view
  // at an odd address, such as a field of a packed record, can arrive here unchanged. Its copy is
  // aligned, which reading through a double pointer needs.
  if ((array.flags() & py::detail::npy_api::NPY_ARRAY_ALIGNED_) == 0) {
    array = DoubleArray::ensure(array.attr("copy")());
  }
  return array;
}

// The numbers of `numbers` laid out as `shape`: one number for every place
// where it holds one, the array's own memory where it has as many numbers
// as the shape (broadcasting then only adds leading axes of 1), numpy's
// broadcast of it copied otherwise.
struct Broadcast {
  // Holds a reference to the array, which keeps the memory behind data() alive while loops read it
  // with the GIL released.
  DoubleArray array;
  bool single;
  double at(std::size_t i) const { return array.data()[single ? 0 : i]; }
};
// `shape` must be one that `numbers` broadcasts to, as load_cases makes sure; the comparison of
// counts below relies on it. For such a shape equal counts mean equal order: (3,) read as (1, 3)
// has the same three numbers in the same places.
Broadcast float64_broadcast(const py::array& numbers, const Shape& shape) {
  const py::ssize_t count = element_count(shape_of(numbers));
  if (count == 1) return {float64_array(numbers), true};
  if (count == element_count(shape)) return {float64_array(numbers), false};
  py::tuple extents(shape.size());
  for (std::size_t i = 0; i < shape.size(); ++i) extents[i] = py::int_(shape[i]);
  const py::object numpy = py::module_::import("numpy");
  // numpy's broadcast is a view that repeats numbers through its strides, while at() reads
  // consecutive memory, so float64_array has to copy it out. Numbers [[a], [b]] for the shape (2,
  // 3) become a, a, a, b, b, b.
  return {float64_array(numpy.attr("broadcast_to")(numbers, extents)), false};
}

// Load cases from the arrays of the Python call: `loads` of last axis 6
// (nx, ny, nxy, mx, my, mxy) and the temperature and moisture change, the
// three broadcast together. The arrays are read case by case, so that no
// copy of every case is made.
struct LoadCases {
  Shape shape;  // of the cases: loads.shape[:-1] broadcast with the others
  std::size_t count;
  Broadcast resultants;
  Broadcast temperature;
  Broadcast moisture;
  LaminateLoad at(std::size_t i) const {
    // For the resultants `single` means one row of six, not one number. Otherwise case i starts at
    // 6 * i: case 2 reads the numbers 12 to 17.
    const double* n = resultants.array.data() + (resultants.single ? 0 : kResultants * i);
    return LaminateLoad{n[0], n[1], n[2], n[3], n[4], n[5], temperature.at(i), moisture.at(i)};
  }
};
// Loads of shape (4, 6) with a temperature change of shape (3, 1) and a scalar moisture change
// give cases of shape (3, 4), 12 in all. The resultants are then broadcast to (3, 4, 6) and the
// temperature to (3, 4), both as copies, while the moisture stays one number read for each case.
LoadCases load_cases(const py::object& loads_value, const py::object& temperature,
                     const py::object& moisture) {
  const py::array loads = numeric_array(loads_value, "loads");
  const Shape loads_shape = shape_of(loads);
  // The test for an empty shape comes first, since a scalar has no last axis for back() to read.
  if (loads_shape.empty() || loads_shape.back() != kResultants) {
    throw py::value_error(
        "loads must have a last axis of 6 (nx, ny, nxy, mx, my, mxy); its shape is " +
        shape_text(loads_shape));
  }
  // Without the last axis this is the shape of the cases alone; six plain numbers leave (), which
  // counts as one case.
  Shape shape(loads_shape.begin(), loads_shape.end() - 1);
  const py::array dt = numeric_array(temperature, "temperature_change");
  const py::array dc = numeric_array(moisture, "moisture_change");
  for (const auto& [array, name] :
       {std::pair{dt, "temperature_change"}, std::pair{dc, "moisture_change"}}) {
    // The shape grows from one turn to the next, so moisture is compared with the loads and
    // temperature already broadcast together, and a message shows that widened shape.
    const std::optional<Shape> both = broadcast_shape(shape, shape_of(array));
    if (!both) {
      throw py::value_error(std::string(name) + " of shape " + shape_text(shape_of(array)) +
                            " does not broadcast with the load cases' shape " + shape_text(shape));
    }
    shape = *both;
  }
  Shape resultant_shape = shape;
  resultant_shape.push_back(kResultants);
  // A single load (six numbers) is one case however many the others make.
  Broadcast resultants = element_count(shape_of(loads)) == kResultants
                             ? Broadcast{float64_array(loads), true}
                             : float64_broadcast(loads, resultant_shape);
  const auto count = static_cast<std::size_t>(element_count(shape));
  return LoadCases{shape, count, std::move(resultants), float64_broadcast(dt, shape),
                   float64_broadcast(dc, shape)};
}

// `shape` is a copy, so the caller's shape of cases stays as it was: (3, 4) with {6} gives (3, 4,
// 6).
Shape with_axes(Shape shape, std::initializer_list<py::ssize_t> axes) {
  shape.insert(shape.end(), axes);
  return shape;
}

// The word decides on the leading axis, not the number of criteria: "all" turns (4,) into (3, 4)
// for three criteria, and a single criterion's word leaves (4,). The criteria axis comes first, so
// in flat memory the results of one criterion lie together.
Shape with_criteria(const std::vector<Criterion>& criteria, const std::string& word, Shape shape) {
  if (word == kAllCriteriaWord) {
    shape.insert(shape.begin(), static_cast<py::ssize_t>(criteria.size()));
  }
  return shape;
}

// The code is the enumerator's own number, so the numbering of PlyFace is part of what Python
// sees, and -1 must stay free for "no face". The same goes for FailureMode in mode_code.
std::int8_t face_code(const std::optional<PlyFace>& face) {
  return face ? static_cast<std::int8_t>(*face) : kNone;
}
std::int8_t mode_code(const std::optional<FailureMode>& mode) {
  return mode ? static_cast<std::int8_t>(*mode) : kNone;
}

// A new array_t is in C order, so walking one pointer through the rows fills it row by row.
py::array_t<double> matrix6_array(const Matrix6& matrix) {
  py::array_t<double> array({py::ssize_t{6}, py::ssize_t{6}});
  double* cells = array.mutable_data();
  for (const Vector6& row : matrix) {
    for (const double value : row) *cells++ = value;
  }
  return array;
}

// The arrays of a table of failures, one row per entry: ratio (or level),
// ply, face and mode.
struct FailureColumns {
  // The four arrays share one shape, so one flat index addresses the same entry in each. They are
  // allocated without set contents, so whoever makes them must write each entry.
  py::array_t<double> ratio;
  py::array_t<std::int32_t> ply;
  py::array_t<std::int8_t> face;
  py::array_t<std::int8_t> mode;
  explicit FailureColumns(const Shape& shape)
      : ratio(shape), ply(shape), face(shape), mode(shape) {}
};

// A compiled laminate: its plies checked and its analysis made once.
class LaminateCore {
 public:
  // The analysis is made in the initialiser, so plies or materials that are refused throw before
  // an object exists; a LaminateCore that exists has a finished analysis.
  LaminateCore(const std::vector<double>& angles, const std::vector<double>& thicknesses,
               const std::vector<std::vector<double>>& materials,
               const std::vector<std::size_t>& which)
      : analysis_(analyse(angles, thicknesses, materials, which)) {}

  double thickness() const { return analysis_.laminate.thickness(); }
  py::array_t<double> interfaces() const {
    const std::span<const double> z = analysis_.laminate.interfaces();
    // With no base object given, pybind11 copies the numbers, so the array stays valid after the
    // laminate is gone.
    return py::array_t<double>(static_cast<py::ssize_t>(z.size()), z.data());
  }
  py::array_t<double> abd() const { return matrix6_array(analysis_.stiffness.abd()); }
  py::array_t<double> compliance() const { return matrix6_array(analysis_.compliance); }
  py::dict constants() const {
    const EngineeringConstants& c = analysis_.constants;
    py::dict result;
    result["ex"] = c.ex;
    result["ey"] = c.ey;
    result["gxy"] = c.gxy;
    result["nuxy"] = c.nuxy;
    result["nuyx"] = c.nuyx;
    return result;
  }

  // The result has the shape of the cases with a last axis of 6: three strains, then three
  // curvatures.
  py::array_t<double> response(const py::object& loads, const py::object& dt,
                               const py::object& dc) const {
    const LoadCases cases = load_cases(loads, dt, dc);
    py::array_t<double> result(with_axes(cases.shape, {kResultants}));
    double* cells = result.mutable_data();
    // Declared after `cases`, so it is destroyed first: the GIL is held again before `cases` drops
    // its references to the numpy arrays.
    py::gil_scoped_release free;
    for (std::size_t i = 0; i < cases.count; ++i) {
      const MidplaneResponse r = midplane_response(analysis_, cases.at(i));
      for (const Vector3* v : {&r.strain, &r.curvature}) {
        for (const double value : *v) *cells++ = value;
      }
    }
    return result;
  }

  // For 10 cases of 8 plies the result is (10, 8, 3, 3): case, ply, face, component. The loops
  // nest in that same order because the cells are filled through one moving pointer; changing the
  // order of either means changing both.
  py::array_t<double> ply_states(const py::object& loads, const py::object& dt,
                                 const py::object& dc, bool strains,
                                 const std::string& axes) const {
    if (axes != "material" && axes != "laminate") {
      throw py::value_error("axes must be 'material' or 'laminate', not '" + axes + "'");
    }
    const bool material_axes = axes == "material";
    const LoadCases cases = load_cases(loads, dt, dc);
    const auto plies = static_cast<py::ssize_t>(analysis_.laminate.ply_count());
    py::array_t<double> result(with_axes(cases.shape, {plies, kFaces, kComponents}));
    double* cells = result.mutable_data();
    py::gil_scoped_release free;
    for (std::size_t i = 0; i < cases.count; ++i) {
      const LaminateResponse r = laminate_response(analysis_, cases.at(i));
      for (const PlyResponse& ply : r.plies) {
        for (const FaceResponse& face : ply.faces) {
          // `strains` and `axes` choose one of four vectors of the face. The word was checked
          // above, so here "not material" can only mean "laminate".
          const Vector3& v = strains ? (material_axes ? face.strain_12 : face.strain_xy)
                                     : (material_axes ? face.stress_12 : face.stress_xy);
          for (const double value : v) *cells++ = value;
        }
      }
    }
    return result;
  }

  py::dict first_ply(const py::object& loads, const std::string& criterion_word,
                     const py::object& dt, const py::object& dc, const py::object& factor_of_safety,
                     const py::object& threads_value) const {
    const std::vector<Criterion> criteria = criteria_argument(criterion_word);
    std::optional<double> safety;
    if (!factor_of_safety.is_none()) {
      safety = py::cast<double>(py::float_(factor_of_safety));
      // Written as a negated "finite and positive", so NaN, infinities, zero and negative numbers
      // are refused alike.
      if (!(std::isfinite(*safety) && *safety > 0.0)) {
        throw py::value_error("factor_of_safety must be a positive finite number, not " +
                              py::repr(factor_of_safety).cast<std::string>());
      }
    }
    const std::size_t threads = threads_argument(threads_value);
    const LoadCases cases = load_cases(loads, dt, dc);
    const Shape shape = with_criteria(criteria, criterion_word, cases.shape);
    FailureColumns columns(shape);
    // With no factor of safety this is a placeholder with no elements; it is neither written below
    // nor put in the result.
    py::array_t<double> margin(safety ? shape : Shape{0});
    // The pointers are taken while the GIL is held; the threads below write through them and do
    // not touch the Python objects.
    double* ratio = columns.ratio.mutable_data();
    std::int32_t* ply = columns.ply.mutable_data();
    std::int8_t* face = columns.face.mutable_data();
    std::int8_t* mode = columns.mode.mutable_data();
    double* margins = margin.mutable_data();
    {
      // The enclosing braces end the release before the dict is built, which needs the GIL.
      py::gil_scoped_release free;
      const std::size_t count = cases.count;
      // Each thread takes a slice of the cases, a block at a time: the
      // block's loads made, their failures found on that thread, written
      // out. Any split gives the same bits.
      const auto work = [&](std::size_t begin, std::size_t end) {
        // The buffers belong to this call of `work` and are reused from block to block. A slice of
        // 10000 cases goes through in blocks of 4096, 4096 and 1808; a shorter slice allocates
        // only what it needs.
        std::vector<LaminateLoad> loads(std::min(end - begin, kCasesPerBlock));
        std::vector<LoadCaseFailure> failures(loads.size());
        for (std::size_t block = begin; block < end; block += kCasesPerBlock) {
          const std::size_t size = std::min(end - block, kCasesPerBlock);
          // The loads of a block are made once and serve each criterion in turn, while `found` is
          // overwritten by each and so must be written out before the next one.
          for (std::size_t i = 0; i < size; ++i) loads[i] = cases.at(block + i);
          const std::span<const LaminateLoad> these(loads.data(), size);
          const std::span<LoadCaseFailure> found(failures.data(), size);
          for (std::size_t c = 0; c < criteria.size(); ++c) {
            first_ply_failures(criteria[c], analysis_, these, found, kOneThread);
            // Criterion c has its entries from c * count on: with 10000 cases, the block at 4096
            // of the second criterion starts at 14096. Slices that do not overlap write to
            // different places, so no lock is needed.
            const std::size_t at = c * count + block;
            for (std::size_t i = 0; i < size; ++i) {
              const LoadCaseFailure& f = found[i];
              ratio[at + i] = f.ratio;
              ply[at + i] = static_cast<std::int32_t>(f.ply);
              face[at + i] = face_code(f.face);
              mode[at + i] = mode_code(f.mode);
              if (safety) margins[at + i] = margin_of_safety(f.ratio, *safety);
            }
          }
        }
      };
      // `work` refers to local variables of this method, so all slices must be finished before
      // this block is left.
      split_across_threads(count, threads, work);
    }
    py::dict result;
    result["ratio"] = columns.ratio;
    result["ply"] = columns.ply;
    result["face"] = columns.face;
    result["mode"] = columns.mode;
    if (safety) result["margin"] = margin;
    return result;
  }

  py::dict last_ply(const py::object& load_value, const std::string& criterion_word,
                    double discount, const std::string& stop) const {
    const std::vector<Criterion> criteria = criteria_argument(criterion_word);
    // Zeros without axes cannot widen the shape, so the shape of the cases comes from the load
    // alone.
    const LoadCases cases = load_cases(load_value, py::int_(0), py::int_(0));
    // Only a load of shape (6,) leaves an empty shape; (1, 6) leaves (1,) and is refused although
    // it holds one case.
    if (!cases.shape.empty()) {
      throw py::value_error("load must be one load case of 6 resultants; its cases' shape is " +
                            shape_text(cases.shape));
    }
    LastPlyWords words;
    words.stop = stop;
    LastPlyOptions options = accepted(last_ply_options_from_words(words, ""));
    // The discount arrives as a number rather than a word, so it is put in once the words have
    // been made into options.
    options.discount = discount;
    std::vector<LastPlyFailure> outcomes;
    std::size_t events = 0;
    for (const Criterion criterion : criteria) {
      outcomes.push_back(accepted(last_ply_failure(criterion, analysis_, cases.at(0), options)));
      // The longest list must be known before the arrays can be sized, hence one pass to compute
      // and a second to write.
      events = std::max(events, outcomes.back().events.size());
    }
    // With every criterion the lists of events are padded to the longest
    // with events that never come: +inf, no ply, face or mode.
    const Shape shape = with_criteria(criteria, criterion_word, {static_cast<py::ssize_t>(events)});
    // With "all" and lists of 3, 5 and 4 events the columns are (3, 5), the first row ending in
    // two padded entries and the last in one. A single criterion gives (events,) and no padding.
    FailureColumns columns(shape);
    // For a single criterion the shape is (), an array without axes that still holds one number,
    // so index 0 is valid in both cases.
    py::array_t<double> ultimate(with_criteria(criteria, criterion_word, {}));
    std::size_t at = 0;
    for (std::size_t c = 0; c < outcomes.size(); ++c) {
      ultimate.mutable_data()[c] = outcomes[c].ultimate;
      for (std::size_t e = 0; e < events; ++e, ++at) {
        const bool real = e < outcomes[c].events.size();
        const PlyFailureEvent* event = real ? &outcomes[c].events[e] : nullptr;
        columns.ratio.mutable_data()[at] =
            real ? event->level : std::numeric_limits<double>::infinity();
        // Padding has ply 0, which is also the number of a ply; the infinite level is what tells
        // the two apart.
        columns.ply.mutable_data()[at] = real ? static_cast<std::int32_t>(event->ply) : 0;
        columns.face.mutable_data()[at] = real ? face_code(event->face) : kNone;
        columns.mode.mutable_data()[at] = real ? mode_code(event->mode) : kNone;
      }
    }
    py::dict result;
    result["level"] = columns.ratio;
    result["ply"] = columns.ply;
    result["face"] = columns.face;
    result["mode"] = columns.mode;
    result["ultimate"] = ultimate;
    return result;
  }

  py::dict envelope(const std::string& x, const std::string& y, const std::string& criterion_word,
                    const py::object& directions_value, bool last_ply) const {
    const std::vector<Criterion> criteria = criteria_argument(criterion_word);
    // A Python bool is an int and would pass the index check as 0 or 1, so it is turned away
    // first.
    if (PyBool_Check(directions_value.ptr()) || !PyIndex_Check(directions_value.ptr())) {
      throw py::type_error("directions must be a whole number, not " +
                           py::repr(directions_value).cast<std::string>());
    }
    // PyNumber_Index returns a new reference, which is taken over here without another count; on
    // failure it is null with the Python error set, which the next line passes on.
    const py::int_ wanted = py::reinterpret_steal<py::int_>(PyNumber_Index(directions_value.ptr()));
    if (!wanted) throw py::error_already_set();
    // Compared as Python integers, so a number too large for size_t is refused here and the cast
    // below stays in range.
    if (wanted < py::int_(1) || wanted > py::int_(kMaxEnvelopeDirections)) {
      throw py::value_error("directions must be a whole number from 1 to " +
                            std::to_string(kMaxEnvelopeDirections) + ", not " +
                            py::repr(wanted).cast<std::string>());
    }
    const auto directions = wanted.cast<std::size_t>();
    // Braces evaluate from left to right, so when both words are wrong the message is about x.
    const EnvelopePlane plane{accepted(load_component_from_text(x)),
                              accepted(load_component_from_text(y)), directions};
    std::vector<std::vector<EnvelopePoint>> kinds_of_points;
    for (const Criterion criterion : criteria) {
      std::vector<EnvelopePoint> points = accepted(first_ply_envelope(criterion, analysis_, plane));
      if (last_ply) {
        const std::vector<EnvelopePoint> last =
            accepted(last_ply_envelope(criterion, analysis_, plane));
        // The last-ply points go behind the first-ply ones; `kind` below is derived from that
        // order alone.
        points.insert(points.end(), last.begin(), last.end());
      }
      kinds_of_points.push_back(std::move(points));
    }
    // The first criterion's number of points sizes the rows for all, so each criterion must give
    // as many. front() is valid because criteria_argument returns at least one criterion or
    // throws.
    const auto rows = static_cast<py::ssize_t>(kinds_of_points.front().size());
    const Shape shape = with_criteria(criteria, criterion_word, {rows});
    FailureColumns columns(shape);
    py::array_t<double> direction(shape);
    py::array_t<double> xs(shape);
    py::array_t<double> ys(shape);
    py::array_t<std::int8_t> kind(shape);
    std::size_t at = 0;
    for (const std::vector<EnvelopePoint>& points : kinds_of_points) {
      for (std::size_t n = 0; n < points.size(); ++n, ++at) {
        const EnvelopePoint& p = points[n];
        direction.mutable_data()[at] = p.direction_degrees;
        xs.mutable_data()[at] = p.x;
        ys.mutable_data()[at] = p.y;
        columns.ratio.mutable_data()[at] = p.ratio;
        columns.ply.mutable_data()[at] = static_cast<std::int32_t>(p.ply);
        columns.face.mutable_data()[at] = face_code(p.face);
        columns.mode.mutable_data()[at] = mode_code(p.mode);
        // The first `directions` points of a criterion are marked 0 and the rest 1: with 4
        // directions, points 0 to 3 are first-ply and those from 4 on last-ply. Without last_ply
        // the array is filled but not returned.
        kind.mutable_data()[at] = n < directions ? 0 : 1;
      }
    }
    py::dict result;
    result["direction"] = direction;
    result["x"] = xs;
    result["y"] = ys;
    result["ratio"] = columns.ratio;
    result["ply"] = columns.ply;
    result["face"] = columns.face;
    result["mode"] = columns.mode;
    if (last_ply) result["kind"] = kind;
    return result;
  }

 private:
  // Static because it runs while the object is still being made, when there is no analysis_ to
  // use.
  static LaminateAnalysis analyse(const std::vector<double>& angles,
                                  const std::vector<double>& thicknesses,
                                  const std::vector<std::vector<double>>& materials,
                                  const std::vector<std::size_t>& which) {
    std::vector<PlyMaterial> checked;
    for (const std::vector<double>& numbers : materials) {
      // Each material is checked once, however many plies use it, and keeps its position, so the
      // indices in `which` hold for `checked` too.
      checked.push_back(accepted(checked_material(material_from_numbers(numbers))));
    }
    std::vector<Ply> plies;
    plies.reserve(angles.size());
    for (std::size_t k = 0; k < angles.size(); ++k) {
      // The angles set the number of plies. A list of thicknesses or indices that is too short, or
      // an index beyond the materials, makes at() throw std::out_of_range, which pybind11 raises
      // as IndexError. With `which` 0, 1, 0 the outer two plies share the first material.
      plies.push_back(Ply{angles[k], thicknesses.at(k), checked.at(which.at(k))});
    }
    const Laminate laminate = accepted(make_laminate(std::move(plies)));
    return accepted(analyse_laminate(laminate));
  }

  // Set by the constructor and only read by the methods, which are const; that is what lets them
  // use it with the GIL released and from several threads.
  LaminateAnalysis analysis_;
};

// Python gets None for a good material; the use of the call is the ValueError raised for a bad
// one.
void check_material(const std::vector<double>& numbers) {
  (void)accepted(checked_material(material_from_numbers(numbers)));
}

py::tuple table_material(const std::string& name) {
  const Material* material = material_named(name);
  if (material == nullptr) {
    std::string names;
    // The separator goes before each name but the first, when the text is still empty.
    for (const Material& m : all_materials())
      names += (names.empty() ? "" : ", ") + std::string(m.name);
    throw py::value_error("unknown material '" + name + "' (" + names + ")");
  }
  return material_numbers(material->ply);
}

py::array_t<double> layup_angle_array(const std::string& layup) {
  const std::vector<double> angles = accepted(layup_angles(layup));
  return py::array_t<double>(static_cast<py::ssize_t>(angles.size()), angles.data());
}

}  // namespace

// The signatures with std::vector rely on pybind11/stl.h, which converts Python sequences by
// copying them.
void add_laminate_functions(py::module_& module) {
  module.def("check_material", &check_material, "plyrupt.Material's check.", py::arg("numbers"));
  module.def("table_material", &table_material, "plyrupt.material's work.", py::arg("name"));
  module.def("layup_angles", &layup_angle_array, "The angles of a layup's shorthand.",
             py::arg("layup"));
  // The class keeps a private name, out of the stub: type checkers know it
  // only as what make_laminate returns.
  py::class_<LaminateCore>(module, "_LaminateCore", "plyrupt.Laminate's compiled part.")
      .def_property_readonly("thickness", &LaminateCore::thickness)
      .def("interfaces", &LaminateCore::interfaces)
      .def("abd", &LaminateCore::abd)
      .def("compliance", &LaminateCore::compliance)
      .def("engineering_constants", &LaminateCore::constants)
      .def("response", &LaminateCore::response, py::arg("loads"), py::arg("temperature_change"),
           py::arg("moisture_change"))
      .def("ply_states", &LaminateCore::ply_states, py::arg("loads"), py::arg("temperature_change"),
           py::arg("moisture_change"), py::arg("strains"), py::arg("axes"))
      .def("first_ply_failure", &LaminateCore::first_ply, py::arg("loads"), py::arg("criterion"),
           py::arg("temperature_change"), py::arg("moisture_change"), py::arg("factor_of_safety"),
           py::arg("threads"))
      .def("last_ply_failure", &LaminateCore::last_ply, py::arg("load"), py::arg("criterion"),
           py::arg("discount"), py::arg("stop"))
      .def("envelope", &LaminateCore::envelope, py::arg("x"), py::arg("y"), py::arg("criterion"),
           py::arg("directions"), py::arg("last_ply"));
  // The class has no py::init, so Python gets its laminates through this function. It is defined
  // after the class so that its generated signature can show the registered type.
  module.def(
      "make_laminate",
      [](const std::vector<double>& angles, const std::vector<double>& thicknesses,
         const std::vector<std::vector<double>>& materials, const std::vector<std::size_t>& which) {
        return LaminateCore(angles, thicknesses, materials, which);
      },
      "plyrupt.Laminate's work: the plies, each of materials[which[k]], checked and analysed.",
      py::arg("angles"), py::arg("thicknesses"), py::arg("materials"), py::arg("which"));
}

}  // namespace plyrupt::python
