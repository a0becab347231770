/*
 * Computes first-ply failures for a table of load cases, block by block. The header fixes which
 * columns hold loads, so begin has to run before any add; add stores a row's load and its leading
 * output text at the same index, and take_block turns the stored rows into output lines and
 * empties the block.
 */
#include "calc/load_cases_output.h"

#include <string>
#include <vector>

#include "calc/case_table_stream.h"
#include "calc/load_case_rows.h"
#include "formats/double_text.h"
#include "formats/laminate_cells.h"
#include "formats/load_case_table.h"

namespace plyrupt {
namespace {

// One block of rows: each row's fields as they stand in the input and its
// load; the storage is kept from block to block.
class LoadCaseRows final : public CaseRows {
 public:
  LoadCaseRows(const LaminateRequest& request, const LaminateAnalysis& analysis)
      : request_(request), analysis_(analysis), failures_(request.criteria.size()) {}

  Result<std::string> begin(const CsvRecord& header) override {
    Result<CaseColumns> columns = case_columns(kLoadCaseTable, header.fields);
    if (!columns) return columns.refusal();
    columns_ = std::move(*columns);
    return case_header_line(kLoadCaseTable, header.fields);
  }

  Result<bool> add(const CsvRecord& row) override {
    const Result<LaminateLoad> load = load_case_of(columns_, row);
    if (!load) return load.refusal();
    // loads_.size() is the index of the row being added, as its load is pushed last. openings_ is
    // not shrunk between blocks: after a block of three rows, the next block's first row
    // overwrites slot 0 and a fourth row appends a new slot.
    if (loads_.size() == openings_.size()) openings_.emplace_back();
    std::string& opening = openings_[loads_.size()];
    opening.clear();
    append_raw_fields(opening, row.fields);
    loads_.push_back(*load);
    return true;
  }

  std::string take_block() override {
    const std::vector<Criterion>& criteria = request_.criteria;
    for (std::size_t c = 0; c < criteria.size(); ++c) {
      // Each call takes the whole block for one criterion, so its results need one slot for each
      // load beforehand.
      failures_[c].resize(loads_.size());
      first_ply_failures(criteria[c], analysis_, loads_, failures_[c]);
    }
    std::string text;
    // Results were computed by criterion but are written by row: two rows under two criteria give
    // two lines for the first row, then two for the second.
    for (std::size_t row = 0; row < loads_.size(); ++row) {
      for (std::size_t c = 0; c < criteria.size(); ++c) {
        const LoadCaseFailure& f = failures_[c][row];
        text += openings_[row];
        text += word_of(criteria[c]);
        text += ',' + shortest_double_text(f.ratio) + ',' + ply_text(f.ply) + ',' +
                face_text(f.face) + ',' + mode_text(f.mode) + '\n';
      }
    }
    loads_.clear();
    return text;
  }

 private:
  // Both references must outlive this object; write_load_cases keeps it local for that span.
  const LaminateRequest& request_;
  const LaminateAnalysis& analysis_;
  CaseColumns columns_;
  std::vector<std::string> openings_;  // each row's fields, each followed by a comma
  std::vector<LaminateLoad> loads_;
  std::vector<std::vector<LoadCaseFailure>> failures_;  // per criterion
};

}  // namespace

Result<std::size_t> write_load_cases(const LaminateRequest& request,
                                     const LaminateAnalysis& analysis, ByteSource& input,
                                     std::ostream& out) {
  LoadCaseRows rows(request, analysis);
  return stream_case_table(input, rows, out);
}

}  // namespace plyrupt
