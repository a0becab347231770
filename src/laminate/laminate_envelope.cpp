// Failure envelopes of a laminate in the plane of two load components: the
// load cos·x + sin·y in n directions round the circle, and where along each
// the first ply (or the last) fails.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "plyrupt/laminate.h"

namespace plyrupt {
namespace {

// The resultant a component acts on: 0 to 5 for nx to mxy; the average
// stresses act on nx, ny, nxy.
std::size_t resultant_of(LoadComponent component) {
  switch (component) {
    case LoadComponent::kSx:
      return 0;
    case LoadComponent::kSy:
      return 1;
    case LoadComponent::kSxy:
      return 2;
    default:
      return static_cast<std::size_t>(component);
  }
}

bool is_average_stress(LoadComponent component) {
  return component == LoadComponent::kSx || component == LoadComponent::kSy ||
         component == LoadComponent::kSxy;
}

// Adds `amount` of the component to the load: an average stress s is the
// force resultant s·h.
void add_component(LaminateLoad& load, LoadComponent component, double amount, double h) {
  const double value = is_average_stress(component) ? amount * h : amount;
  double* const resultants[] = {&load.nx, &load.ny, &load.nxy, &load.mx, &load.my, &load.mxy};
  *resultants[resultant_of(component)] = value;
}

std::optional<Refusal> plane_problem(const EnvelopePlane& plane) {
  if (resultant_of(plane.x) == resultant_of(plane.y)) {
    return Refusal{"an envelope needs two different load components, not " +
                       std::string(load_component_word(plane.x)) + " and " +
                       std::string(load_component_word(plane.y)),
                   "conflict"};
  }
  if (plane.directions == 0) {
    return Refusal{"an envelope needs at least one direction", "not-positive"};
  }
  return std::nullopt;
}

// R·trig, 0 where the cosine or sine is 0 (even with R = +Infinity).
double coordinate(double ratio, double trig) { return trig == 0.0 ? 0.0 : ratio * trig; }

// The envelope's directions from `first` (`count` of them, those that
// exist), each with `failure(load)` giving its ratio, ply, face and mode.
template <typename Failure>
std::vector<EnvelopePoint> envelope_points(const LaminateAnalysis& analysis,
                                           const EnvelopePlane& plane, const LaminateLoad& fixed,
                                           Failure failure, std::size_t first = 0,
                                           std::size_t count = SIZE_MAX) {
  std::vector<EnvelopePoint> points;
  const std::size_t end =
      first + std::min(count, plane.directions - std::min(first, plane.directions));
  points.reserve(end - std::min(first, end));
  const double h = analysis.laminate.thickness();
  for (std::size_t k = first; k < end; ++k) {
    const double degrees = (360.0 * static_cast<double>(k)) / static_cast<double>(plane.directions);
    const SineCosineDegrees trig = sine_cosine_degrees(degrees);
    LaminateLoad load{};
    load.delta_t = fixed.delta_t;
    load.delta_c = fixed.delta_c;
    add_component(load, plane.x, trig.cosine, h);
    add_component(load, plane.y, trig.sine, h);
    EnvelopePoint point{degrees, trig.cosine, trig.sine, 0.0, 0.0, 0.0, 0, {}, {}};
    failure(load, point);
    point.x = coordinate(point.ratio, trig.cosine);
    point.y = coordinate(point.ratio, trig.sine);
    points.push_back(point);
  }
  return points;
}

}  // namespace

std::string_view load_component_word(LoadComponent component) {
  constexpr std::string_view kWords[] = {"nx", "ny", "nxy", "mx", "my", "mxy", "sx", "sy", "sxy"};
  return kWords[static_cast<std::size_t>(component)];
}

Result<std::vector<EnvelopePoint>> first_ply_envelope(Criterion criterion,
                                                      const LaminateAnalysis& analysis,
                                                      const EnvelopePlane& plane,
                                                      const LaminateLoad& fixed) {
  if (std::optional<Refusal> problem = plane_problem(plane)) return *problem;
  return envelope_points(analysis, plane, fixed,
                         [&](const LaminateLoad& load, EnvelopePoint& point) {
                           const FirstPlyFailure f = first_ply_failure(criterion, analysis, load);
                           point.ratio = f.ratio;
                           point.ply = f.ply;
                           point.face = f.face;
                           point.mode = f.mode;
                         });
}

Result<std::vector<EnvelopePoint>> last_ply_envelope(Criterion criterion,
                                                     const LaminateAnalysis& analysis,
                                                     const EnvelopePlane& plane,
                                                     const LaminateLoad& fixed,
                                                     const LastPlyOptions& options) {
  return last_ply_envelope_directions(criterion, analysis, plane, 0, plane.directions, fixed,
                                      options);
}

Result<std::vector<EnvelopePoint>> last_ply_envelope_directions(
    Criterion criterion, const LaminateAnalysis& analysis, const EnvelopePlane& plane,
    std::size_t first, std::size_t count, const LaminateLoad& fixed,
    const LastPlyOptions& options) {
  if (std::optional<Refusal> problem = plane_problem(plane)) return *problem;
  // The fixed load and the options are checked once, with no resultants:
  // nothing fails, so no event is sought.
  LaminateLoad unloaded{};
  unloaded.delta_t = fixed.delta_t;
  unloaded.delta_c = fixed.delta_c;
  Result<LastPlyFailure> check = last_ply_failure(criterion, analysis, unloaded, options);
  if (!check) return check.refusal();
  return envelope_points(
      analysis, plane, {},
      [&](const LaminateLoad& load, EnvelopePoint& point) {
        const Result<LastPlyFailure> f = last_ply_failure(criterion, analysis, load, options);
        point.ratio = f->ultimate;
        if (!f->events.empty()) {
          const PlyFailureEvent& last = f->events.back();
          point.ply = last.ply;
          point.face = last.face;
          point.mode = last.mode;
        }
      },
      first, count);
}

}  // namespace plyrupt
