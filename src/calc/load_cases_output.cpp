#include "calc/load_cases_output.h"

#include <span>
#include <string>
#include <vector>

#include "calc/laminate_cells.h"
#include "calc/load_case_rows.h"
#include "formats/double_text.h"
#include "formats/load_case_table.h"
#include "textio/reading/csv_records.h"
#include "textio/system/write_all.h"

namespace plyrupt {
namespace {

constexpr const char* kOutputName = "standard output";

Refusal at_line(std::size_t line, const Refusal& refusal) {
  return in_context("line " + std::to_string(line) + ": ", refusal);
}

// One block of rows: each row's fields as they stand in the input, joined by
// commas, and its load; the storage is kept from block to block.
class Block {
 public:
  explicit Block(std::size_t criteria) : failures_(criteria) {}

  void add(const CsvRecord& record, const LaminateLoad& load) {
    if (rows_ == cells_.size()) cells_.emplace_back();
    std::string& cells = cells_[rows_++];
    cells.clear();
    for (const CsvField& field : record.fields) {
      cells += field.raw;
      cells += ',';
    }
    loads_.push_back(load);
  }

  bool full() const { return rows_ == kLoadCaseBlockRows; }

  // Computes and writes the rows of the block, then empties it.
  void write(const LaminateRequest& request, const LaminateAnalysis& analysis, std::ostream& out) {
    if (rows_ == 0) return;
    for (std::size_t c = 0; c < request.criteria.size(); ++c) {
      failures_[c].resize(rows_);
      first_ply_failures(request.criteria[c], analysis, loads_, failures_[c]);
    }
    text_.clear();
    for (std::size_t row = 0; row < rows_; ++row) {
      for (std::size_t c = 0; c < request.criteria.size(); ++c) {
        const LoadCaseFailure& f = failures_[c][row];
        text_ += cells_[row];
        text_ += word_of(request.criteria[c]);
        text_ += ',' + shortest_double_text(f.ratio) + ',' + ply_text(f.ply) + ',' +
                 face_text(f.face) + ',' + mode_text(f.mode) + '\n';
      }
    }
    write_whole(out, text_, kOutputName);
    rows_ = 0;
    loads_.clear();
  }

 private:
  std::vector<std::string> cells_;
  std::size_t rows_ = 0;
  std::vector<LaminateLoad> loads_;
  std::vector<std::vector<LoadCaseFailure>> failures_;  // per criterion
  std::string text_;
};

}  // namespace

Result<std::size_t> write_load_cases(const LaminateRequest& request,
                                     const LaminateAnalysis& analysis, ByteSource& input,
                                     std::ostream& out) {
  CsvRecordReader reader(input);
  CsvRecord record;
  const Result<bool> header = reader.next(record);
  if (!header) return at_line(record.line, header.refusal());
  if (!*header) return at_line(1, Refusal{"no header: the input is empty", "missing"});
  const Result<LoadCaseColumns> columns = load_case_columns(record.fields);
  if (!columns) return at_line(record.line, columns.refusal());
  write_whole(out, load_case_header_line(record.fields), kOutputName);

  Block block(request.criteria.size());
  std::size_t rows = 0;
  for (;;) {
    const Result<bool> read = reader.next(record);
    Refusal refusal;
    if (!read) {
      refusal = read.refusal();
    } else if (!*read) {
      break;
    } else {
      const Result<LaminateLoad> load = load_case_of(*columns, record);
      if (load) {
        block.add(record, *load);
        ++rows;
        if (block.full()) block.write(request, analysis, out);
        continue;
      }
      refusal = load.refusal();
    }
    // The good rows before the bad one are written whole first.
    block.write(request, analysis, out);
    return at_line(record.line, refusal);
  }
  block.write(request, analysis, out);
  return rows;
}

}  // namespace plyrupt
