#include "formats/criterion_names.h"

namespace plyrupt {
namespace {

constexpr LayoutItem kMaxStressReport[] = {text("   CRITERIO DE TENSIONES MAXIMAS"), kSlash,
                                           kSlash};
constexpr LayoutItem kTsaiHillReport[] = {text("   CRITERIO DE FALLO DE TSAI-HILL"), kSlash,
                                          kSlash};
constexpr LayoutItem kTsaiWuReport[] = {text("   CRITERIO DE FALLO DE TSAI-WU"), kSlash, kSlash};

constexpr LayoutItem kMaxStressEnvelope[] = {
    kSlash, text(" EL CRITERIO DE FALLO DE TENSION MAXIMA HA SIDO UTILIZADO")};
constexpr LayoutItem kTsaiHillEnvelope[] = {
    kSlash, text(" EL CRITERIO DE FALLO DE TSAI-HILL HA SIDO UTILIZADO")};
constexpr LayoutItem kTsaiWuEnvelope[] = {
    kSlash, text(" EL CRITERIO DE FALLO DE TSAI-WU HA SIDO UTILIZADO")};

constexpr CriterionNames kCriteria[] = {
    {Criterion::kMaxStress, "TENSION MAXIMA", kMaxStressReport, kMaxStressEnvelope},
    {Criterion::kTsaiHill, "TSAI-HILL", kTsaiHillReport, kTsaiHillEnvelope},
    {Criterion::kTsaiWu, "TSAI-WU", kTsaiWuReport, kTsaiWuEnvelope},
};

}  // namespace

std::span<const CriterionNames> all_criterion_names() { return kCriteria; }

const CriterionNames& criterion_names(Criterion criterion) {
  for (const CriterionNames& names : kCriteria) {
    if (names.criterion == criterion) return names;
  }
  return kCriteria[0];  // every Criterion value is in the table
}

}  // namespace plyrupt
