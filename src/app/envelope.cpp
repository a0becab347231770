#include "app/envelope.h"

#include "app/criterion_evaluation.h"
#include "textio/record_writer.h"
#include "textio/text_file.h"

namespace plyrupt {
namespace {

constexpr LayoutItem kTitle[] = {
    text("            ***  PROGRAM PLYRUPT  ***"), kSlash, kSlash,
    text(" LOS DATOS QUE APARECEN MAS ABAJO PUEDEN UTILIZARSE PARA GENERAR UN FALLO")};

constexpr LayoutItem kHeaderSigxx[] = {
    text(" ENVOLVENTE PARA LA TENSION UNIAXIAL SIGxx (SIGyy = TAUxy = 0)")};
constexpr LayoutItem kHeaderSigyy[] = {
    text(" ENVOLVENTE PARA LA TENSION UNIAXIAL SIGyy (SIGxx = TAUxy = 0)")};
constexpr LayoutItem kHeaderTauxy[] = {
    text(" ENVOLVENTE PARA LA TENSION DE CORTANTE TAUxy (SIGxx = SIGyy = 0)")};
constexpr LayoutItem kHeaderBiaxial[] = {
    text(" ENVOLVENTE PARA LA TENSION SIGyy = "), fixed(6, 3), text("SIGxx (TAUxy = 0)")};
constexpr LayoutItem kHeaderPlane[] = {
    text(" ENVOLVENTE PARA SIGyy = "), fixed(6, 3), text("SIGxx, TAUxy = "), fixed(6, 3),
    text("SIGxx")};

constexpr LayoutItem kMaxStressLines[] = {
    kSlash, text(" EL CRITERIO DE FALLO DE TENSION MAXIMA HA SIDO UTILIZADO")};
constexpr LayoutItem kTsaiHillLines[] = {
    kSlash, text(" EL CRITERIO DE FALLO DE TSAI-HILL HA SIDO UTILIZADO")};
constexpr LayoutItem kTsaiWuLines[] = {
    kSlash, text(" EL CRITERIO DE FALLO DE TSAI-WU HA SIDO UTILIZADO")};

constexpr LayoutItem kColumnsSigxx[] = {
    kSlash, kSlash, text("  FIBRA     TRACCION        COMPRESION"), kSlash,
    text("  ANGULO     SIGxx            SIGxx")};
constexpr LayoutItem kColumnsSigyy[] = {
    kSlash, kSlash, text("  FIBRA     TRACCION        COMPRESION"), kSlash,
    text("  ANGULO     SIGyy            SIGyy")};
constexpr LayoutItem kColumnsTauxy[] = {
    kSlash, kSlash, text("  FIBRA     POSITIVO         NEGATIVO"), kSlash,
    text("  ANGULO     TAUxy            TAUxy")};

constexpr LayoutItem kDataLine[] = {blanks(1), fixed(5, 1), blanks(2), exponent(12, 6),
                                    blanks(5), exponent(12, 6)};

constexpr LayoutItem kSaved[] = {
    kSlash, kSlash, text("  LOS DATOS PARA PODER GENERAR UNA ENVOLVENTE DE FALLO"), kSlash,
    text("  HAN SIDO GUARDADOS EN EL ARCHIVO Envelop.txt"), kSlash, kSlash};

void write_header(LineSink& file, std::int32_t envelope_type, float ratio_k, float ratio_k2) {
  switch (envelope_type) {
    case 1:
      write_record(file, kHeaderSigxx);
      break;
    case 2:
      write_record(file, kHeaderSigyy);
      break;
    case 3:
      write_record(file, kHeaderTauxy);
      break;
    case 4:
      write_record(file, kHeaderBiaxial, {ratio_k});
      break;
    default:
      write_record(file, kHeaderPlane, {ratio_k, ratio_k2});
      break;
  }
}

Layout criterion_lines(std::int32_t criterion_number) {
  switch (criterion_number) {
    case 1:
      return kMaxStressLines;
    case 2:
      return kTsaiHillLines;
    default:
      return kTsaiWuLines;
  }
}

Layout column_titles(std::int32_t envelope_type) {
  switch (envelope_type) {
    case 2:
      return kColumnsSigyy;
    case 3:
      return kColumnsTauxy;
    default:
      return kColumnsSigxx;
  }
}

}  // namespace

StressState envelope_stress_state(std::int32_t envelope_type, float ratio_k, float ratio_k2) {
  switch (envelope_type) {
    case 1:
      return {1.0f, 0.0f, 0.0f};
    case 2:
      return {0.0f, 1.0f, 0.0f};
    case 3:
      return {0.0f, 0.0f, 1.0f};
    case 4:
      return {1.0f, ratio_k, 0.0f};
    default:
      return {1.0f, ratio_k, ratio_k2};
  }
}

void build_envelope(EnvelopeTable& table, float pi, float& theta_radians, float ratio_k,
                    float ratio_k2, const StrengthSet& strengths, std::int32_t criterion_number,
                    std::int32_t envelope_type) {
  const StressState stress = envelope_stress_state(envelope_type, ratio_k, ratio_k2);
  float angle = pi / 2.0f;
  const float step = pi / 360.0f;
  for (EnvelopeRow& row : table) {
    theta_radians = angle;
    evaluate_criterion(criterion_number, angle, stress, strengths, envelope_type, row.failure);
    const float scaled = angle * 180.0f;
    row.degrees = scaled / pi;
    angle = angle - step;
  }
}

void save_envelope(LineFile& file, LineSink& console, const EnvelopeTable& table, float ratio_k,
                   float ratio_k2, std::int32_t criterion_number, std::int32_t envelope_type) {
  write_record(file, kTitle);
  write_header(file, envelope_type, ratio_k, ratio_k2);
  write_record(file, criterion_lines(criterion_number));
  write_record(file, column_titles(envelope_type));
  for (const EnvelopeRow& row : table) {
    write_record(file, kDataLine, {row.degrees, row.failure.positive, -row.failure.negative});
  }
  // The file is saved only once it has closed without a failure.
  file.close();
  write_record(console, kSaved);
}

void run_envelope_analysis(LineSink& console, float pi, float& theta_radians, float ratio_k,
                           float ratio_k2, const StrengthSet& strengths,
                           std::int32_t criterion_number, std::int32_t envelope_type) {
  EnvelopeTable table;
  build_envelope(table, pi, theta_radians, ratio_k, ratio_k2, strengths, criterion_number,
                 envelope_type);

  TextFile file = open_rewritten(kEnvelopeFileName);
  FileOutput data(file);
  save_envelope(data, console, table, ratio_k, ratio_k2, criterion_number, envelope_type);
}

}  // namespace plyrupt
