// The five envelope types, one row each with every text and word of it: the
// dialogue's menu line, the envelope file's header line and column titles,
// the names of the tabulated stress and its two columns, the word of
// plyrupt-calc's command line and of the envelope CSV, and the library's
// Load the envelope is drawn along. Every writer and reader of those texts
// takes them from here.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "plyrupt/criteria.h"
#include "textio/layout/layout.h"

namespace plyrupt {

// The loadings of the envelope menu, numbered as the menu numbers them.
enum class EnvelopeType { kUniaxialX = 1, kUniaxialY = 2, kShear = 3, kBiaxial = 4, kPlane = 5 };

struct EnvelopeTypeFormat {
  EnvelopeType type;
  std::string_view word;            // command line and CSV: "uniaxial-x", ..., "plane"
  Layout menu_line;                 // the envelope menu's line(s): "   1 = TENSION UNIAXIAL: ..."
  Layout header;                    // one line; F6.3 fields for the ratios it shows
  int ratio_count;                  // 0; 1 (k) for biaxial; 2 (k1, k2) for plane
  Layout column_titles;             // two empty lines, then the two title lines
  std::string_view stress;          // the stress tabulated: "SIGxx", "SIGyy" or "TAUxy"
  std::string_view positive_name;   // "TRACCION", or "POSITIVO" for shear
  std::string_view negative_name;   // "COMPRESION", or "NEGATIVO" for shear
  Load (*load)(float k, float k2);  // the library's load the envelope is drawn along
};

// The load of an envelope: its type and the ratios that type takes.
struct EnvelopeLoad {
  EnvelopeType type = EnvelopeType::kUniaxialX;
  float k1 = 0.0F;  // k of the biaxial load, k1 of the plane load; 0 where unused
  float k2 = 0.0F;  // k2 of the plane load; 0 where unused
};

// The library's load that the envelope is drawn along.
Load load_of(const EnvelopeLoad& load);

// How many ratios the type takes: 0, 1 (k) or 2 (k1 and k2).
int ratio_count(EnvelopeType type);

// In the order of the envelope menu.
std::span<const EnvelopeTypeFormat> all_envelope_types();

const EnvelopeTypeFormat& envelope_type_format(EnvelopeType type);

// The envelope type whose menu number is `number`, or nothing.
std::optional<EnvelopeType> envelope_type_numbered(int number);

std::string_view envelope_type_word(EnvelopeType type);
// The envelope type of that exact word, or nothing.
std::optional<EnvelopeType> envelope_type_from_word(std::string_view word);

}  // namespace plyrupt
