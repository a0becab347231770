/*
 * Reads the laminate CSV outputs back into tables and refuses text that departs from their form,
 * naming the source and the line. Both parsers take the same path: the header line is compared
 * first, each later line is split and its field count checked, and only then are the fields read
 * by position. The first refusal ends the parse, so a table is returned only when every line has
 * passed.
 */
#include "formats/laminate_csv.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <span>

#include "formats/criterion_names.h"
#include "formats/envelope_csv.h"
#include "textio/layout/decimal_number.h"
#include "textio/reading/text_lines.h"

namespace plyrupt {
namespace {

// Indexed by a record's place within its ply, so the order here is the order the reader demands.
constexpr std::string_view kFaceWords[] = {"bottom", "middle", "top"};
constexpr std::string_view kComponentWords[] = {"nx",  "ny", "nxy", "mx", "my",
                                                "mxy", "sx", "sy",  "sxy"};

std::string header_of(std::span<const std::string_view> columns) {
  std::string line;
  for (const std::string_view column : columns) {
    if (!line.empty()) line += ",";
    line += column;
  }
  return line;
}

// A number of the file: a decimal, inf, -inf or nan.
std::optional<double> number_of(const std::string& text) {
  double value = 0.0;
  const char* last = text.data() + text.size();
  const std::from_chars_result read = decimal_from_chars(text.data(), last, value);
  // Reading can stop early without an error, so it must also have reached the end of the text:
  // "1.5x" leaves the x unread and gives no number.
  if (text.empty() || read.ec != std::errc() || read.ptr != last) return std::nullopt;
  return value;
}

// Splits one record and holds it to the column count, so that the parsers can index the fields up
// to N - 1 without a check of their own.
template <std::size_t N>
Result<std::vector<std::string>> fields_of(std::string_view line,
                                           const std::array<std::string_view, N>& columns) {
  std::optional<std::vector<std::string>> fields = split_csv_record(line);
  if (!fields) return Refusal{"a quote out of place"};
  if (fields->size() != columns.size()) {
    return Refusal{std::to_string(fields->size()) + " fields, not " +
                   std::to_string(columns.size())};
  }
  return std::move(*fields);
}

bool is_component(const std::string& word) {
  for (const std::string_view known : kComponentWords) {
    if (known == word) return true;
  }
  return false;
}

}  // namespace

std::string laminate_envelope_csv_header() { return header_of(kLaminateEnvelopeCsvColumns); }
std::string through_thickness_csv_header() { return header_of(kThroughThicknessCsvColumns); }

bool starts_as_laminate_envelope_csv(std::string_view text) {
  // The whole line must match: a column more, fewer or in another place means the text is not
  // recognised.
  return first_line(text) == laminate_envelope_csv_header();
}
bool starts_as_through_thickness_csv(std::string_view text) {
  return first_line(text) == through_thickness_csv_header();
}

Result<LaminateEnvelopeTable> parse_laminate_envelope_csv(std::string_view text,
                                                          const std::string& source) {
  const std::vector<std::string_view> lines = lines_to_last_text(text);
  auto fail = [&](std::size_t line, const std::string& what) {
    return Refusal{source + ":" + std::to_string(line) + ": " + what};
  };
  if (lines.empty() || lines.front() != laminate_envelope_csv_header()) {
    return fail(1, "not the header line of a laminate envelope CSV");
  }
  if (lines.size() == 1) return fail(2, "no envelope rows after the header line");
  LaminateEnvelopeTable table;
  table.source = source;
  for (std::size_t n = 1; n < lines.size(); ++n) {
    const Result<std::vector<std::string>> read = fields_of(lines[n], kLaminateEnvelopeCsvColumns);
    if (!read) return fail(n + 1, read.error());
    const std::vector<std::string>& f = *read;
    const std::optional<Criterion> criterion = criterion_from_word(f[0]);
    if (!criterion) return fail(n + 1, "unknown criterion \"" + f[0] + "\"");
    if (f[1] != "first-ply" && f[1] != "last-ply") {
      return fail(n + 1, "unknown kind \"" + f[1] + "\" (first-ply, last-ply)");
    }
    if (!is_component(f[2]) || !is_component(f[3])) {
      return fail(n + 1, "unknown load component \"" + (is_component(f[2]) ? f[3] : f[2]) + "\"");
    }
    // The first record sets the plane for the whole table, because one pair of axis names serves
    // every curve.
    if (n == 1) {
      table.x_name = f[2];
      table.y_name = f[3];
    } else if (f[2] != table.x_name || f[3] != table.y_name) {
      return fail(n + 1, "the plane " + f[2] + "-" + f[3] + " differs from the first row's " +
                             table.x_name + "-" + table.y_name);
    }
    const std::optional<double> x = number_of(f[5]);
    const std::optional<double> y = number_of(f[6]);
    // Direction and ratio are checked but not kept. Values that are not finite pass here, since
    // they mark directions without failure.
    if (!number_of(f[4]) || !x || !y || !number_of(f[7])) {
      return fail(n + 1, "a malformed number in direction, x, y or ratio");
    }
    const bool last_ply = f[1] == "last-ply";
    // A change of criterion or kind from the row before opens the next curve. The empty test comes
    // first because back() needs an element.
    if (table.curves.empty() || table.curves.back().criterion != *criterion ||
        table.curves.back().last_ply != last_ply) {
      table.curves.push_back({*criterion, last_ply, {}});
    }
    table.curves.back().points.push_back({*x, *y});
  }
  return table;
}

Result<ThroughThicknessTable> parse_through_thickness_csv(std::string_view text,
                                                          const std::string& source) {
  const std::vector<std::string_view> lines = lines_to_last_text(text);
  auto fail = [&](std::size_t line, const std::string& what) {
    return Refusal{source + ":" + std::to_string(line) + ": " + what};
  };
  if (lines.empty() || lines.front() != through_thickness_csv_header()) {
    return fail(1, "not the header line of a through-thickness CSV");
  }
  if (lines.size() == 1) return fail(2, "no ply faces after the header line");
  ThroughThicknessTable table;
  table.source = source;
  for (std::size_t n = 1; n < lines.size(); ++n) {
    const Result<std::vector<std::string>> read = fields_of(lines[n], kThroughThicknessCsvColumns);
    if (!read) return fail(n + 1, read.error());
    const std::vector<std::string>& f = *read;
    const std::size_t index = n - 1;
    // Three records make a ply. The fifth record has index 4, so it must be the middle of ply 2: 4
    // / 3 + 1 = 2 and 4 % 3 = 1.
    const std::size_t ply = index / 3 + 1;
    if (f[0] != std::to_string(ply) || f[2] != kFaceWords[index % 3]) {
      return fail(n + 1, "expected the " + std::string(kFaceWords[index % 3]) + " of ply " +
                             std::to_string(ply));
    }
    std::array<double, 8> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
      // Columns 0 and 2 (ply and face) were checked above and are skipped: value 0 comes from
      // column 1, value 1 from column 3 and value 7 from column 9.
      const std::size_t column = i == 0 ? 1 : i + 2;
      const std::optional<double> value = number_of(f[column]);
      if (!value || !std::isfinite(*value)) {
        return fail(n + 1, "malformed " + std::string(kThroughThicknessCsvColumns[column]) + " \"" +
                               f[column] + "\"");
      }
      values[i] = *value;
    }
    // Equal heights pass, since the top of one ply and the bottom of the next lie at the same z.
    if (!table.rows.empty() && values[1] < table.rows.back().z) {
      return fail(n + 1, "z falls; the faces go from the bottom up");
    }
    table.rows.push_back({ply,
                          values[0],
                          values[1],
                          {values[2], values[3], values[4]},
                          {values[5], values[6], values[7]}});
  }
  if (table.rows.size() % 3 != 0) {
    return fail(lines.size() + 1,
                "ply " + std::to_string(table.rows.size() / 3 + 1) + " lacks its middle or top");
  }
  return table;
}

}  // namespace plyrupt
