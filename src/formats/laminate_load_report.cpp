/*
 * Turns a laminate's response to one load into CSV, text and JSON reports, and works out the
 * failures those reports show. criterion_failures comes first: it gathers, per criterion, the
 * ratios of the ply faces, the first-ply failure and, on request, the last-ply failure. The report
 * writers then take its result together with the same request and response, and match them by
 * index, ply by ply and face by face. The CSV and text forms go through one flat list of face
 * rows, while JSON nests the faces within their plies. The plain through-thickness outputs need no
 * failures at all.
 */
#include "formats/laminate_load_report.h"

#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "formats/double_text.h"
#include "formats/json_text.h"
#include "formats/laminate_cells.h"
#include "formats/laminate_csv.h"

namespace plyrupt {
namespace {

// The order is fixed by the column names nx to mxy in the CSV and text headings of first-ply
// failure, which are written separately from these values.
std::array<double, 6> resultants_of(const LaminateLoad& l) {
  return {l.nx, l.ny, l.nxy, l.mx, l.my, l.mxy};
}

constexpr std::string_view kLastPlyRuleWord = "ply-discount";
// The rule of last-ply failure as the text table states it.
constexpr std::string_view kLastPlyRule =
    "The mechanical load grows in proportion. At each event the ply face with\n"
    "the least ratio fails, one ply per event. A matrix or shear failure sets\n"
    "the ply's E2 and G12 to d times their values and leaves it checked for\n"
    "fibre failure alone; a fibre failure sets its E1, E2, G12 and nu12 to d\n"
    "times theirs. The level of an event is the largest ratio so far.\n";

// Returns a fragment that starts with a comma, to be appended after an earlier member of the
// report's object. The margin member is present only when a factor of safety was given, so a
// consumer must not count on it.
std::string first_ply_json(const LaminateDescription& request,
                           const std::vector<CriterionFailure>& failures) {
  std::string text = ",\"first_ply_failure\":[";
  for (std::size_t i = 0; i < failures.size(); ++i) {
    const FirstPlyFailure& f = failures[i].first;
    if (i > 0) text += ",";
    text += "{\"criterion\":" + json_word(word_of(failures[i].criterion)) +
            ",\"ratio\":" + json_number(f.ratio) + ",\"ply\":" + json_ply(f.ply) +
            ",\"face\":" + json_word(face_text(f.face)) +
            ",\"mode\":" + json_word(mode_text(f.mode)) +
            ",\"load\":" + json_numbers(resultants_of(f.load));
    if (request.factor_of_safety) {
      text += ",\"margin_of_safety\":" +
              json_number(margin_of_safety(f.ratio, *request.factor_of_safety));
    }
    text += "}";
  }
  return text + "]";
}

// Both request.last_ply and failure.last must be set, as they are dereferenced without a test.
// criterion_failures fills `last` for each criterion exactly when the request has last_ply, so the
// two must come from the same request. `named` adds the criterion, which is needed only where
// several objects stand in a list.
std::string last_ply_json_object(const LaminateDescription& request,
                                 const CriterionFailure& failure, bool named) {
  const LastPlyFailure& last = *failure.last;
  std::string text = "{";
  if (named) text += "\"criterion\":" + json_word(word_of(failure.criterion)) + ",";
  text += "\"rule\":" + json_word(kLastPlyRuleWord) +
          ",\"discount\":" + json_number(request.last_ply->discount) +
          ",\"stop\":" + json_word(stop_rule_word(request.last_ply->stop)) + ",\"events\":[";
  // Without events the list is written as [], and the ultimate level still follows.
  for (std::size_t i = 0; i < last.events.size(); ++i) {
    const PlyFailureEvent& e = last.events[i];
    if (i > 0) text += ",";
    text += "{\"level\":" + json_number(e.level) + ",\"ply\":" + std::to_string(e.ply) +
            ",\"face\":" + json_word(face_word(e.face)) +
            ",\"mode\":" + json_word(failure_mode_word(e.mode)) + "}";
  }
  return text + "],\"ultimate\":" + json_number(last.ultimate) + "}";
}

// One criterion's last-ply failure is an object; several are a list.
std::string last_ply_json(const LaminateDescription& request,
                          const std::vector<CriterionFailure>& failures) {
  // An empty fragment leaves the member out of the report altogether, rather than writing it as
  // null.
  if (!request.last_ply) return "";
  if (failures.size() == 1) {
    return ",\"last_ply_failure\":" + last_ply_json_object(request, failures[0], false);
  }
  std::string text = ",\"last_ply_failure\":[";
  for (std::size_t i = 0; i < failures.size(); ++i) {
    if (i > 0) text += ",";
    text += last_ply_json_object(request, failures[i], true);
  }
  return text + "]";
}

// The ratio and mode objects of one face, keyed by criterion word.
std::string face_ratio_json(const std::vector<CriterionFailure>& failures, std::size_t ply,
                            std::size_t face) {
  // Both objects are built in one pass so that their keys agree in number and order. `ply` and
  // `face` are indices from 0 into the ratios, not the ply numbers from 1 that the reports print.
  std::string ratios = ",\"ratio\":{";
  std::string modes = ",\"mode\":{";
  for (std::size_t i = 0; i < failures.size(); ++i) {
    const FaceRatio& r = failures[i].ratios[ply].faces[face];
    const std::string key = "\"" + std::string(word_of(failures[i].criterion)) + "\":";
    if (i > 0) {
      ratios += ",";
      modes += ",";
    }
    ratios += key + json_number(r.ratio);
    modes += key + json_word(mode_text(r.mode));
  }
  return ratios + "}" + modes + "}";
}

// The block has its own header and column count, so the leading line end matters: it makes the
// empty line that parts this block from the rows before it.
std::string first_ply_csv(const LaminateDescription& request,
                          const std::vector<CriterionFailure>& failures) {
  std::string text = "\ncriterion,ratio,ply,face,mode,nx,ny,nxy,mx,my,mxy";
  text += request.factor_of_safety ? ",margin\n" : "\n";
  for (const CriterionFailure& failure : failures) {
    const FirstPlyFailure& f = failure.first;
    text += std::string(word_of(failure.criterion)) + "," + shortest_double_text(f.ratio) + "," +
            ply_text(f.ply) + "," + face_text(f.face) + "," + mode_text(f.mode);
    for (const double value : resultants_of(f.load)) text += "," + shortest_double_text(value);
    // The same condition chose the header's ending above. The two must stay together, or rows and
    // header differ by a column.
    if (request.factor_of_safety) {
      text += "," + shortest_double_text(margin_of_safety(f.ratio, *request.factor_of_safety));
    }
    text += "\n";
  }
  return text;
}

std::string last_ply_csv(const LaminateDescription& request,
                         const std::vector<CriterionFailure>& failures) {
  if (!request.last_ply) return "";
  std::string text = "\ncriterion,stop,discount,event,level,ply,face,mode\n";
  // The stop rule and discount are the same for every criterion, so their cells are joined once
  // and repeated on each row.
  const std::string rule = std::string(stop_rule_word(request.last_ply->stop)) + "," +
                           shortest_double_text(request.last_ply->discount) + ",";
  for (const CriterionFailure& failure : failures) {
    const std::string opening = std::string(word_of(failure.criterion)) + "," + rule;
    const LastPlyFailure& last = *failure.last;
    for (std::size_t i = 0; i < last.events.size(); ++i) {
      const PlyFailureEvent& e = last.events[i];
      text += opening + std::to_string(i + 1) + "," + shortest_double_text(e.level) + "," +
              std::to_string(e.ply) + "," + std::string(face_word(e.face)) + "," +
              std::string(failure_mode_word(e.mode)) + "\n";
    }
    // The closing row has the word ultimate in the event column and its level in the next; the
    // three commas leave ply, face and mode empty, which keeps the row at the header's eight
    // fields.
    text += opening + "ultimate," + shortest_double_text(last.ultimate) + ",,,\n";
  }
  return text;
}

// Writes up to three tables one after the other: the ratios of each face under each criterion, the
// first-ply failures and, when asked for, the last-ply events. Ratios are looked up with the
// response's own ply and face indices, so `failures` must come from the same laminate as
// `response`.
std::string failure_text(const LaminateDescription& request, const LaminateResponse& response,
                         const std::vector<CriterionFailure>& failures) {
  std::string text =
      "\nStrength ratios of the ply faces: the factor on N and M at failure (inf: never)\n" +
      padded("ply", kLabelColumn) + text_word("face") + text_word("criterion") +
      text_word("ratio") + "  mode\n";
  for (std::size_t k = 0; k < response.plies.size(); ++k) {
    for (std::size_t f = 0; f < response.plies[k].faces.size(); ++f) {
      for (const CriterionFailure& failure : failures) {
        const FaceRatio& r = failure.ratios[k].faces[f];
        text += padded(std::to_string(k + 1), kLabelColumn) +
                text_word(face_word(response.plies[k].faces[f].face)) +
                text_word(word_of(failure.criterion)) + text_cell(r.ratio) + "  " +
                mode_text(r.mode) + "\n";
      }
    }
  }
  text +=
      "\nFirst-ply failure: the least ratio of the bottom and top faces, and the load at "
      "failure\n" +
      text_word("criterion") + text_word("ratio");
  // The margin is an optional column in the middle of the row; heading and rows test the same
  // condition, so the columns after it stay aligned.
  if (request.factor_of_safety) text += text_word("margin");
  text += padded("ply", kLabelColumn) + text_word("face");
  for (const std::string_view name : {"nx", "ny", "nxy", "mx", "my", "mxy"}) {
    text += text_word(name);
  }
  text += "  mode\n";
  for (const CriterionFailure& failure : failures) {
    const FirstPlyFailure& f = failure.first;
    text += text_word(word_of(failure.criterion)) + text_cell(f.ratio);
    if (request.factor_of_safety) {
      text += text_cell(margin_of_safety(f.ratio, *request.factor_of_safety));
    }
    text += padded(ply_text(f.ply), kLabelColumn) + text_word(face_text(f.face));
    for (const double value : resultants_of(f.load)) text += text_cell(value);
    text += "  " + mode_text(f.mode) + "\n";
  }
  // From here on request.last_ply is set, which the heading and the loop below rely on.
  if (!request.last_ply) return text;
  text +=
      "\nLast-ply failure by ply discount, d = " + table_double_text(request.last_ply->discount) +
      ", stop: " + std::string(stop_rule_word(request.last_ply->stop)) + "\n" +
      std::string(kLastPlyRule) + text_word("criterion") + text_word("event") + text_word("level") +
      padded("ply", kLabelColumn) + text_word("face") + "  mode\n";
  for (const CriterionFailure& failure : failures) {
    const LastPlyFailure& last = *failure.last;
    for (std::size_t i = 0; i < last.events.size(); ++i) {
      const PlyFailureEvent& e = last.events[i];
      text += text_word(word_of(failure.criterion)) + text_word(std::to_string(i + 1)) +
              text_cell(e.level) + padded(std::to_string(e.ply), kLabelColumn) +
              text_word(face_word(e.face)) + "  " + std::string(failure_mode_word(e.mode)) + "\n";
    }
    // The ultimate row stops after its level, because it belongs to no single ply, face or mode.
    text += text_word(word_of(failure.criterion)) + text_word("ultimate") +
            text_cell(last.ultimate) + "\n";
  }
  return text;
}

// --load: one row per ply face, the unit that first-ply failure will extend.

struct FaceRow {
  std::size_t ply;  // from 1
  double angle;
  // Points into the response the rows were made from, so that response must outlive them.
  const FaceResponse* face;
};

// Flattens the plies into one row per face, three to a ply, in the response's order. Angles come
// from the request by the same index, so its laminate must have at least as many plies as the
// response.
std::vector<FaceRow> face_rows(const LaminateDescription& request,
                               const LaminateResponse& response) {
  std::vector<FaceRow> rows;
  for (std::size_t k = 0; k < response.plies.size(); ++k) {
    // Taken by reference, because the row stores the address; a copy made for the loop would be
    // gone after each pass.
    for (const FaceResponse& face : response.plies[k].faces) {
      rows.push_back({k + 1, request.laminate.plies()[k].angle_degrees, &face});
    }
  }
  return rows;
}

// z, then the stresses (and before each, with `strains`, the strains) in the
// laminate's axes and then the ply's.
std::vector<double> row_values(const FaceRow& row, bool strains) {
  // Gives 7 values without strains (z and two sets of three stresses) and 13 with them. There are
  // no names attached, so the order of the calls below is the column order.
  const FaceResponse& face = *row.face;
  std::vector<double> values{face.z};
  const auto add = [&values](const Vector3& v) { values.insert(values.end(), v.begin(), v.end()); };
  if (strains) add(face.strain_xy);
  add(face.stress_xy);
  if (strains) add(face.strain_12);
  add(face.stress_12);
  return values;
}

// Names the 13 values of row_values with strains, in the same order. The CSV and text headings
// both use it, so a change in one place must be made in the other.
constexpr std::string_view kStrainColumns[] = {"z",  "ex", "ey",  "gxy", "sx", "sy", "sxy",
                                               "e1", "e2", "g12", "s1",  "s2", "s12"};

// The three fixed names stand for the cells csv_face_cells writes before the values.
std::string csv_header(std::span<const std::string_view> columns) {
  std::string text = "ply,angle,face";
  for (const std::string_view column : columns) text += "," + std::string(column);
  return text;
}

// Without strains this makes 3 + 7 = 10 cells, the column count of the through-thickness CSV; with
// them, 3 + 13 = 16.
std::string csv_face_cells(const FaceRow& row, bool strains) {
  std::string text = std::to_string(row.ply) + "," + shortest_double_text(row.angle) + "," +
                     std::string(face_word(row.face->face));
  for (const double value : row_values(row, strains)) text += "," + shortest_double_text(value);
  return text;
}

std::string load_heading(const LaminateLoad& load) {
  const double resultants[] = {load.nx, load.ny, load.nxy, load.mx, load.my, load.mxy};
  std::string text = "Load:      N, M =";
  for (const double value : resultants) text += " " + table_double_text(value);
  return text + ", dT = " + table_double_text(load.delta_t) +
         ", dC = " + table_double_text(load.delta_c) + "\n";
}

}  // namespace

// Keeps the order of request.criteria, which the reports then follow. All or nothing: if the
// last-ply failure of one criterion is refused, that refusal is returned and the results of the
// earlier criteria are dropped.
Result<std::vector<CriterionFailure>> criterion_failures(const LaminateDescription& request,
                                                         const LaminateAnalysis& analysis,
                                                         const LaminateLoad& load) {
  std::vector<CriterionFailure> failures;
  for (const Criterion criterion : request.criteria) {
    // `last` starts empty and stays so unless a last-ply rule was given.
    CriterionFailure failure{criterion, ply_ratios(criterion, analysis, load),
                             first_ply_failure(criterion, analysis, load), std::nullopt};
    if (request.last_ply) {
      Result<LastPlyFailure> last = last_ply_failure(criterion, analysis, load, *request.last_ply);
      if (!last) return last.refusal();
      failure.last = std::move(*last);
    }
    failures.push_back(std::move(failure));
  }
  return failures;
}

// Uses the header the reader compares against, and cells without strains, so the columns agree
// with those the reader goes through by position.
std::string through_thickness_csv(const LaminateDescription& request,
                                  const LaminateResponse& response) {
  std::string text = through_thickness_csv_header() + "\n";
  for (const FaceRow& row : face_rows(request, response)) text += csv_face_cells(row, false) + "\n";
  return text;
}

// Each face's row once per criterion, with its ratio and mode; then the
// first-ply failures and, with --last-ply, the events, each block after an
// empty line.
std::string load_report_csv(const LaminateDescription& request, const LaminateResponse& response,
                            const std::vector<CriterionFailure>& failures) {
  std::string text = csv_header(kStrainColumns) + ",criterion,ratio,mode\n";
  const std::vector<FaceRow> rows = face_rows(request, response);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // The cells of a face do not depend on the criterion, so they are formatted once and repeated
    // on each of its rows.
    const std::string cells = csv_face_cells(rows[i], true);
    for (const CriterionFailure& failure : failures) {
      // Rows run three to a ply, so the flat index gives both places: row 7 is ply index 7 / 3 = 2
      // and face index 7 % 3 = 1, the second face of the third ply.
      const FaceRatio& r = failure.ratios[i / 3].faces[i % 3];
      text += cells + "," + std::string(word_of(failure.criterion)) + "," +
              shortest_double_text(r.ratio) + "," + mode_text(r.mode) + "\n";
    }
  }
  return text + first_ply_csv(request, failures) + last_ply_csv(request, failures);
}

