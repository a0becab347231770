/*
 * Answers requests by name with the tables, figures, CSV and JSON of one laminate under one load.
 * The analysis, the response, the failures and the first-ply curves are worked out at construction
 * and stay as they are. The last-ply curves grow on request: "last-ply-start" resets and checks
 * them, and each "last-ply-step" adds one piece. Until every last-ply curve has all its
 * directions, the figures, the CSV, the JSON and the readout show first-ply results alone.
 */
#include "web/page_laminate.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "formats/double_text.h"
#include "formats/laminate_cells.h"
#include "plot/laminate_svg.h"
#include "request/laminate_words.h"
#include "web/state_fields.h"

namespace plyrupt {
namespace {

// The names plyrupt-plot is given the CSVs by, as the downloads name them.
constexpr const char* kEnvelopeCsvName = "laminate-envelope.csv";
constexpr const char* kThroughThicknessCsvName = "through-thickness.csv";
// Directions of a last-ply envelope worked out per step: a few
// milliseconds, so that the page stays responsive and shows its progress.
constexpr std::size_t kLastPlyPiece = 12;

std::string number(double value) { return shortest_double_text(value); }

// The temperature change the envelopes hold; their resultants are the
// directions'.
LaminateLoad fixed_part(const LaminateLoad& load) {
  // Starts from zeros, so the six resultants stay 0 and only the two change terms are carried
  // over; a resultant left in would be added to every direction.
  LaminateLoad fixed{};
  fixed.delta_t = load.delta_t;
  fixed.delta_c = load.delta_c;
  return fixed;
}

}  // namespace

// The analysis is the one step that can refuse, so it runs before a view exists. It reads the
// laminate from `state`, which is moved from only afterwards.
Result<LaminateView> LaminateView::of(LaminatePageState state) {
  Result<LaminateAnalysis> analysis = analyse_laminate(state.description.laminate);
  if (!analysis) return analysis.refusal();
  return LaminateView(std::move(state), std::move(*analysis));
}

// The response is computed from the members, not from the parameters, which are already moved
// from. Members are initialised in the order the class declares them, so state_ and analysis_ must
// be declared before response_.
LaminateView::LaminateView(LaminatePageState state, LaminateAnalysis analysis)
    : state_(std::move(state)),
      analysis_(std::move(analysis)),
      response_(laminate_response(analysis_, state_.load)) {
  // Without a last-ply rule the engine refuses nothing here.
  failures_ = *criterion_failures(state_.description, analysis_, state_.load);
  for (const Criterion criterion : state_.description.criteria) {
    Result<std::vector<EnvelopePoint>> points =
        first_ply_envelope(criterion, analysis_, state_.plane, fixed_part(state_.load));
    // A refused envelope still gets an entry, with no points. This keeps first_ply_ in step with
    // the criteria, so that index c means the same criterion here and in last_ply_.
    first_ply_.push_back(
        {criterion, false, points ? std::move(*points) : std::vector<EnvelopePoint>{}});
  }
}

bool LaminateView::last_ply_complete() const {
  // Needed because all_of is true for an empty list: without it, a view whose last-ply work was
  // never started would count as complete.
  if (!last_failures_) return false;
  return std::all_of(last_ply_.begin(), last_ply_.end(), [&](const EnvelopeCurvePoints& curve) {
    return curve.points.size() == state_.plane.directions;
  });
}

// Each criterion's first-ply curve, followed by its last-ply curve once
// that is complete: plyrupt-calc's order.
std::vector<EnvelopeCurvePoints> LaminateView::curves() const {
  const bool last = last_ply_complete();
  std::vector<EnvelopeCurvePoints> curves;
  for (std::size_t c = 0; c < first_ply_.size(); ++c) {
    curves.push_back(first_ply_[c]);
    if (last) curves.push_back(last_ply_[c]);
  }
  return curves;
}

// With `page` set, the figure also carries geometry attributes and a mark at the present load; the
// download has neither.
std::string LaminateView::envelope_figure(bool page) const {
  FigureOptions options;
  options.units = state_.load_units;
  options.language = state_.language;
  if (page) {
    options.geometry_attributes = true;
    // Listed in the order of LoadComponent's values, because the lambda below uses those values as
    // indexes.
    const double resultants[] = {state_.load.nx, state_.load.ny, state_.load.nxy,
                                 state_.load.mx, state_.load.my, state_.load.mxy};
    // The average stresses sx, sy, sxy follow the six resultants: N/h.
    const auto component = [&](LoadComponent c) {
      // Indexes from 6 on are average stresses: index 7 takes resultants[1], so ny = 100 on a
      // thickness of 2 marks 50.
      const std::size_t index = static_cast<std::size_t>(c);
      return index < 6 ? resultants[index]
                       : resultants[index - 6] / state_.description.laminate.thickness();
    };
    options.marked_load = {component(state_.plane.x), component(state_.plane.y)};
  }
  return laminate_envelope_svg(laminate_envelope_table(state_.plane, curves(), kEnvelopeCsvName),
                               options);
}

std::string LaminateView::through_thickness_figure() const {
  FigureOptions options;
  options.units = state_.units;
  options.language = state_.language;
  options.laminate_axes = state_.laminate_axes;
  return through_thickness_svg(
      through_thickness_table(state_.description, response_, kThroughThicknessCsvName), options);
}

// One line per ply, numbered from 1: its angle, the two interfaces that bound it, then three cells
// for each criterion, namely the least ratio, its face and its mode.
std::string LaminateView::ply_lines() const {
  std::string lines;
  const Laminate& laminate = state_.description.laminate;
  for (std::size_t k = 0; k < laminate.ply_count(); ++k) {
    lines += std::to_string(k + 1) + "\t" + number(laminate.plies()[k].angle_degrees) + "\t" +
             number(laminate.interfaces()[k]) + "\t" + number(laminate.interfaces()[k + 1]);
    for (const CriterionFailure& failure : failures_) {
      const std::array<FaceRatio, 3>& faces = failure.ratios[k].faces;
      // Finds the face with the smallest ratio; on a tie the earlier face stays, so 1.4, 1.2, 1.2
      // gives index 1. The index is cast to PlyFace below, so the array must keep that
      // enumeration's order.
      std::size_t least = 0;
      for (std::size_t f = 1; f < faces.size(); ++f) {
        if (faces[f].ratio < faces[least].ratio) least = f;
      }
      // A face without a mode has not been given a way to fail: its ratio is still written, but
      // the face cell is left empty so that the columns stay aligned.
      const bool fails = faces[least].mode.has_value();
      lines += "\t" + number(faces[least].ratio) + "\t" +
               (fails ? std::string(face_word(static_cast<PlyFace>(least))) : std::string()) +
               "\t" + mode_text(faces[least].mode);
    }
    lines += "\n";
  }
  return lines;
}

std::string LaminateView::first_ply_lines() const {
  std::string lines;
  for (const CriterionFailure& failure : failures_) {
    const FirstPlyFailure& f = failure.first;
    lines += std::string(word_of(failure.criterion)) + "\t" + number(f.ratio) + "\t" +
             ply_text(f.ply) + "\t" + face_text(f.face) + "\t" + mode_text(f.mode) + "\n";
  }
  return lines;
}

// Dereferences last_failures_ and each entry's `last` unchecked, so it may be called only once the
// last-ply work is complete, as text() ensures.
std::string LaminateView::last_ply_lines() const {
  std::string lines;
  for (const CriterionFailure& failure : *last_failures_) {
    const std::string word(word_of(failure.criterion));
    const LastPlyFailure& last = *failure.last;
    for (std::size_t i = 0; i < last.events.size(); ++i) {
      const PlyFailureEvent& e = last.events[i];
      lines += word + "\t" + std::to_string(i + 1) + "\t" + number(e.level) + "\t" +
               std::to_string(e.ply) + "\t" + std::string(face_word(e.face)) + "\t" +
               std::string(failure_mode_word(e.mode)) + "\n";
    }
    // Closes each criterion's events with a shorter line of three cells, where "ultimate" stands
    // in place of the event number.
    lines += word + "\tultimate\t" + number(last.ultimate) + "\n";
  }
  return lines;
}

std::string LaminateView::readout(double degrees) const {
  const std::size_t n = state_.plane.directions;
  // fmod keeps the sign of its argument, so a negative angle is brought into range by one more
  // turn: -90 becomes 270.
  double turn = std::fmod(degrees, 360.0);
  if (turn < 0.0) turn += 360.0;
  // Rounds to the nearest direction. With 72 directions, 270 degrees gives 54, while 359 gives
  // 71.8, rounded to 72, which the remainder wraps to direction 0.
  const std::size_t k =
      static_cast<std::size_t>(std::llround(turn * static_cast<double>(n) / 360.0)) % n;
  // The curves in plyrupt-calc's order, without copying them for a pointer
  // move.
  const bool last = last_ply_complete();
  std::vector<const EnvelopeCurvePoints*> shown;
  for (std::size_t c = 0; c < first_ply_.size(); ++c) {
    shown.push_back(&first_ply_[c]);
    if (last) shown.push_back(&last_ply_[c]);
  }
  std::string lines;
  for (const EnvelopeCurvePoints* curve_of : shown) {
    const EnvelopeCurvePoints& curve = *curve_of;
    // A curve whose envelope was refused has no points and adds no line.
    if (k >= curve.points.size()) continue;
    const EnvelopePoint& p = curve.points[k];
    lines += std::string(word_of(curve.criterion)) + "\t" +
             (curve.last_ply ? "last-ply" : "first-ply") + "\t" + number(p.direction_degrees) +
             "\t" + number(p.x) + "\t" + number(p.y) + "\t" + number(p.ratio) + "\t" +
             ply_text(p.ply) + "\t" + face_text(p.face) + "\t" + mode_text(p.mode) + "\n";
  }
  return lines;
}

// Drops earlier results first and sets last_failures_ only at the end, so a refusal on the way
// leaves the view without last-ply results, and steps are then turned down by text().
std::string LaminateView::start_last_ply() {
  last_failures_.reset();
  last_ply_.clear();
  // The rule goes into a copy: state_ keeps a description without one, which the JSON needs while
  // the last-ply curves are incomplete.
  LaminateDescription description = state_.description;
  description.last_ply = LastPlyOptions{};
  Result<std::vector<CriterionFailure>> failures =
      criterion_failures(description, analysis_, state_.load);
  if (!failures) return "refused\t" + single_line(failures.refusal().reason) + "\n";
  for (const Criterion criterion : description.criteria) {
    // The envelopes hold the temperature change too; the engine refuses it
    // there as it does under the load.
    const Result<std::vector<EnvelopePoint>> check = last_ply_envelope_directions(
        criterion, analysis_, state_.plane, 0, 0, fixed_part(state_.load));
    // The call above asks for zero directions, so it serves only to learn of a refusal before any
    // piece is computed.
    if (!check) return "refused\t" + single_line(check.refusal().reason) + "\n";
    last_ply_.push_back({criterion, true, {}});
  }
  last_failures_ = std::move(*failures);
  return "0/" + std::to_string(last_ply_.size() * state_.plane.directions);
}

// Adds one piece to the first unfinished curve, then counts the points of all curves for the
// progress text. The number of points a curve has is also the direction its next piece starts
// from. With three criteria and 72 directions, the first call returns "12/216" and the eighteenth
// "216/216".
std::string LaminateView::step_last_ply() {
  const std::size_t total = last_ply_.size() * state_.plane.directions;
  std::size_t done = 0;
  bool stepped = false;
  for (EnvelopeCurvePoints& curve : last_ply_) {
    if (!stepped && curve.points.size() < state_.plane.directions) {
      Result<std::vector<EnvelopePoint>> piece =
          last_ply_envelope_directions(curve.criterion, analysis_, state_.plane,
                                       curve.points.size(), kLastPlyPiece, fixed_part(state_.load));
      if (piece) curve.points.insert(curve.points.end(), piece->begin(), piece->end());
      stepped = true;
    }
    done += curve.points.size();
  }
  return std::to_string(done) + "/" + std::to_string(total);
}

// Gives nullopt for an unknown name, an unreadable angle, or a last-ply request made out of turn.
// It is not const, because the start and step requests change the last-ply results.
std::optional<std::string> LaminateView::text(std::string_view name) {
  if (name == "laminate-plies") return ply_lines();
  if (name == "laminate-first-ply") return first_ply_lines();
  if (name == "laminate-figure") return envelope_figure(true);
  if (name == "laminate-envelope.svg") return envelope_figure(false);
  if (name == "through-thickness-figure" || name == "through-thickness.svg") {
    return through_thickness_figure();
  }
  if (name == "laminate-envelope.csv") return laminate_envelope_csv(state_.plane, curves());
  if (name == "laminate.json") {
    if (!last_ply_complete()) {
      return load_report_json(state_.description, state_.load, response_, failures_);
    }
    // The description must state the last-ply rule that last_failures_ was computed with, so the
    // same default options are set in a copy.
    LaminateDescription description = state_.description;
    description.last_ply = LastPlyOptions{};
    return load_report_json(description, state_.load, response_, *last_failures_);
  }
  if (name == "last-ply-start") return start_last_ply();
  if (name == "last-ply-step") {
    if (!last_failures_) return std::nullopt;
    return step_last_ply();
  }
  if (name == "laminate-last-ply") {
    if (!last_ply_complete()) return std::nullopt;
    return last_ply_lines();
  }
  if (name.starts_with("laminate-readout:")) {
    // 17 is the length of "laminate-readout:", so "laminate-readout:45" leaves "45" to be read as
    // degrees.
    const Result<double> degrees = double_from_text(name.substr(17));
    if (!degrees) return std::nullopt;
    return readout(*degrees);
  }
  return std::nullopt;
}

}  // namespace plyrupt
