/*
 * Turns the bytes of an envelope file into an Envelope by walking its lines once, from top to
 * bottom. The expected lines are built from the same layouts the writer prints, so a change to a
 * layout changes both sides. The header line settles the envelope type, and that type then decides
 * which column titles must follow and which names the result carries. The first line that does not
 * fit ends the reading with a Refusal that holds source and line number, so no partly filled
 * envelope gets out.
 */
#include "formats/envelope_file_read.h"

#include <cmath>

#include "formats/criterion_names.h"
#include "textio/layout/fields.h"
#include "textio/layout/layout_match.h"
#include "textio/reading/text_lines.h"

namespace plyrupt {
namespace {

// The title that the header line shows, or nothing when the line is not the
// header of this envelope type. A ratio field may hold a number, a
// non-finite word or the asterisks of a ratio too wide for it; the title
// shows it as it stands.
std::optional<std::string> match_header(std::string_view line, const EnvelopeTypeFormat& format) {
  // The fields come back in layout order without the text items, so next_field moves on only at
  // items that are not text. This relies on header layouts holding text and numeric fields alone:
  // a blanks item would be taken for a field.
  const std::optional<std::vector<LineField>> fields = match_layout_line(line, format.header);
  if (!fields) return std::nullopt;
  std::string title;
  std::size_t next_field = 0;
  for (const LayoutItem& item : format.header) {
    if (item.kind == ItemKind::kText) {
      title += item.text;
      continue;
    }
    const std::string_view field = (*fields)[next_field++].text;
    if (!parse_fixed_field(field, item.decimals) && !is_overflow_field(field)) return std::nullopt;
    // Trimming drops the padding of the field: " 0.500" after "SIGyy = " reads "SIGyy =
    // 0.500SIGxx" in the title.
    title += trim_blanks(field);
  }
  return std::string(trim_blanks(title));
}

// The lines of a layout that holds no numeric field.
std::vector<std::string> fixed_lines(Layout layout) {
  // Each line break of the layout starts a new string, and two in a row give an empty one. The
  // file title (text, two breaks, text) becomes three lines with an empty one in the middle.
  std::vector<std::string> lines;
  for (Layout line : layout_lines(layout)) {
    std::string text;
    for (const LayoutItem& item : line) {
      if (item.kind == ItemKind::kText) text += item.text;
      if (item.kind == ItemKind::kBlanks) text.append(static_cast<std::size_t>(item.width), ' ');
    }
    lines.push_back(std::move(text));
  }
  return lines;
}

std::string located(const std::string& source, int line_number, const std::string& what) {
  return source + ":" + std::to_string(line_number) + ": " + what;
}

// "columns 9-20": where a field of a data line stands, counted from 1.
std::string columns(const LineField& field) {
  // `at` counts from 0, so the last column is at + size: the first stress field has at = 8 and 12
  // characters, which gives "columns 9-20".
  return "columns " + std::to_string(field.at + 1) + "-" +
         std::to_string(field.at + field.text.size());
}

// "1, 7-8 and 21-25": the columns the data line's blanks take.
std::string blank_columns() {
  std::vector<std::string> spans;
  std::size_t at = 0;
  for (const LayoutItem& item : kEnvelopeDataLine) {
    const auto width = static_cast<std::size_t>(item.width);
    if (item.kind == ItemKind::kBlanks) {
      spans.push_back(width == 1 ? std::to_string(at + 1)
                                 : std::to_string(at + 1) + "-" + std::to_string(at + width));
    }
    // Every item moves the position, not only the blanks; otherwise the spans after the first
    // field would be too low.
    at += width;
  }
  std::string text;
  for (std::size_t i = 0; i < spans.size(); ++i) {
    if (i > 0) text += i + 1 == spans.size() ? " and " : ", ";
    text += spans[i];
  }
  return text;
}

// Checks one data line and fills `row`; returns the complaint, empty if none.
std::string parse_data_line(std::string_view line, EnvelopeFileRow& row) {
  const std::size_t length = layout_width(kEnvelopeDataLine);
  // The length is checked before the layout, so that a cut or overlong line is reported as such
  // and not as misplaced blanks.
  if (line.size() != length) {
    return "data line is " + std::to_string(line.size()) + " characters long, not " +
           std::to_string(length);
  }
  const std::optional<std::vector<LineField>> fields = match_layout_line(line, kEnvelopeDataLine);
  if (!fields) return "data line does not have blanks in columns " + blank_columns();
  // Fields are numbered without the blanks, layout items with them: field 0 is item 1, fields 1
  // and 2 are items 3 and 5.
  const LineField& angle_field = (*fields)[0];
  const std::optional<float> angle =
      parse_fixed_field(angle_field.text, kEnvelopeDataLine[1].decimals);
  // Only the angle has to be finite. The two magnitudes below may be any value that
  // parse_exponent_field() accepts, and the angle is not compared with the nominal one of its row.
  if (!angle || !std::isfinite(*angle)) {
    return "malformed fibre angle in " + columns(angle_field) + ": \"" +
           std::string(angle_field.text) + "\"";
  }
  std::optional<float> magnitudes[2];
  for (std::size_t i = 0; i < 2; ++i) {
    const LineField& field = (*fields)[i + 1];
    // Item 3 serves both magnitudes because items 3 and 5 are the same exponent(12, 6); if their
    // formats ever differ, the second needs its own index.
    magnitudes[i] = parse_exponent_field(field.text, kEnvelopeDataLine[3].decimals);
    if (!magnitudes[i]) {
      return "malformed failure stress in " + columns(field) + ": \"" + std::string(field.text) +
             "\"";
    }
  }
  // The second magnitude keeps the changed sign it has in the file; it is not turned back here.
  row = {*angle, *magnitudes[0], *magnitudes[1]};
  return {};
}

}  // namespace

Result<Envelope> parse_envelope(std::string_view text, const std::string& source) {
  std::vector<std::string_view> lines = split_lines(text);
  auto fail = [&](int line_number, const std::string& what) {
    return Refusal{located(source, line_number, what)};
  };
  const int count = static_cast<int>(lines.size());
  // Takes line numbers from 1, as the messages do, and does not check them. Each use must come
  // after ends_before() for the same number, or it reads past the end of `lines`.
  auto line = [&](int line_number) { return lines[static_cast<std::size_t>(line_number - 1)]; };

  // Lines are checked in order, so a truncated file is reported at its end
  // only when every line it does hold is right.
  auto ends_before = [&](int line_number) { return count < line_number; };
  auto ended = [&]() {
    return fail(count + 1, "file ends after " + std::to_string(count) +
                               " lines; an envelope file has " + std::to_string(kEnvelopeLines));
  };

  const std::vector<std::string> title_lines = fixed_lines(kEnvelopeTitle);
  for (int i = 0; i < static_cast<int>(title_lines.size()); ++i) {
    if (ends_before(i + 1)) return ended();
    if (line(i + 1) != title_lines[static_cast<std::size_t>(i)]) {
      return fail(i + 1, "not the title of an envelope file");
    }
  }

  Envelope envelope;
  envelope.source = source;
  if (ends_before(4)) return ended();
  // Stays null until a header matches. It points into the static table of types, so it remains
  // valid after the loop.
  const EnvelopeTypeFormat* format = nullptr;
  for (const EnvelopeTypeFormat& candidate : all_envelope_types()) {
    if (std::optional<std::string> title = match_header(line(4), candidate)) {
      format = &candidate;
      envelope.type = candidate.type;
      envelope.title = *title;
      envelope.stress = candidate.stress;
      break;
    }
  }
  if (format == nullptr) return fail(4, "unknown envelope header");

  if (ends_before(5)) return ended();
  if (!line(5).empty()) return fail(5, "expected an empty line before the criterion");
  if (ends_before(6)) return ended();
  for (const CriterionNames& names : all_criterion_names()) {
    if (line(6) == fixed_lines(names.envelope_line).back()) envelope.criterion = names.name;
  }
  if (envelope.criterion.empty()) return fail(6, "unknown failure criterion line");

  const std::vector<std::string> expected = fixed_lines(format->column_titles);
  for (int i = 0; i < static_cast<int>(expected.size()); ++i) {
    const std::string& want = expected[static_cast<std::size_t>(i)];
    if (ends_before(7 + i)) return ended();
    if (line(7 + i) != want) {
      return fail(7 + i, want.empty() ? "expected an empty line before the column titles"
                                      : "column titles do not match the envelope header");
    }
  }
  envelope.positive_name = format->positive_name;
  envelope.negative_name = format->negative_name;

  constexpr int kFirstDataLine = kEnvelopeHeaderLines + 1;
  envelope.rows.reserve(kEnvelopeRows);
  for (int n = kFirstDataLine; n <= kEnvelopeLines; ++n) {
    if (ends_before(n)) return ended();
    EnvelopeFileRow row{};
    std::string complaint = parse_data_line(line(n), row);
    if (!complaint.empty()) return fail(n, complaint);
    envelope.rows.push_back(row);
  }
  // Surplus lines are looked for last, so a wrong data line is reported before the excess length.
  if (count > kEnvelopeLines) {
    return fail(kEnvelopeLines + 1, "more than " + std::to_string(kEnvelopeLines) +
                                        " lines; an envelope file ends after its " +
                                        std::to_string(kEnvelopeRows) + " data lines");
  }
  return envelope;
}

}  // namespace plyrupt
