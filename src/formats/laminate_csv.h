// The two CSV outputs of plyrupt-calc's laminate modes that plyrupt-plot
// draws, with their readers: the failure envelope of --laminate-envelope
// and the faces' stresses of --load --through-thickness. Each header line is
// written and recognised from the column lists here.
//
// Envelope: `criterion,kind,x_name,y_name,direction,x,y,ratio,ply,face,mode`,
// one record per direction of each criterion's first-ply (then last-ply)
// envelope; `kind` is first-ply or last-ply, x_name and y_name the load
// component words, x and y the point of the envelope (inf or nan where the
// laminate never fails in that direction).
//
// Through the thickness: `ply,angle,face,z,sx,sy,sxy,s1,s2,s12`, the
// bottom, middle and top of every ply from the first: its stresses in the
// laminate's axes and in the ply's.
//
// Records are read as RFC 4180 on one line each, ending in LF or CR LF;
// empty lines at the end are ignored. Numbers are the shortest decimal text
// of a double (`inf`, `-inf`, `nan` for the values that are not finite).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "plyrupt/criteria.h"
#include "plyrupt/result.h"

namespace plyrupt {

inline constexpr std::array<std::string_view, 11> kLaminateEnvelopeCsvColumns = {
    "criterion", "kind", "x_name", "y_name", "direction", "x", "y", "ratio", "ply", "face", "mode"};
inline constexpr std::array<std::string_view, 10> kThroughThicknessCsvColumns = {
    "ply", "angle", "face", "z", "sx", "sy", "sxy", "s1", "s2", "s12"};

// The header lines, without their line end.
std::string laminate_envelope_csv_header();
std::string through_thickness_csv_header();

// True when the first line of `text` is that header line.
bool starts_as_laminate_envelope_csv(std::string_view text);
bool starts_as_through_thickness_csv(std::string_view text);

// One envelope curve: a criterion's first-ply or last-ply points, in the
// order of their directions.
struct LaminateEnvelopeCurve {
  Criterion criterion;
  bool last_ply;
  std::vector<std::array<double, 2>> points;  // (x, y); not finite where it never fails
};

struct LaminateEnvelopeTable {
  std::string source;  // the file name as given
  std::string x_name;  // the load component words: "nx", "ny", ...
  std::string y_name;
  std::vector<LaminateEnvelopeCurve> curves;  // in the order they first appear
};

// Every record checked: eleven fields, a known criterion, kind and load
// component, the same two components throughout, numbers where numbers
// stand. Refused with the file name and line number.
Result<LaminateEnvelopeTable> parse_laminate_envelope_csv(std::string_view text,
                                                          const std::string& source);

struct ThroughThicknessRow {
  std::size_t ply;  // from 1
  double angle;
  double z;
  std::array<double, 3> stress_xy;  // sx, sy, sxy
  std::array<double, 3> stress_12;  // s1, s2, s12
};

struct ThroughThicknessTable {
  std::string source;
  std::vector<ThroughThicknessRow> rows;  // bottom, middle, top of each ply, ply 1 first
};

// Every record checked: ten fields, the plies numbered from 1 in order with
// their bottom, middle and top in order, finite numbers, z rising. Refused
// with the file name and line number.
Result<ThroughThicknessTable> parse_through_thickness_csv(std::string_view text,
                                                          const std::string& source);

}  // namespace plyrupt
