// The envelope as CSV: what plyrupt-calc writes for `--envelope --format csv`
// and plyrupt-plot reads as an envelope. One header line, then one record per
// envelope row:
//   criterion,load,k1,k2,angle,positive,negative
// `criterion` and `load` hold the words of plyrupt-calc's options, k1 and k2
// the ratios of the load (empty where the load takes none), `angle` the
// nominal fibre angle in degrees, `positive` the positive failure magnitude
// and `negative` the negative one with its sign changed, as in the envelope
// file. Records follow RFC 4180 except that lines end in LF alone; a reader
// also takes CR LF. Numbers are number_text's, the shortest decimal text that
// reads back to the same float; `inf`, `-inf` and `nan` stand for the values
// that are not finite. The words of the criteria and loads are those of their
// tables.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/criterion_names.h"
#include "formats/envelope_types.h"
#include "formats/number_text.h"

namespace plyrupt {

inline constexpr std::array<std::string_view, 7> kEnvelopeCsvColumns = {
    "criterion", "load", "k1", "k2", "angle", "positive", "negative"};

// Where each column stands in a record.
enum EnvelopeCsvColumn : std::size_t {
  kCsvCriterion,
  kCsvLoad,
  kCsvK1,
  kCsvK2,
  kCsvAngle,
  kCsvPositive,
  kCsvNegative,
};

// The header line without its line end.
std::string envelope_csv_header();

// One field as a record holds it: quoted, with its quotes doubled, only when
// it holds a comma, a quote, a CR or an LF.
std::string csv_field(std::string_view text);

// The fields of one record (one line, without its line end), quoted fields
// unquoted. Nothing when a quote is misplaced or left open.
std::optional<std::vector<std::string>> split_csv_record(std::string_view line);

}  // namespace plyrupt
