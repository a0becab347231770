// The envelope as CSV: what plyrupt-calc writes for `--envelope --format csv`
// and plyrupt-plot reads as an envelope. One header line, then one record per
// envelope row:
//   criterion,load,k1,k2,angle,positive,negative
// `criterion` and `load` hold the words of plyrupt-calc's options, k1 and k2
// the ratios of the load (empty where the load takes none), `angle` the
// nominal fibre angle in degrees, `positive` the positive failure magnitude
// and `negative` the negative one with its sign changed, as in the envelope
// file. Records follow RFC 4180 except that lines end in LF alone; a reader
// also takes CR LF. Numbers are the shortest decimal text that reads back to
// the same float; `inf`, `-inf` and `nan` stand for the values that are not
// finite.
//
// The criterion words and the number text serve plyrupt-calc's other outputs
// too, so they live here with the columns.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formats/envelope_format.h"
#include "plyrupt/criteria.h"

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

// A criterion's word: "max-stress", "tsai-hill" or "tsai-wu".
struct CriterionWord {
  Criterion criterion;
  std::string_view word;
};
std::span<const CriterionWord> all_criterion_words();  // in the order of the criterion menu
std::string_view criterion_word(Criterion criterion);
std::optional<Criterion> criterion_from_word(std::string_view word);

// An envelope type's word: "uniaxial-x", "uniaxial-y", "shear", "biaxial" or
// "plane".
struct LoadWord {
  EnvelopeType type;
  std::string_view word;
};
std::span<const LoadWord> all_load_words();  // in the order of the envelope menu
std::string_view load_word(EnvelopeType type);
std::optional<EnvelopeType> load_from_word(std::string_view word);

// The shortest decimal text that reads back to `value` ("1500", "0.1",
// "1e+30"); "inf", "-inf", or "nan" for a NaN of either sign.
std::string csv_number(float value);

// The float of a number text: what csv_number writes, or any other decimal
// or exponent form a spreadsheet may write back ("1.5E+03"). Nothing for
// text that is not wholly a number or lies beyond the float range.
std::optional<float> parse_csv_number(std::string_view text);

// One field as a record holds it: quoted, with its quotes doubled, only when
// it holds a comma, a quote, a CR or an LF.
std::string csv_field(std::string_view text);

// The fields of one record (one line, without its line end), quoted fields
// unquoted. Nothing when a quote is misplaced or left open.
std::optional<std::vector<std::string>> split_csv_record(std::string_view line);

}  // namespace plyrupt
