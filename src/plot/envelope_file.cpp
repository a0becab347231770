/*
 * Turns the fixed-layout text of an envelope file into an Envelope, or into an error message
 * naming the file. read_envelope loads a bounded amount of the file and hands it to
 * parse_envelope, which splits it into lines and checks them in order, stopping at the first
 * mismatch. The header line selects the envelope type, and that type decides which column titles
 * must follow. The lines are views into the caller's text, while the texts kept in the result are
 * copied.
 */
#include "plot/envelope_file.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "plot/field_text.h"

namespace plyrupt {
namespace {

// Compared whole, leading blanks included. parse_envelope loops over these with a literal 3, so a
// change in their number must be made there too.
constexpr std::string_view kTitleLines[] = {
    "            ***  PROGRAM PLYRUPT  ***",
    "",
    " LOS DATOS QUE APARECEN MAS ABAJO PUEDEN UTILIZARSE PARA GENERAR UN FALLO",
};

// A header line is fixed text with F6.3 ratio fields between the pieces.
constexpr int kRatioWidth = 6;
constexpr int kRatioDecimals = 3;

// One header line and what it implies. A single piece must be the whole line; the three pieces of
// type 5 enclose two ratio fields.
struct HeaderForm {
  int envelope_type;
  std::vector<std::string_view> pieces;  // a ratio field stands between each two
  std::string_view stress;
};

// Built once, on the first call, because the vectors inside cannot be constexpr here. The views
// refer to string literals and so never dangle.
const std::array<HeaderForm, 5>& header_forms() {
  static const std::array<HeaderForm, 5> forms = {{
      {1, {" ENVOLVENTE PARA LA TENSION UNIAXIAL SIGxx (SIGyy = TAUxy = 0)"}, "SIGxx"},
      {2, {" ENVOLVENTE PARA LA TENSION UNIAXIAL SIGyy (SIGxx = TAUxy = 0)"}, "SIGyy"},
      {3, {" ENVOLVENTE PARA LA TENSION DE CORTANTE TAUxy (SIGxx = SIGyy = 0)"}, "TAUxy"},
      {4, {" ENVOLVENTE PARA LA TENSION SIGyy = ", "SIGxx (TAUxy = 0)"}, "SIGxx"},
      {5, {" ENVOLVENTE PARA SIGyy = ", "SIGxx, TAUxy = ", "SIGxx"}, "SIGxx"},
  }};
  return forms;
}

struct CriterionForm {
  std::string_view line;
  std::string_view name;
};

constexpr CriterionForm kCriterionForms[] = {
    {" EL CRITERIO DE FALLO DE TENSION MAXIMA HA SIDO UTILIZADO", "TENSION MAXIMA"},
    {" EL CRITERIO DE FALLO DE TSAI-HILL HA SIDO UTILIZADO", "TSAI-HILL"},
    {" EL CRITERIO DE FALLO DE TSAI-WU HA SIDO UTILIZADO", "TSAI-WU"},
};

struct ColumnTitles {
  std::string_view first;
  std::string_view second;
  std::string_view positive_name;
  std::string_view negative_name;
};

// Types 1, 4 and 5 all tabulate SIGxx and share the default titles, so these lines cannot tell
// them apart; only the header line does.
ColumnTitles column_titles(int envelope_type) {
  switch (envelope_type) {
    case 2:
      return {"  FIBRA     TRACCION        COMPRESION", "  ANGULO     SIGyy            SIGyy",
              "TRACCION", "COMPRESION"};
    case 3:
      return {"  FIBRA     POSITIVO         NEGATIVO", "  ANGULO     TAUxy            TAUxy",
              "POSITIVO", "NEGATIVO"};
    default:
      return {"  FIBRA     TRACCION        COMPRESION", "  ANGULO     SIGxx            SIGxx",
              "TRACCION", "COMPRESION"};
  }
}

// Strips spaces only, so a tab stays. Text that is all blanks gives an empty view; otherwise the
// result points into the argument.
std::string_view trim_blanks(std::string_view text) {
  std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  std::size_t end = text.find_last_not_of(' ');
  return text.substr(start, end - start + 1);
}

// The title that the header line shows, or nothing when the line is not of
// this form. A ratio field may hold a number, a non-finite word or the
// asterisks of a ratio too wide for it; the title shows it as it stands.
std::optional<std::string> match_header(std::string_view line, const HeaderForm& form) {
  // With the field " 0.500", the type 4 form gives "ENVOLVENTE PARA LA TENSION SIGyy = 0.500SIGxx
  // (TAUxy = 0)": the field loses its padding and the pieces are joined unchanged.
  std::string title;
  std::size_t at = 0;
  for (std::size_t i = 0; i < form.pieces.size(); ++i) {
    std::string_view piece = form.pieces[i];
    // substr shortens its result at the end of the line, so a line that is too short compares
    // unequal. `at` never passes line.size(), which would make substr throw.
    if (line.substr(at, piece.size()) != piece) return std::nullopt;
    title += piece;
    at += piece.size();
    if (i + 1 == form.pieces.size()) break;
    if (line.size() < at + kRatioWidth) return std::nullopt;
    std::string_view field = line.substr(at, kRatioWidth);
    if (!parse_fixed_field(field, kRatioDecimals) && !is_overflow_field(field)) {
      return std::nullopt;
    }
    title += trim_blanks(field);
    at += kRatioWidth;
  }
  // Text left over after the last piece, even a trailing blank, rules the form out.
  if (at != line.size()) return std::nullopt;
  // The trimmed view points into the local title, so it is copied before returning.
  return std::string(trim_blanks(title));
}

// Data line: 1X, F5.1, 2X, E12.6, 5X, E12.6.
constexpr std::size_t kDataLineLength = 37;
// Offsets count from 0. The angle ends at 6, two blanks lead to 8, the first magnitude ends at 20,
// five blanks lead to 25, and the second ends at 37, the full length.
constexpr std::size_t kAngleAt = 1, kAngleWidth = 5;
constexpr std::size_t kPositiveAt = 8, kNegativeAt = 25, kMagnitudeWidth = 12;

std::string located(const std::string& source, int line_number, const std::string& what) {
  return source + ":" + std::to_string(line_number) + ": " + what;
}

// Converts a 0-based offset to the 1-based inclusive range used in messages: offset 8 and width 12
// give "columns 9-20".
std::string columns(std::size_t at, std::size_t width) {
  return "columns " + std::to_string(at + 1) + "-" + std::to_string(at + width);
}

// Checks one data line and fills `row`; returns the complaint, empty if none.
std::string parse_data_line(std::string_view line, EnvelopeRow& row) {
  // Must come first: the fixed offsets used below are valid only for a line of exactly this
  // length.
  if (line.size() != kDataLineLength) {
    return "data line is " + std::to_string(line.size()) + " characters long, not " +
           std::to_string(kDataLineLength);
  }
  if (line[0] != ' ' || line.substr(6, 2) != "  " || line.substr(20, 5) != "     ") {
    return "data line does not have blanks in columns 1, 7-8 and 21-25";
  }
  std::string_view angle_text = line.substr(kAngleAt, kAngleWidth);
  std::optional<float> angle = parse_fixed_field(angle_text, 1);
  // Only the angle has to be finite; an infinite or NaN magnitude that the field parser accepts is
  // kept.
  if (!angle || !std::isfinite(*angle)) {
    return "malformed fibre angle in " + columns(kAngleAt, kAngleWidth) + ": \"" +
           std::string(angle_text) + "\"";
  }
  std::optional<float> magnitudes[2];
  const std::size_t starts[2] = {kPositiveAt, kNegativeAt};
  for (int i = 0; i < 2; ++i) {
    std::string_view text = line.substr(starts[i], kMagnitudeWidth);
    magnitudes[i] = parse_exponent_field(text, 6);
    if (!magnitudes[i]) {
      return "malformed failure stress in " + columns(starts[i], kMagnitudeWidth) + ": \"" +
             std::string(text) + "\"";
    }
  }
  // Assigned only after every field has passed, so a complaint leaves `row` untouched.
  row = {*angle, *magnitudes[0], *magnitudes[1]};
  return {};
}

// Splits at each LF and drops one CR before it. A final LF adds no empty line: "a\r\n" gives one
// line, "a\n\n" gives two. The views are valid only while the text lives.
std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    at = end + 1;
  }
  return lines;
}

}  // namespace

