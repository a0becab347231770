/*
 * Holds the page's last good state and answers requests for texts by name. set_state reads a state
 * text and, once it proves good, installs either a laminate view or a single-ply state with its
 * envelope table, clearing the other. text then looks the name up against whichever is held;
 * before a first good state it can give just the version and the material lists.
 */
#include "web/page_session.h"

#include <utility>

#include "plyrupt/version.h"
#include "request/criterion_words.h"
#include "request/state_words.h"
#include "web/page_outputs.h"

namespace plyrupt {
namespace {

// The rest of `name` after `prefix` and before `suffix`, or nothing.
std::optional<std::string_view> between(std::string_view name, std::string_view prefix,
                                        std::string_view suffix) {
  // The size test keeps prefix and suffix from overlapping and the length below from wrapping
  // round. "Envelop-tsai-wu.txt" has 19 characters, less 8 and 4 leaves the 7 of "tsai-wu".
  if (name.size() < prefix.size() + suffix.size() || !name.starts_with(prefix) ||
      !name.ends_with(suffix)) {
    return std::nullopt;
  }
  return name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
}

}  // namespace

std::vector<FieldRefusal> PageSession::set_state(std::string_view text) {
  PageStateReading reading = read_page_state(text);
  if (reading.laminate) {
    // The view is built in a local first, so a refused laminate returns before a member has
    // changed.
    Result<LaminateView> view = LaminateView::of(std::move(*reading.laminate));
    if (!view) return {{"layup", view.refusal()}};
    laminate_ = std::move(*view);
    state_.reset();
    table_ = {};
    csv_.reset();
    return {};
  }
  // Also reached by a laminate state with wrong fields, which leaves both readings empty.
  if (!reading.state) return std::move(reading.refusals);
  laminate_.reset();
  state_ = std::move(reading.state);
  table_ = page_envelope_table(*state_);
  // The cached CSV belongs to the table just replaced; kept, it would be served for the new state.
  csv_.reset();
  return {};
}

std::optional<std::string> PageSession::text(std::string_view name) {
  if (name == "version") return std::string(kVersionString);
  if (name == "materials") return page_materials();
  if (name == "ply-materials") return page_ply_materials();
  if (laminate_) return laminate_->text(name);
  if (!state_) return std::nullopt;
  const PageState& state = *state_;
  if (name == "figure") return page_figure_svg(table_, state);
  if (name == kPageCsvName) {
    // An update shows the figure; the CSV only goes into a download.
    if (!csv_) csv_ = page_envelope_csv(table_);
    return csv_;
  }
  if (name == "envelope.svg") return page_envelope_svg(table_, state);
  if (name == "ratios") return page_strength_ratios(state);
  if (const std::optional<std::string_view> angle = between(name, "readout:", "")) {
    const Result<float> degrees = number_from_text(*angle);
    if (!degrees) return std::nullopt;
    return page_readout(table_, *degrees);
  }
  using Writer = std::string (*)(const PageState&, Criterion);
  // A colon ends "single-angle:", so it cannot match a "single-angle-values:" name and the order
  // of entries does not matter.
  const struct {
    std::string_view prefix;
    std::string_view suffix;
    Writer write;
  } kCriterionTexts[] = {
      {"Envelop-", ".txt", page_envelope_file},
      {"Answer-", ".txt", page_answer_file},
      {"single-angle:", "", page_single_angle_results},
      {"single-angle-values:", "", page_single_angle_values},
  };
  for (const auto& entry : kCriterionTexts) {
    const std::optional<std::string_view> word = between(name, entry.prefix, entry.suffix);
    if (!word) continue;
    const Result<Criterion> criterion = criterion_from_text(*word);
    // The name's form has matched, so a bad criterion word ends the search here.
    if (!criterion) return std::nullopt;
    return entry.write(state, *criterion);
  }
  return std::nullopt;
}

}  // namespace plyrupt
