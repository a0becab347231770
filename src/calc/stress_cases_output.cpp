/*
 * Turns a stress-case table into CSV lines of strength ratios and failure modes.
 * stream_case_table() works through a StressCaseRows: begin() settles the columns and where the
 * angle comes from, add() parses each row into parallel vectors, and take_block() computes the
 * gathered rows, returns their text and empties the block. begin() has to come before add(), which
 * reads the columns it stores. A shared row index ties each row's text to its stresses and angle.
 */
#include "calc/stress_cases_output.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "calc/case_table_stream.h"
#include "formats/criterion_names.h"
#include "formats/number_text.h"
#include "formats/stress_case_table.h"
#include "request/state_words.h"

namespace plyrupt {
namespace {

// A failure mode's word; empty where the ratio has none.
std::string mode_word(const std::optional<FailureMode>& mode) {
  return mode ? std::string(failure_mode_word(*mode)) : std::string();
}

class StressCaseRows final : public CaseRows {
 public:
  StressCaseRows(const CalcRequest& request, const StressFileMode& mode,
                 const StrengthSet& strengths)
      : request_(request), mode_(mode), strengths_(strengths) {}

  Result<std::string> begin(const CsvRecord& header) override {
    Result<CaseColumns> columns = case_columns(kStressCaseTable, header.fields);
    if (!columns) return columns.refusal();
    const bool angle_column = columns->at[kStressCaseAngle].has_value();
    if (angle_column && mode_.degrees) {
      return Refusal{"the column 'angle' and --angle both give the fibre angle; give one",
                     "conflict"};
    }
    if (!angle_column && !mode_.degrees) {
      return Refusal{"no column 'angle'; give one, or --angle DEG", "missing"};
    }
    columns_ = std::move(*columns);
    return case_header_line(kStressCaseTable, header.fields);
  }

  Result<bool> add(const CsvRecord& row) override {
    const Result<bool> count = row_field_count(columns_, row);
    if (!count) return count;
    // The last slot starts at --angle's value and keeps it when the table has no angle column;
    // begin() has made sure that exactly one of the two is given.
    std::array<float, std::size(kStressCaseColumns)> values{0.0F, 0.0F, 0.0F,
                                                            mode_.degrees.value_or(0.0F)};
    for (std::size_t column = 0; column < values.size(); ++column) {
      if (!columns_.at[column]) continue;
      const std::string& cell = row.fields[*columns_.at[column]].value;
      const std::string name(kStressCaseColumns[column]);
      if (cell.empty()) return Refusal{"column " + name + ": an empty cell", "missing"};
      const Result<float> value = number_from_text(cell);
      if (!value) return in_context("column " + name + ": ", value.refusal());
      values[column] = *value;
    }
    // openings_ is not cleared with the block, so its strings are reused; stresses_.size() is the
    // row being filled. With three openings left from an earlier block and one stress gathered,
    // this row overwrites openings_[1].
    if (stresses_.size() == openings_.size()) openings_.emplace_back();
    std::string& opening = openings_[stresses_.size()];
    opening.clear();
    append_raw_fields(opening, row.fields);
    // Reached only once every cell has parsed, so a refused row leaves stresses_ and degrees_
    // equally long.
    stresses_.push_back({values[0], values[1], values[2]});
    degrees_.push_back(values[kStressCaseAngle]);
    return true;
  }

  std::string take_block() override {
    std::string text;
    ratios_.resize(request_.criteria.size() * stresses_.size());
    for (std::size_t c = 0; c < request_.criteria.size(); ++c) {
      // Each criterion fills its own slice of ratios_, one pair per row. With two criteria and
      // three rows, criterion 1 starts at 3 and its row 2 is at 1·3 + 2 = 5.
      strength_ratios_at_degrees(
          request_.criteria[c], degrees_, stresses_, strengths_,
          std::span<FailurePair>(ratios_).subspan(c * stresses_.size(), stresses_.size()));
    }
    // The ratios lie by criterion but the lines go out by row, hence the swapped loops.
    for (std::size_t row = 0; row < stresses_.size(); ++row) {
      for (std::size_t c = 0; c < request_.criteria.size(); ++c) {
        const FailurePair& ratio = ratios_[c * stresses_.size() + row];
        text += openings_[row];
        text += criterion_word(request_.criteria[c]);
        text += ',' + number_text(ratio.positive) + ',' + number_text(ratio.negative);
        const FailureModes modes = failure_modes(
            request_.criteria[c], radians_from_degrees(degrees_[row]), stresses_[row], strengths_);
        text += ',' + mode_word(modes.positive) + ',' + mode_word(modes.negative) + '\n';
      }
    }
    stresses_.clear();
    degrees_.clear();
    return text;
  }

 private:
  // Held by reference: the request, mode and strengths must outlive this object, as they do in
  // write_stress_cases().
  const CalcRequest& request_;
  const StressFileMode& mode_;
  const StrengthSet& strengths_;
  CaseColumns columns_;
  std::vector<std::string> openings_;  // each row's fields, each followed by a comma
  std::vector<StressState> stresses_;
  std::vector<float> degrees_;
  std::vector<FailurePair> ratios_;  // per criterion, then per row
};

}  // namespace

Result<std::size_t> write_stress_cases(const CalcRequest& request, const StressFileMode& mode,
                                       const StrengthSet& strengths, ByteSource& input,
                                       std::ostream& out) {
  StressCaseRows rows(request, mode, strengths);
  return stream_case_table(input, rows, out);
}

}  // namespace plyrupt