std::string load_report_text(const LaminateDescription& request, const LaminateLoad& load,
                             const LaminateResponse& response,
                             const std::vector<CriterionFailure>& failures) {
  std::string text = text_heading(request) + load_heading(load) +
                     "\nMid-plane strains (ex0, ey0, gxy0) and curvatures (kx, ky, kxy)\n" +
                     text_row(response.midplane.strain) + text_row(response.midplane.curvature) +
                     "\nPly faces: strains and stresses in the laminate axes (x, y) and the "
                     "ply's axes (1, 2)\n" +
                     padded("ply", kLabelColumn) + padded("angle", kTextColumn) +
                     padded("face", kTextColumn);
  for (const std::string_view column : kStrainColumns) text += padded(column, kTextColumn);
  text += "\n";
  // row_values is called with strains here because the heading lists all of kStrainColumns;
  // without them the values would stand under the wrong names.
  for (const FaceRow& row : face_rows(request, response)) {
    text += padded(std::to_string(row.ply), kLabelColumn) + text_cell(row.angle) +
            padded(face_word(row.face->face), kTextColumn) + text_row(row_values(row, true));
  }
  return text + failure_text(request, response, failures);
}

// Builds one object by hand, so each bracket opened in a piece of text must be closed further on.
// The faces carry the ratios and modes of all criteria, while first-ply and last-ply failure
// follow as members of the outer object.
std::string load_report_json(const LaminateDescription& request, const LaminateLoad& load,
                             const LaminateResponse& response,
                             const std::vector<CriterionFailure>& failures) {
  const LaminateLoad& l = load;
  const double resultants[] = {l.nx, l.ny, l.nxy, l.mx, l.my, l.mxy};
  std::string text = "{\"layup\":" + json_string(request.layup) +
                     ",\"thickness\":" + json_number(request.laminate.thickness()) +
                     ",\"load\":{\"resultants\":" + json_numbers(resultants) +
                     ",\"temperature_change\":" + json_number(l.delta_t) +
                     ",\"moisture_change\":" + json_number(l.delta_c) +
                     "},\"midplane\":{\"strain\":" + json_numbers(response.midplane.strain) +
                     ",\"curvature\":" + json_numbers(response.midplane.curvature) +
                     "},\"plies\":[";
  for (std::size_t k = 0; k < response.plies.size(); ++k) {
    if (k > 0) text += ",";
    // The ply's object has to be left open by this opening, since the faces are added to it as a
    // further member and the "]}" after the loop closes both.
    text += json_ply_opening(request, k) + ",\"faces\":[";
    const std::array<FaceResponse, 3>& faces = response.plies[k].faces;
    for (std::size_t f = 0; f < faces.size(); ++f) {
      const FaceResponse& face = faces[f];
      if (f > 0) text += ",";
      text += "{\"face\":\"" + std::string(face_word(face.face)) +
              "\",\"z\":" + json_number(face.z) + ",\"strain_xy\":" + json_numbers(face.strain_xy) +
              ",\"stress_xy\":" + json_numbers(face.stress_xy) +
              ",\"strain_12\":" + json_numbers(face.strain_12) +
              ",\"stress_12\":" + json_numbers(face.stress_12) + face_ratio_json(failures, k, f) +
              "}";
    }
    text += "]}";
  }
  // The bracket closes the list of plies before the failure fragments, which bring their own
  // leading commas; the last brace closes the report.
  return text + "]" + first_ply_json(request, failures) + last_ply_json(request, failures) + "}\n";
}

// Builds the table straight from the response, with no text written or parsed, so the reader's
// checks on order and finite numbers are not applied here. Stresses are copied, and the table can
// outlive the response.
ThroughThicknessTable through_thickness_table(const LaminateDescription& request,
                                              const LaminateResponse& response,
                                              std::string source) {
  ThroughThicknessTable table{std::move(source), {}};
  for (const FaceRow& row : face_rows(request, response)) {
    table.rows.push_back(
        {row.ply, row.angle, row.face->z, row.face->stress_xy, row.face->stress_12});
  }
  return table;
}

}  // namespace plyrupt
