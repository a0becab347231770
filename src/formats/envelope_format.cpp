#include "formats/envelope_format.h"

#include "formats/criterion_names.h"
#include "textio/record_writer.h"

namespace plyrupt {
namespace {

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

constexpr LayoutItem kColumnsSigxx[] = {kSlash, kSlash,
                                        text("  FIBRA     TRACCION        COMPRESION"), kSlash,
                                        text("  ANGULO     SIGxx            SIGxx")};
constexpr LayoutItem kColumnsSigyy[] = {kSlash, kSlash,
                                        text("  FIBRA     TRACCION        COMPRESION"), kSlash,
                                        text("  ANGULO     SIGyy            SIGyy")};
constexpr LayoutItem kColumnsTauxy[] = {kSlash, kSlash,
                                        text("  FIBRA     POSITIVO         NEGATIVO"), kSlash,
                                        text("  ANGULO     TAUxy            TAUxy")};

constexpr EnvelopeTypeFormat kTypes[] = {
    {EnvelopeType::kUniaxialX, kHeaderSigxx, 0, kColumnsSigxx, "SIGxx", "TRACCION", "COMPRESION",
     [](float, float) { return Load::uniaxial_x(); }},
    {EnvelopeType::kUniaxialY, kHeaderSigyy, 0, kColumnsSigyy, "SIGyy", "TRACCION", "COMPRESION",
     [](float, float) { return Load::uniaxial_y(); }},
    {EnvelopeType::kShear, kHeaderTauxy, 0, kColumnsTauxy, "TAUxy", "POSITIVO", "NEGATIVO",
     [](float, float) { return Load::shear(); }},
    {EnvelopeType::kBiaxial, kHeaderBiaxial, 1, kColumnsSigxx, "SIGxx", "TRACCION", "COMPRESION",
     [](float k, float) { return Load::biaxial(k); }},
    {EnvelopeType::kPlane, kHeaderPlane, 2, kColumnsSigxx, "SIGxx", "TRACCION", "COMPRESION",
     [](float k1, float k2) { return Load::plane(k1, k2); }},
};

void write_header(LineSink& file, const EnvelopeTypeFormat& format, float k, float k2) {
  switch (format.ratio_count) {
    case 0:
      write_record(file, format.header);
      break;
    case 1:
      write_record(file, format.header, {k});
      break;
    default:
      write_record(file, format.header, {k, k2});
      break;
  }
}

}  // namespace

std::span<const EnvelopeTypeFormat> all_envelope_types() { return kTypes; }

const EnvelopeTypeFormat& envelope_type_format(EnvelopeType type) {
  for (const EnvelopeTypeFormat& format : kTypes) {
    if (format.type == type) return format;
  }
  return kTypes[0];  // every EnvelopeType value is in the table
}

void write_envelope_file(LineSink& file, Criterion criterion, EnvelopeType type, float k, float k2,
                         const std::vector<EnvelopeRow>& rows) {
  const EnvelopeTypeFormat& format = envelope_type_format(type);
  write_record(file, kEnvelopeTitle);
  write_header(file, format, k, k2);
  write_record(file, criterion_names(criterion).envelope_line);
  write_record(file, format.column_titles);
  for (const EnvelopeRow& row : rows) {
    // The negative magnitude goes into the file with its sign changed.
    write_record(file, kEnvelopeDataLine,
                 {row.degrees, row.failure.positive, -row.failure.negative});
  }
}

}  // namespace plyrupt
