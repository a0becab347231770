/*
 * Reads an envelope CSV back into envelopes that carry the same titles and names as those of an
 * envelope file. parse_envelope_csv checks the header line, then has each further line parsed into
 * a key and a data row, and gathers rows with equal keys into one envelope. The first bad line
 * ends the reading with a refusal that names the source and line number, so no partial result is
 * returned. csv_envelope makes the texts of an envelope without its rows, for a given criterion
 * and load.
 */
#include "formats/envelope_csv_read.h"

#include <cmath>
#include <optional>
#include <vector>

#include "formats/criterion_names.h"
#include "formats/envelope_csv.h"
#include "textio/layout/fields.h"
#include "textio/reading/text_lines.h"

namespace plyrupt {
namespace {

constexpr float kLeastAngle = -90.0F;
constexpr float kGreatestAngle = 90.0F;

// Compares the fields after unquoting, so a header with quoted names passes too; the names, their
// order and their number must match exactly.
bool is_header(std::string_view line) {
  const std::optional<std::vector<std::string>> fields = split_csv_record(line);
  if (!fields || fields->size() != kEnvelopeCsvColumns.size()) return false;
  for (std::size_t i = 0; i < fields->size(); ++i) {
    if ((*fields)[i] != kEnvelopeCsvColumns[i]) return false;
  }
  return true;
}

// The header line of the envelope file for this load, ratio fields trimmed,
// as the envelope file reader makes its title; a ratio too wide for its
// field in full.
std::string envelope_title(const EnvelopeTypeFormat& format, float k1, float k2) {
  // The fixed fields of the header layout take k1 and then k2, so a layout may hold at most two of
  // them.
  const float ratios[] = {k1, k2};
  std::size_t next_ratio = 0;
  std::string title;
  for (const LayoutItem& item : format.header) {
    if (item.kind == ItemKind::kText) {
      title += item.text;
    } else if (item.kind == ItemKind::kFixed) {
      // A ratio too wide for the file's field (which then holds asterisks)
      // is written whole in the title, as the CSV holds it.
      const float ratio = ratios[next_ratio++];
      // In a field of width 6 with 2 decimals, 0.5 is set as "  0.50" and enters the title as
      // "0.50".
      const std::string field(trim_blanks(fixed_field(ratio, item.width, item.decimals)));
      title += field.find('*') == std::string::npos ? field : number_text(ratio);
    }
  }
  return std::string(trim_blanks(title));
}

// What identifies one envelope among the records.
struct EnvelopeKey {
  // Compared member by member with plain float equality. This works because parse_record lets only
  // finite ratios in: a NaN would equal nothing, and each of its records would start a new
  // envelope.
  Criterion criterion;
  EnvelopeType type;
  float k1;
  float k2;
  bool operator==(const EnvelopeKey&) const = default;
};

struct CsvRecord {
  EnvelopeKey key{};
  EnvelopeFileRow row{};
};

// One record, or the complaint about it.
Result<CsvRecord> parse_record(std::string_view line) {
  // The checks run from left to right and stop at the first fault, so a record with several is
  // reported for the first alone. The field count is checked before any field is indexed.
  CsvRecord record;
  auto refuse = [](std::string what) { return Refusal{std::move(what)}; };
  const std::optional<std::vector<std::string>> fields = split_csv_record(line);
  if (!fields) return refuse("a quote out of place");
  if (fields->size() != kEnvelopeCsvColumns.size()) {
    return refuse(std::to_string(fields->size()) + " fields, not " +
                  std::to_string(kEnvelopeCsvColumns.size()));
  }
  const std::vector<std::string>& f = *fields;
  const std::optional<Criterion> criterion = criterion_from_word(f[kCsvCriterion]);
  if (!criterion) return refuse("unknown criterion \"" + f[kCsvCriterion] + "\"");
  const std::optional<EnvelopeType> type = envelope_type_from_word(f[kCsvLoad]);
  if (!type) return refuse("unknown load \"" + f[kCsvLoad] + "\"");
  // Ratios the load does not take stay 0 in the key, so they cannot split an envelope.
  record.key = {*criterion, *type, 0.0F, 0.0F};

  const int ratio_count = envelope_type_format(*type).ratio_count;
  float* const ratios[] = {&record.key.k1, &record.key.k2};
  for (int i = 0; i < 2; ++i) {
    const std::string& text = f[kCsvK1 + static_cast<std::size_t>(i)];
    const std::string column(kEnvelopeCsvColumns[kCsvK1 + static_cast<std::size_t>(i)]);
    // With a ratio_count of 1, k1 must be a finite number and k2 must be empty; with 0, both must
    // be empty. A stray ratio is refused rather than dropped, since it would suggest a load other
    // than the one drawn.
    if (i >= ratio_count) {
      if (!text.empty()) return refuse(column + " must be empty for the " + f[kCsvLoad] + " load");
      continue;
    }
    const std::optional<float> ratio = parse_number_text(text);
    if (!ratio || !std::isfinite(*ratio)) {
      return refuse("malformed " + column + " \"" + text + "\" for the " + f[kCsvLoad] + " load");
    }
    *ratios[i] = *ratio;
  }

  const std::optional<float> angle = parse_number_text(f[kCsvAngle]);
  // Written as a negated range test so that NaN, which fails both comparisons, is refused along
  // with angles out of range.
  if (!angle || !(*angle >= kLeastAngle && *angle <= kGreatestAngle)) {
    return refuse("malformed angle \"" + f[kCsvAngle] + "\"; it lies from -90 to 90");
  }
  // Unlike the ratios and the angle, the two strengths may be infinite or NaN; they are only
  // required to parse.
  const std::optional<float> positive = parse_number_text(f[kCsvPositive]);
  if (!positive) return refuse("malformed positive \"" + f[kCsvPositive] + "\"");
  const std::optional<float> negative = parse_number_text(f[kCsvNegative]);
  if (!negative) return refuse("malformed negative \"" + f[kCsvNegative] + "\"");
  record.row = {*angle, *positive, *negative};
  return record;
}

}  // namespace

Envelope csv_envelope(Criterion criterion, const EnvelopeLoad& load, const std::string& source) {
  const EnvelopeTypeFormat& format = envelope_type_format(load.type);
  // The rows are left empty for the caller to fill.
  Envelope envelope;
  envelope.source = source;
  envelope.type = load.type;
  envelope.title = envelope_title(format, load.k1, load.k2);
  envelope.criterion = criterion_names(criterion).name;
  envelope.stress = format.stress;
  envelope.positive_name = format.positive_name;
  envelope.negative_name = format.negative_name;
  return envelope;
}

// Looks at the first line only, so a text that passes can still be refused by parse_envelope_csv
// for its records.
bool starts_as_envelope_csv(std::string_view text) { return is_header(first_line(text)); }

Result<std::vector<Envelope>> parse_envelope_csv(std::string_view text, const std::string& source) {
  const std::vector<std::string_view> lines = lines_to_last_text(text);
  auto fail = [&](std::size_t line_number, const std::string& what) {
    return Refusal{source + ":" + std::to_string(line_number) + ": " + what};
  };
  if (lines.empty() || !is_header(lines.front())) {
    return fail(1, "not the header line of an envelope CSV");
  }
  if (lines.size() == 1) return fail(2, "no envelope rows after the header line");

  // Two parallel lists: keys[i] identifies envelopes[i], so both must grow together.
  std::vector<EnvelopeKey> keys;
  std::vector<Envelope> envelopes;
  for (std::size_t n = 1; n < lines.size(); ++n) {
    const Result<CsvRecord> record = parse_record(lines[n]);
    if (!record) return fail(n + 1, record.error());
    // Searches all the keys so far, so records of one envelope need not stand together. Envelopes
    // come out in the order in which their first records appear, and rows keep their file order.
    std::size_t i = 0;
    while (i < keys.size() && !(keys[i] == record->key)) ++i;
    if (i == keys.size()) {
      const EnvelopeKey& key = record->key;
      keys.push_back(key);
      envelopes.push_back(
          csv_envelope(key.criterion, EnvelopeLoad{key.type, key.k1, key.k2}, source));
    }
    // For a new key, i equals the old size of the lists, which is the index of the envelope just
    // added.
    envelopes[i].rows.push_back(record->row);
  }
  return envelopes;
}

}  // namespace plyrupt