EnvelopeRead parse_envelope(std::string_view text, const std::string& source) {
  std::vector<std::string_view> lines = split_lines(text);
  auto fail = [&](int line_number, const std::string& what) {
    return EnvelopeRead{std::nullopt, located(source, line_number, what)};
  };
  const int count = static_cast<int>(lines.size());
  // Takes 1-based numbers and does no range check, so each use must follow an ends_before test for
  // the same line.
  auto line = [&](int line_number) { return lines[static_cast<std::size_t>(line_number - 1)]; };

  // Lines are checked in order, so a truncated file is reported at its end
  // only when every line it does hold is right.
  auto ends_before = [&](int line_number) { return count < line_number; };
  auto ended = [&]() {
    return fail(count + 1, "file ends after " + std::to_string(count) +
                               " lines; an envelope file has " + std::to_string(kEnvelopeLines));
  };

  for (int i = 0; i < 3; ++i) {
    if (ends_before(i + 1)) return ended();
    if (line(i + 1) != kTitleLines[i]) return fail(i + 1, "not the title of an envelope file");
  }

  Envelope envelope;
  envelope.source = source;
  if (ends_before(4)) return ended();
  for (const HeaderForm& form : header_forms()) {
    if (std::optional<std::string> title = match_header(line(4), form)) {
      envelope.envelope_type = form.envelope_type;
      envelope.title = *title;
      envelope.stress = form.stress;
      break;
    }
  }
  if (envelope.envelope_type == 0) return fail(4, "unknown envelope header");

  if (ends_before(5)) return ended();
  if (!line(5).empty()) return fail(5, "expected an empty line before the criterion");
  if (ends_before(6)) return ended();
  // The criterion lines are all different, so at most one matches; an empty criterion afterwards
  // means none did.
  for (const CriterionForm& form : kCriterionForms) {
    if (line(6) == form.line) envelope.criterion = form.name;
  }
  if (envelope.criterion.empty()) return fail(6, "unknown failure criterion line");

  ColumnTitles titles = column_titles(envelope.envelope_type);
  const std::string_view expected[] = {"", "", titles.first, titles.second};
  for (int i = 0; i < 4; ++i) {
    if (ends_before(7 + i)) return ended();
    if (line(7 + i) != expected[i]) {
      return fail(7 + i, expected[i].empty() ? "expected an empty line before the column titles"
                                             : "column titles do not match the envelope header");
    }
  }
  envelope.positive_name = titles.positive_name;
  envelope.negative_name = titles.negative_name;

  // Ten lines have been checked by now, so this must come to 11; kEnvelopeLines therefore has to
  // be kEnvelopeRows plus ten.
  constexpr int kFirstDataLine = kEnvelopeLines - kEnvelopeRows + 1;
  envelope.rows.reserve(kEnvelopeRows);
  for (int n = kFirstDataLine; n <= kEnvelopeLines; ++n) {
    if (ends_before(n)) return ended();
    EnvelopeRow row{};
    std::string complaint = parse_data_line(line(n), row);
    if (!complaint.empty()) return fail(n, complaint);
    envelope.rows.push_back(row);
  }
  // Tested last, so a wrong line within the layout is reported before surplus ones. Even one extra
  // empty line is refused.
  if (count > kEnvelopeLines) {
    return fail(kEnvelopeLines + 1, "more than " + std::to_string(kEnvelopeLines) +
                                        " lines; an envelope file ends after its " +
                                        std::to_string(kEnvelopeRows) + " data lines");
  }
  return {std::move(envelope), {}};
}

EnvelopeRead read_envelope(const std::string& path) {
  // Cleared so that a value left by an earlier call is not reported as the reason for this
  // failure.
  errno = 0;
  // Binary mode delivers CR LF unchanged on every platform; split_lines removes the CR.
  std::ifstream in(path, std::ios::binary);
  if (!in) return {std::nullopt, path + ": " + std::strerror(errno)};
  // A real envelope file is about 15 kB. Reading stops at 1 MiB: any longer
  // file already fails within that prefix (too many lines or an overlong
  // one), and a device or endless file must not fill the memory.
  constexpr std::streamsize kReadLimit = 1 << 20;
  std::string text(static_cast<std::size_t>(kReadLimit), '\0');
  in.read(text.data(), kReadLimit);
  // A file shorter than the limit sets eofbit and failbit, which is the normal case here, so only
  // badbit counts as an error.
  if (in.bad()) {
    // A folder opens like a file and fails on the first read.
    return {std::nullopt, path + ": " + (errno != 0 ? std::strerror(errno) : "read error")};
  }
  // Cuts off the unused zero bytes, which would otherwise be parsed as a further line.
  text.resize(static_cast<std::size_t>(in.gcount()));
  return parse_envelope(text, path);
}

}  // namespace plyrupt
