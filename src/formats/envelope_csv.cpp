/*
 * Builds the CSV header line and converts between field text and its quoted form, one record at a
 * time. csv_field and split_csv_record are inverses for a field: what the first quotes, the second
 * restores.
 */
#include "formats/envelope_csv.h"

#include <algorithm>

#include "textio/layout/decimal_number.h"

namespace plyrupt {
namespace {

constexpr char kQuote = '"';

}  // namespace

std::string envelope_csv_header() {
  std::string header;
  for (const std::string_view column : kEnvelopeCsvColumns) {
    if (!header.empty()) header += ',';
    header += column;
  }
  return header;
}

std::string csv_field(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted(1, kQuote);
  for (const char c : text) {
    // A quote is written twice: a"b becomes "a""b".
    if (c == kQuote) quoted += kQuote;
    quoted += c;
  }
  quoted += kQuote;
  return quoted;
}

std::optional<std::vector<std::string>> split_csv_record(std::string_view line) {
  std::vector<std::string> fields;
  std::size_t at = 0;
  for (;;) {
    std::string field;
    if (at < line.size() && line[at] == kQuote) {
      // A quoted field runs to the quote that is not doubled, and a comma or
      // the line end must follow it.
      ++at;
      for (;;) {
        if (at >= line.size()) return std::nullopt;  // left open
        if (line[at] == kQuote) {
          if (at + 1 < line.size() && line[at + 1] == kQuote) {
            field += kQuote;
            at += 2;
            continue;
          }
          ++at;
          break;
        }
        field += line[at++];
      }
      if (at < line.size() && line[at] != ',') return std::nullopt;
    } else {
      // With no further comma, find gives npos, and min turns that into the end of the line.
      const std::size_t end = std::min(line.find(',', at), line.size());
      field = line.substr(at, end - at);
      // A quote may only open a field, so a"b unquoted is refused.
      if (field.find(kQuote) != std::string::npos) return std::nullopt;
      at = end;
    }
    fields.push_back(std::move(field));
    // A trailing comma does not end the loop here, so "a," yields "a" and an empty field; an empty
    // line yields one empty field.
    if (at >= line.size()) return fields;
    ++at;  // the comma
  }
}

}  // namespace plyrupt
