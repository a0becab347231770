#include "formats/envelope_csv.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "textio/decimal_number.h"

namespace plyrupt {
namespace {

constexpr CriterionWord kCriterionWords[] = {
    {Criterion::kMaxStress, "max-stress"},
    {Criterion::kTsaiHill, "tsai-hill"},
    {Criterion::kTsaiWu, "tsai-wu"},
};

constexpr LoadWord kLoadWords[] = {
    {EnvelopeType::kUniaxialX, "uniaxial-x"}, {EnvelopeType::kUniaxialY, "uniaxial-y"},
    {EnvelopeType::kShear, "shear"},          {EnvelopeType::kBiaxial, "biaxial"},
    {EnvelopeType::kPlane, "plane"},
};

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

std::span<const CriterionWord> all_criterion_words() { return kCriterionWords; }

std::string_view criterion_word(Criterion criterion) {
  for (const CriterionWord& entry : kCriterionWords) {
    if (entry.criterion == criterion) return entry.word;
  }
  return kCriterionWords[0].word;  // every Criterion value is in the table
}

std::optional<Criterion> criterion_from_word(std::string_view word) {
  for (const CriterionWord& entry : kCriterionWords) {
    if (entry.word == word) return entry.criterion;
  }
  return std::nullopt;
}

std::span<const LoadWord> all_load_words() { return kLoadWords; }

std::string_view load_word(EnvelopeType type) {
  for (const LoadWord& entry : kLoadWords) {
    if (entry.type == type) return entry.word;
  }
  return kLoadWords[0].word;  // every EnvelopeType value is in the table
}

std::optional<EnvelopeType> load_from_word(std::string_view word) {
  for (const LoadWord& entry : kLoadWords) {
    if (entry.word == word) return entry.type;
  }
  return std::nullopt;
}

std::string csv_number(float value) {
  // std::to_chars writes "-nan" for a NaN with its sign bit set; a NaN has
  // no sign worth showing.
  if (std::isnan(value)) return "nan";
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

std::optional<float> parse_csv_number(std::string_view text) {
  const char* const end = text.data() + text.size();
  float value = 0.0F;
  const auto result = decimal_from_chars(text.data(), end, value);
  if (text.empty() || result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

std::string csv_field(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted(1, kQuote);
  for (const char c : text) {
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
      const std::size_t end = std::min(line.find(',', at), line.size());
      field = line.substr(at, end - at);
      if (field.find(kQuote) != std::string::npos) return std::nullopt;
      at = end;
    }
    fields.push_back(std::move(field));
    if (at >= line.size()) return fields;
    ++at;  // the comma
  }
}

}  // namespace plyrupt
