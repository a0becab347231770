/*
 * Holds the table of envelope types and the lookups into it by type, menu number and word. Each
 * lookup is a linear search that compares the row's own value, so none depends on a row's
 * position. The table is static, so the references, spans and string views handed out stay valid
 * for the whole run. The reader knows a type by its header text alone; changing such a text means
 * that files written before no longer read.
 */
#include "formats/envelope_types.h"

namespace plyrupt {
namespace {

constexpr LayoutItem kMenuSigxx[] = {text("   1 = TENSION UNIAXIAL: SIGxx (SIGyy = TAUxy = 0)")};
constexpr LayoutItem kMenuSigyy[] = {text("   2 = TENSION UNIAXIAL: SIGyy (SIGxx = TAUxy = 0)")};
constexpr LayoutItem kMenuTauxy[] = {text("   3 = TENSION DE CORTE: TAUxy (SIGxx = SIGyy = 0)")};
constexpr LayoutItem kMenuBiaxial[] = {
    text("   4 = TENSION BIAXIAL: SIGyy = (k)*SIGxx (TAUxy = 0)")};
// The only menu entry of two lines; the break between them is part of the layout.
constexpr LayoutItem kMenuPlane[] = {text("   5 = TENSION PLANA GENERICA: SIGyy = (k1)*SIGxx"),
                                     kSlash,
                                     text("                               TAUxy = (k2)*SIGxx")};

constexpr LayoutItem kHeaderSigxx[] = {
    text(" ENVOLVENTE PARA LA TENSION UNIAXIAL SIGxx (SIGyy = TAUxy = 0)")};
constexpr LayoutItem kHeaderSigyy[] = {
    text(" ENVOLVENTE PARA LA TENSION UNIAXIAL SIGyy (SIGxx = TAUxy = 0)")};
constexpr LayoutItem kHeaderTauxy[] = {
    text(" ENVOLVENTE PARA LA TENSION DE CORTANTE TAUxy (SIGxx = SIGyy = 0)")};
constexpr LayoutItem kHeaderBiaxial[] = {text(" ENVOLVENTE PARA LA TENSION SIGyy = "), fixed(6, 3),
                                         text("SIGxx (TAUxy = 0)")};
constexpr LayoutItem kHeaderPlane[] = {text(" ENVOLVENTE PARA SIGyy = "), fixed(6, 3),
                                       text("SIGxx, TAUxy = "), fixed(6, 3), text("SIGxx")};

// The two leading breaks make the two empty lines above the titles. The biaxial and plane types
// use these titles too, because their ratios are multiples of SIGxx and SIGxx is the stress
// tabulated.
constexpr LayoutItem kColumnsSigxx[] = {kSlash, kSlash,
                                        text("  FIBRA     TRACCION        COMPRESION"), kSlash,
                                        text("  ANGULO     SIGxx            SIGxx")};
constexpr LayoutItem kColumnsSigyy[] = {kSlash, kSlash,
                                        text("  FIBRA     TRACCION        COMPRESION"), kSlash,
                                        text("  ANGULO     SIGyy            SIGyy")};
constexpr LayoutItem kColumnsTauxy[] = {kSlash, kSlash,
                                        text("  FIBRA     POSITIVO         NEGATIVO"), kSlash,
                                        text("  ANGULO     TAUxy            TAUxy")};

// Values are given by position, in the order of the members of EnvelopeTypeFormat. The rows stand
// in menu order, which all_envelope_types() promises. The functions at the end all take two ratios
// so that they share one pointer type; those of the first three types ignore both, and the biaxial
// one ignores the second.
constexpr EnvelopeTypeFormat kTypes[] = {
    {EnvelopeType::kUniaxialX, "uniaxial-x", kMenuSigxx, kHeaderSigxx, 0, kColumnsSigxx, "SIGxx",
     "TRACCION", "COMPRESION", [](float, float) { return Load::uniaxial_x(); }},
    {EnvelopeType::kUniaxialY, "uniaxial-y", kMenuSigyy, kHeaderSigyy, 0, kColumnsSigyy, "SIGyy",
     "TRACCION", "COMPRESION", [](float, float) { return Load::uniaxial_y(); }},
    {EnvelopeType::kShear, "shear", kMenuTauxy, kHeaderTauxy, 0, kColumnsTauxy, "TAUxy", "POSITIVO",
     "NEGATIVO", [](float, float) { return Load::shear(); }},
    {EnvelopeType::kBiaxial, "biaxial", kMenuBiaxial, kHeaderBiaxial, 1, kColumnsSigxx, "SIGxx",
     "TRACCION", "COMPRESION", [](float k, float) { return Load::biaxial(k); }},
    {EnvelopeType::kPlane, "plane", kMenuPlane, kHeaderPlane, 2, kColumnsSigxx, "SIGxx", "TRACCION",
     "COMPRESION", [](float k1, float k2) { return Load::plane(k1, k2); }},
};

}  // namespace

std::span<const EnvelopeTypeFormat> all_envelope_types() { return kTypes; }

const EnvelopeTypeFormat& envelope_type_format(EnvelopeType type) {
  for (const EnvelopeTypeFormat& format : kTypes) {
    if (format.type == type) return format;
  }
  return kTypes[0];  // every EnvelopeType value is in the table
}

std::optional<EnvelopeType> envelope_type_numbered(int number) {
  for (const EnvelopeTypeFormat& format : kTypes) {
    // Numbers outside the menu, such as 0 or 6, match no row and give nothing.
    if (static_cast<int>(format.type) == number) return format.type;
  }
  return std::nullopt;
}

std::string_view envelope_type_word(EnvelopeType type) { return envelope_type_format(type).word; }

std::optional<EnvelopeType> envelope_type_from_word(std::string_view word) {
  for (const EnvelopeTypeFormat& format : kTypes) {
    // The comparison is exact, case included: "shear" is found, "Shear" is not.
    if (format.word == word) return format.type;
  }
  return std::nullopt;
}

Load load_of(const EnvelopeLoad& load) {
  // Both ratios are always passed on; a ratio the type does not take has no effect on the load.
  return envelope_type_format(load.type).load(load.k1, load.k2);
}

int ratio_count(EnvelopeType type) { return envelope_type_format(type).ratio_count; }

}  // namespace plyrupt
